#pragma once

#include "android/db/Accessors.h"
#include "db/IQuorvaneDatabase.h"

namespace quorvane {

/// The pack accessor, with the two statistics of a pack that come from its questions' answer results.
class PackDAOPlus final : public PackDAO {
public:
    explicit PackDAOPlus(engine::sql::Connection& database);

    bool getSuccessRate(int packId, engine::Callback<const double&> done);
    bool getUsageLog(int packId, engine::Callback<const IQuorvaneDatabase::UsageLog&> done);

private:
    engine::sql::AsyncStatement _successRateStmt;
    engine::sql::AsyncStatement _usageLogStmt;
};

} // namespace quorvane

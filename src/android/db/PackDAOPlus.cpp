/*
 * Computes a pack's success rate and answer log from the Question table on the connection, each
 * through its own statement, so one can run while the other is refused.
 */
#include "android/db/PackDAOPlus.h"

namespace quorvane {
namespace {

// Unlike sum(), total() gives 0.0 and not NULL when no row matches, so the single result row can
// be read without a null check.
constexpr const char* COUNT_ANSWERS =
    "SELECT total(answerResult = 1) AS correct, total(answerResult = -1) AS incorrect "
    "FROM Question WHERE pack1Id = :packId OR pack2Id = :packId;";

// Lists by question id, not by time of answering, and looks at the first pack only, whereas the
// rate counts both.
constexpr const char* SELECT_USAGE_LOG = "SELECT id, answerResult AS r FROM Question "
                                         "WHERE pack1Id = :packId AND answerResult IN (-1, 1) ORDER BY id;";

} // namespace

PackDAOPlus::PackDAOPlus(engine::sql::Connection& database)
    : PackDAO(database), _successRateStmt(database, COUNT_ANSWERS), _usageLogStmt(database, SELECT_USAGE_LOG) {}

bool PackDAOPlus::getSuccessRate(int packId, engine::Callback<const double&> done) {
    const auto count = [packId](Database&, Statement& statement) {
        const engine::sql::Row counts = statement.first({{"packId", packId}}).value();
        const double correct = counts["correct"].asDouble();
        const double answered = correct + counts["incorrect"].asDouble();
        // With 3 correct and 1 incorrect the rate is 0.75; a pack without answers gets 1.0, which
        // avoids dividing by zero.
        return answered > 0 ? correct / answered : 1.0;
    };
    return _successRateStmt.start(count, std::move(done), {});
}

bool PackDAOPlus::getUsageLog(int packId, engine::Callback<const IQuorvaneDatabase::UsageLog&> done) {
    const auto read = [packId](Database&, Statement& statement) {
        std::vector<UsageLogEntry> log;
        for (const engine::sql::Row& row : statement.all({{"packId", packId}}))
            log.push_back({row["id"].asInt(), row["r"].asInt()});
        // A pack without answered questions yields no value, not an empty list.
        return log.empty() ? std::nullopt : std::optional(std::move(log));
    };
    return _usageLogStmt.start(read, std::move(done), {});
}

} // namespace quorvane

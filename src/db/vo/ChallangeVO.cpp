/*
 * Fills a challenge from a database record, field by field, following the column list of
 * ChallangeData.
 */
#include "db/vo/ChallangeVO.h"

#include "db/data/ChallangeData.h"

namespace quorvane {

ChallangeVO ChallangeVO::fromDb(const DbRecord& record) {
    ChallangeVO object;
    object.setFromDb(record);
    return object;
}

ChallangeVO& ChallangeVO::setFromDb(const DbRecord& record) {
    copyColumns<ChallangeData>(record, *this);
    return *this;
}

} // namespace quorvane

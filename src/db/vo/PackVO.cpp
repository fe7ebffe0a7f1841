/*
 * Copies a pack from a record with the columns of PackData, for new and existing objects alike.
 */
#include "db/vo/PackVO.h"

#include "db/data/PackData.h"

namespace quorvane {

PackVO PackVO::fromDb(const DbRecord& record) {
    PackVO object;
    object.setFromDb(record);
    return object;
}

PackVO& PackVO::setFromDb(const DbRecord& record) {
    copyColumns<PackData>(record, *this);
    return *this;
}

} // namespace quorvane

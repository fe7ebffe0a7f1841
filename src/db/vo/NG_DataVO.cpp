/*
 * Fills a named value from a record; fromDb() starts from the defaults and leaves the copying to
 * setFromDb().
 */
#include "db/vo/NG_DataVO.h"

#include "db/data/NG_DataData.h"

namespace quorvane {

NG_DataVO NG_DataVO::fromDb(const DbRecord& record) {
    NG_DataVO object;
    object.setFromDb(record);
    return object;
}

NG_DataVO& NG_DataVO::setFromDb(const DbRecord& record) {
    copyColumns<NG_DataData>(record, *this);
    return *this;
}

} // namespace quorvane

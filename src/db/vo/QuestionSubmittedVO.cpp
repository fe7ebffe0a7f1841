/*
 * Reads a submitted question from a record; setFromDb() works on an object that exists already,
 * fromDb() on a new one.
 */
#include "db/vo/QuestionSubmittedVO.h"

#include "db/data/QuestionSubmittedData.h"

namespace quorvane {

QuestionSubmittedVO QuestionSubmittedVO::fromDb(const DbRecord& record) {
    QuestionSubmittedVO object;
    object.setFromDb(record);
    return object;
}

QuestionSubmittedVO& QuestionSubmittedVO::setFromDb(const DbRecord& record) {
    copyColumns<QuestionSubmittedData>(record, *this);
    return *this;
}

} // namespace quorvane

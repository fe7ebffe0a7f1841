/*
 * Builds a question from a record or refills one in place, with QuestionData naming the columns to
 * copy.
 */
#include "db/vo/QuestionVO.h"

#include "db/data/QuestionData.h"

namespace quorvane {

QuestionVO QuestionVO::fromDb(const DbRecord& record) {
    QuestionVO object;
    object.setFromDb(record);
    return object;
}

QuestionVO& QuestionVO::setFromDb(const DbRecord& record) {
    copyColumns<QuestionData>(record, *this);
    return *this;
}

} // namespace quorvane

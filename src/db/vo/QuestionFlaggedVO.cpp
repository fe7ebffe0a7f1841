/*
 * Both ways to fill a flagged question end in one copyColumns call, which is told its columns by
 * QuestionFlaggedData.
 */
#include "db/vo/QuestionFlaggedVO.h"

#include "db/data/QuestionFlaggedData.h"

namespace quorvane {

QuestionFlaggedVO QuestionFlaggedVO::fromDb(const DbRecord& record) {
    QuestionFlaggedVO object;
    object.setFromDb(record);
    return object;
}

QuestionFlaggedVO& QuestionFlaggedVO::setFromDb(const DbRecord& record) {
    copyColumns<QuestionFlaggedData>(record, *this);
    return *this;
}

} // namespace quorvane

#pragma once

#include "android/db/TableDAO.h"
#include "db/data/ChallangeData.h"
#include "db/data/NG_DataData.h"
#include "db/data/PackData.h"
#include "db/data/QuestionData.h"
#include "db/data/QuestionFlaggedData.h"
#include "db/data/QuestionSubmittedData.h"
#include "db/vo/ChallangeVOPlus.h"

namespace quorvane {

using PackDAO = TableDAO<PackData>;
using QuestionDAO = TableDAO<QuestionData>;
using QuestionFlaggedDAO = TableDAO<QuestionFlaggedData>;
using QuestionSubmittedDAO = TableDAO<QuestionSubmittedData>;
using ChallangeDAO = TableDAO<ChallangeData, ChallangeVOPlus>;
using NG_DataDAO = TableDAO<NG_DataData>;

} // namespace quorvane

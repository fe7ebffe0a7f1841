/*
 * Makes the one seed row during static initialization; getAll hands out that same shared object
 * each time.
 */
#include "db/data/NG_DataData.h"

namespace quorvane {

const std::shared_ptr<NG_DataVO> NG_DataData::ng_datavo1 =
    std::make_shared<NG_DataVO>(NG_DataVO{.id = 1, .name = "lastQuestionUpdate", .value = "0"});

std::vector<std::shared_ptr<NG_DataVO>> NG_DataData::getAll() {
    return {ng_datavo1};
}

} // namespace quorvane

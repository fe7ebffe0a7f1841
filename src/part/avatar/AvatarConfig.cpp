/*
 * Lists the items of each avatar part and ties each list to its place on the figure. An item is
 * known by its index in its list, which item() turns into a picture and nextWearable steps
 * through.
 */
#include "part/avatar/AvatarConfig.h"

#include "core/Key.h"

#include <algorithm>

namespace quorvane {

namespace {

using engine::HAlign;
using engine::VAlign;

// Player records hold indexes into these lists, so new items go at the end.
constexpr AvatarItem BODIES[] = {
    {Key::av_body_1},    {Key::av_body_2},     {Key::av_body_3},     {Key::av_body_4},
    {Key::av_body_5},    {Key::av_body_6},     {Key::av_body_7},     {Key::av_body_8, 5},
    {Key::av_body_9, 2}, {Key::av_body_10, 1}, {Key::av_body_11, 3}, {Key::av_body_12, 4},
};
constexpr AvatarItem BEARDS[] = {
    {Key::av_beard_1},    {Key::av_beard_2},    {Key::av_beard_3},    {Key::av_beard_4},    {Key::av_beard_5},
    {Key::av_beard_6, 3}, {Key::av_beard_7, 2}, {Key::av_beard_8, 5}, {Key::av_beard_9, 4},
};
// Index 0 is the bare head. The last hat belongs to set 2 and sits 42 design pixels further right.
constexpr AvatarItem HATS[] = {
    NULL_ITEM,           {Key::av_hat_1},     {Key::av_hat_2},         {Key::av_hat_3},    {Key::av_hat_4},
    {Key::av_hat_5},     {Key::av_hat_6},     {Key::av_hat_7, 5},      {Key::av_hat_8, 4}, {Key::av_hat_9},
    {Key::av_hat_10, 3}, {Key::av_hat_11, 1}, {Key::av_hat_12, 2, 42},
};
constexpr AvatarItem EYEWEAR[] = {
    NULL_ITEM, {Key::av_gog_1}, {Key::av_gog_2}, {Key::av_gog_3}, {Key::av_gog_4}, {Key::av_gog_5}, {Key::av_gog_6, 1},
};

bool isWearable(const AvatarItem& item, const std::vector<int>& ownedSets) {
    return !item.premiumSetNum || std::ranges::find(ownedSets, *item.premiumSetNum) != ownedSets.end();
}

} // namespace

// Indexed by AvatarConfig::Part, so the rows must keep that order. A hat has its top right corner
// on its point, the other parts their top left corner.
const std::array<AvatarCustomizable, AvatarConfig::PART_COUNT> AvatarConfig::POINTS{{
    {{0, 180}, 0.22, VAlign::Bottom, HAlign::Right, BODIES},
    {{0, 112}, 0.13, VAlign::Bottom, HAlign::Right, BEARDS},
    {{325, -89}, -0.05, VAlign::Bottom, HAlign::Left, HATS},
    {{0, 55}, 0.06, VAlign::Bottom, HAlign::Right, EYEWEAR},
}};

const AvatarItem& AvatarCustomizable::item(int index) const {
    return index >= 0 && index < std::ssize(items) ? items[static_cast<std::size_t>(index)] : NULL_ITEM;
}

int AvatarCustomizable::nextWearable(int index, int step, const std::vector<int>& ownedSets) const {
    const int count = static_cast<int>(items.size());
    // Starts one step short of the list's end or beginning, so that a step of 1 first tries index
    // 0 and a step of -1 the last index.
    if (index < 0 || index >= count)
        index = step > 0 ? count - 1 : 0;
    // Ends because the first item is free. Without any set, a step of 1 from beard 4 skips 5 to 8
    // and lands on 0.
    do {
        index = (index + step + count) % count;
    } while (!isWearable(item(index), ownedSets));
    return index;
}

} // namespace quorvane

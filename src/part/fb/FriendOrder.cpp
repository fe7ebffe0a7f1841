/*
 * Orders friends by the initial of their names, highest character code first.
 */
#include "part/fb/FriendOrder.h"

#include "engine/runtime/Unicode.h"

#include <algorithm>

namespace quorvane {
namespace {

// The two strings pair up by position, so they must stay equally long: Ř is at index 3, as is R.
// An empty name yields 0 and sorts last.
char32_t initialOf(const FacebookFriend& person) {
    constexpr std::u32string_view ACCENTED = U"ĚŠČŘŽÝÁÍÉÚŇĎŤ";
    constexpr std::u32string_view PLAIN = U"ESCRZYAIEUNDT";
    const std::u32string name = engine::unicode::decode(person.name);
    if (name.empty())
        return 0;
    const auto accented = ACCENTED.find(name.front());
    return accented == std::u32string_view::npos ? name.front() : PLAIN[accented];
}

} // namespace

void sortByInitialDescending(std::vector<FacebookFriend>& friends) {
    // Stable, so friends with the same initial keep their order. Small letters have higher codes
    // than capitals and come before them.
    std::ranges::stable_sort(friends, std::greater(), initialOf);
}

} // namespace quorvane

#pragma once

#include "nat/IFFacebook.h"

#include <vector>

namespace quorvane {

/// Sorts friends by the first letter of their names, Z to A, as a friend list shows its last entry first. A Czech
/// accented capital counts as its plain letter, and every other character as its code.
void sortByInitialDescending(std::vector<FacebookFriend>& friends);

} // namespace quorvane

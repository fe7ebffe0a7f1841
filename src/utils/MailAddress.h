#pragma once

#include <string_view>

namespace quorvane {

/// Whether the text ends in something like "name@host.tld", in lower case and with two to four letters after the last
/// dot. Anything may stand before the last character of the name.
bool looksLikeMailAddress(std::string_view text);

} // namespace quorvane

#pragma once

#include <string>
#include <string_view>

namespace engine {

/// 32 lower-case hexadecimal digits. For naming things, not for security.
std::string md5Hex(std::string_view bytes);

} // namespace engine

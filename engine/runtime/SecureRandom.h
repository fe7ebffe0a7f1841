#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Characters of an alphabet of at most 256, all equally likely, from the system's unpredictable source rather than the
/// game's seeded chance: for secrets, and for ids that no other device will make.
std::string secureRandomText(std::size_t length, std::string_view alphabet);

} // namespace engine

#pragma once

#include <string>

namespace kits {

/// The services that know this installation by a token of their own.
enum class Service { Backend, Social, Push };

/// Made at its first use and kept in a file that only its user can read.
std::string installationToken(Service service);

/// An id that no other device will ever make. It does not come from the game's seeded source of chance.
std::string newRecordId();

} // namespace kits

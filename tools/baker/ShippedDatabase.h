#pragma once

#include "tools/baker/Catalogue.h"
#include "tools/baker/Edition.h"

namespace baker {

/// Writes the encrypted database that a new player starts with: every pack's row, and the questions of the edition's
/// starting pack. The other questions arrive by the question update.
void writeShippedDatabase(const Path& file, const Catalogue& catalogue, const Edition& edition,
                          const std::string& schema, const std::string& key);

} // namespace baker

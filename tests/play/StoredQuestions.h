#pragma once

#include <filesystem>
#include <string>

/// A look into a player's question database, behind the game's back.
namespace support {

/// How many questions meet an SQL condition.
int countStoredQuestions(const std::filesystem::path& dataDir, const std::string& condition);
bool passesIntegrityCheck(const std::filesystem::path& dataDir);

} // namespace support

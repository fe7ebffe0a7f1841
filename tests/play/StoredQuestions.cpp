/*
 * Opens database.db with DATABASE_KEY anew for every call and asks it in SQL; the condition is put
 * behind WHERE as it stands, so it has to be a complete expression.
 */
#include "tests/play/StoredQuestions.h"

#include "engine/sql/Database.h"

namespace support {
namespace {

engine::sql::Database open(const std::filesystem::path& dataDir) {
    return engine::sql::Database(dataDir / "database.db", {.mode = engine::sql::OpenMode::Update, .key = DATABASE_KEY});
}

} // namespace

int countStoredQuestions(const std::filesystem::path& dataDir, const std::string& condition) {
    return static_cast<int>(open(dataDir).all("SELECT id FROM Question WHERE " + condition).size());
}

bool passesIntegrityCheck(const std::filesystem::path& dataDir) {
    return open(dataDir).first("PRAGMA integrity_check").value()[0].asText() == "ok";
}

} // namespace support

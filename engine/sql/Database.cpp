/*
 * Opens an SQLite file, with a key if one is given, and runs SQL on it. The constructor configures
 * the handle and then reads from the file before the object can be used. Queries go through
 * prepared(), which compiles a text once and keeps the Statement in a map, while execute() hands a
 * whole script to SQLite.
 */
#include "engine/sql/Database.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <sqlite3.h>

#include <array>
#include <chrono>

namespace engine::sql {

namespace {

/// How long a statement waits for another connection's lock before it fails.
constexpr std::chrono::milliseconds BUSY_TIMEOUT{10'000};

int openFlags(OpenMode mode) {
    switch (mode) {
    case OpenMode::Read: return SQLITE_OPEN_READONLY;
    case OpenMode::Update: return SQLITE_OPEN_READWRITE;
    case OpenMode::Create: break;
    }
    return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
}

std::string rawKeyLiteral(std::string_view key) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest.data());
    // Each byte takes two hex digits, so 10 is written "0a" and not "a".
    return fmt::format("x'{:02x}'", fmt::join(digest, ""));
}

std::string quotedIdentifier(std::string_view name) {
    std::string quoted = "\"";
    // A quote inside the name is doubled, so a"b becomes "a""b" and does not end the identifier
    // early.
    for (const char character : name)
        quoted.append(character == '"' ? 2 : 1, character);
    return quoted + '"';
}

} // namespace

void Database::Closer::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

Database::Database(const std::filesystem::path& file, const OpenOptions& options) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, openFlags(options.mode) | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite may give a handle even when opening fails, so it is owned before the result is
    // checked.
    _handle.reset(handle);
    try {
        if (result != SQLITE_OK)
            throw Error(sqlite3_errstr(result));
        sqlite3_busy_timeout(handle, static_cast<int>(BUSY_TIMEOUT.count()));
        if (!options.key.empty()) {
            // The key and the page size have to be set before the first read of the file.
            execute(fmt::format("PRAGMA key = \"{}\"", rawKeyLiteral(options.key)));
            execute(fmt::format("PRAGMA cipher_page_size = {}", options.pageSize));
        }
        // SQLite opens lazily and accepts a key unchecked; this first read is what brings a wrong
        // one to light.
        execute("SELECT count(*) FROM sqlite_master");
        if (options.verify && first("PRAGMA quick_check(1)").value()[0].asText() != "ok")
            throw Error(sqlite3_errstr(SQLITE_CORRUPT));
    } catch (const Error& error) {
        throw Error(fmt::format("cannot open {}: {}", file.string(), error.what()));
    }
}

void Database::execute(const std::string& script) {
    if (sqlite3_exec(_handle.get(), script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Error(sqlite3_errmsg(_handle.get()));
}

// Calls with the same text share one Statement. The reference stays valid as later texts are
// added, because std::map does not move its elements.
Statement& Database::prepared(std::string_view sql) {
    auto found = _statements.find(sql);
    if (found == _statements.end())
        found = _statements.emplace(sql, Statement(_handle.get(), sql)).first;
    return found->second;
}

std::int64_t Database::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(_handle.get());
}

bool Database::inTransaction() const {
    return sqlite3_get_autocommit(_handle.get()) == 0;
}

Database::Schema Database::schema() {
    Schema tables;
    for (const Row& table : all("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        const std::string name = table["name"].asText();
        std::vector<std::string>& columns = tables[name];
        // A pragma is evaluated when it is prepared, so this one must not be kept.
        for (const Row& column : Statement(_handle.get(), "PRAGMA table_info(" + quotedIdentifier(name) + ")").all())
            columns.push_back(column["name"].asText());
    }
    return tables;
}

} // namespace engine::sql

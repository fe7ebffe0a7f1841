/*
 * Keeps a writable database file in the storage folder, filled from the shipped file. Opening
 * makes the file when needed and connects; success queues the schema upgrade, while failure goes
 * to replace(), which may set the file aside, install a fresh one and connect once more. A dump
 * closes the connection, copies the file and connects again. Each of these connections uses the
 * key stored by open(), so open() has to come first.
 */
#include "android/db/WorkingCopy.h"

#include "db/data/ChallangeData.h"
#include "db/data/QuestionData.h"
#include "db/data/QuestionFlaggedData.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

#include <fmt/core.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace quorvane {
namespace {

// Shared by the probe and the real connection, so that a probe's answer about a key also holds for
// the working copy.
constexpr int PAGE_BYTES = 1024;

constexpr const char* CREATE_CHALLANGE_TABLE =
    "CREATE TABLE IF NOT EXISTS \"Challange\" (id INTEGER PRIMARY KEY AUTOINCREMENT,   questions TEXT,   "
    "answers TEXT,  helpId INTEGER,   state INTEGER,  floxId TEXT, opponentId TEXT, opponentAvatar TEXT, "
    "opponentName TEXT, lastUpdateAt INTEGER, isClosed BOOLEAN NOT NULL DEFAULT 0, lastPokedAt INTEGER);";

fs::path workingFile() {
    return engine::runtime().directories().storage / WorkingCopy::FILE_NAME;
}

std::string contentOf(const fs::path& file) {
    std::optional<std::string> content = engine::readFile(file);
    if (!content)
        throw std::runtime_error("Cannot read " + file.string());
    return std::move(*content);
}

/// An empty file would open as a database without tables.
bool isMissingOrEmpty(const fs::path& file) {
    // With an error code, file_size reports failure as the largest possible value, not as 0. A
    // file whose size cannot be read therefore counts as present and is not overwritten.
    std::error_code error;
    return !fs::exists(file) || fs::file_size(file, error) == 0;
}

// Opens read-only, so the probed file is not changed. Only SQL errors mean "no"; any other
// exception passes through to the caller.
bool opensWithKey(const fs::path& file, const std::string& key) {
    try {
        const engine::sql::Database probe(file,
                                          {.mode = engine::sql::OpenMode::Read, .key = key, .pageSize = PAGE_BYTES});
        return true;
    } catch (const engine::sql::Error&) {
        return false;
    }
}

// Takes the content, not a path, so the shipped file has been read in full before anything in the
// storage folder is touched.
void installFreshCopy(const std::string& content) {
    // The journal of an interrupted write belongs to the old file, and would be played back into the new one.
    if (const fs::path journal = workingFile().string() + "-journal"; fs::exists(journal))
        engine::setAside(journal);
    engine::writeFileAtomically(workingFile(), content);
}

/// The schema has no version number: what is missing is added.
void upgrade(engine::sql::Database& database) {
    // Read once, before any change. A missing challenge table is thus skipped by addIfMissing and
    // then created below with lastPokedAt already in it.
    const engine::sql::Database::Schema schema = database.schema();
    // Does nothing for a table that does not exist, where ALTER TABLE would fail, or for a column
    // that is already there, so the upgrade can run at every connection. Existing rows get 0 in
    // the new column.
    const auto addIfMissing = [&](const char* table, const char* column) {
        if (const auto found = schema.find(table);
            found != schema.end() && std::ranges::count(found->second, column) == 0)
            database.execute(fmt::format("ALTER TABLE {} ADD COLUMN {} INTEGER DEFAULT 0;", table, column));
    };
    addIfMissing(QuestionData::TABLE_NAME, QuestionData::fAnswerResult);
    addIfMissing(ChallangeData::TABLE_NAME, ChallangeData::fLastPokedAt);
    if (!schema.contains(ChallangeData::TABLE_NAME))
        database.execute(CREATE_CHALLANGE_TABLE);
    addIfMissing(QuestionFlaggedData::TABLE_NAME, QuestionFlaggedData::fType);
}

} // namespace

// Joining paths with "/" lets an absolute shippedFile replace the application folder entirely.
WorkingCopy::WorkingCopy(engine::sql::Connection& connection, const std::filesystem::path& shippedFile,
                         engine::sql::Failure onError)
    : _connection(connection),
      _shippedFile(engine::runtime().directories().application / (shippedFile.empty() ? FILE_NAME : shippedFile)),
      _onError(std::move(onError)) {}

void WorkingCopy::open(std::string key) {
    _key = std::move(key);
    if (isMissingOrEmpty(workingFile()))
        installFreshCopy(contentOf(_shippedFile));
    // Only this first attempt leads to replace(), which itself connects with _onError. A fresh
    // copy that fails as well is therefore reported and not replaced again.
    connect({*this, [this](const engine::sql::Error& error) { replace(error); }});
}

void WorkingCopy::connect(engine::sql::Failure failed) {
    // An upgrade that fails goes to _onError and not to `failed`, so a problem with the schema
    // does not cause the player's file to be replaced.
    _connection.open(workingFile(),
                     {.mode = engine::sql::OpenMode::Update, .key = _key, .pageSize = PAGE_BYTES, .verify = true},
                     {*this, [this] { _connection.submit(upgrade, {}, _onError); }}, std::move(failed));
}

void WorkingCopy::replace(const engine::sql::Error& cause) {
    if (!fs::exists(workingFile()))
        return _onError(cause);
    // A copy that fails cannot tell a wrong key from damage, but the shipped file can: when it refuses the key too, a
    // fresh copy would fail the same way, and the player's copy is most likely sound.
    if (!opensWithKey(_shippedFile, _key)) {
        engine::log(fmt::format("The question database was kept, since the shipped one refuses its key as well ({})",
                                cause.what()));
        return _onError(cause);
    }

    // Read before the old file is moved: if this throws, the player's copy is still in its place.
    const std::string fresh = contentOf(_shippedFile);
    // Kept, not deleted: it holds the player's challenges and drafts.
    if (!engine::setAside(workingFile()))
        throw std::runtime_error(fmt::format("Error restoring database:cannot rename {} \n caused by: {}",
                                             workingFile().string(), cause.what()));
    engine::log(fmt::format("The question database was set aside and replaced ({})", cause.what()));
    installFreshCopy(fresh);
    connect(_onError);
}

void WorkingCopy::dump(engine::Callback<> done, engine::Callback<const std::string&> failed) {
    // Runs as the callback of close(), so the connection no longer has the file open during the
    // copy. The lambda holds its own copies of both callbacks, as it may outlive the call to
    // dump().
    const auto copyAndReopen = [this, done, failed] {
        engine::Runtime& runtime = engine::runtime();
        const fs::path target = runtime.directories().home / fmt::format("db_dump_{}.db", runtime.unixMillis() / 1000);
        try {
            engine::writeFileAtomically(target, contentOf(workingFile()));
        } catch (const std::exception& error) {
            // Reconnects before the failure is reported or thrown on, since neither of those paths
            // returns to this function.
            connect(_onError);
            if (!failed.isSet())
                throw;
            return failed(error.what());
        }
        connect(_onError);
        done();
    };
    _connection.close({*this, copyAndReopen});
}

} // namespace quorvane

#include "server/data/Storage.h"

#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"
#include "engine/sql/Error.h"
#include "engine/sql/Transaction.h"
#include "server/data/Schema.h"
#include "server/mail/Mailer.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>

namespace server {

namespace {

namespace fs = std::filesystem;

fs::path prepareFile(const fs::path& dataDir) {
    std::error_code error;
    fs::create_directories(dataDir, error);
    fs::path file = dataDir / Storage::FILE_NAME;
    // Made here because it will hold mail addresses; the journal files take over its permissions.
    if (!error && ::mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0) != 0 && errno != EEXIST)
        error = {errno, std::generic_category()};
    if (error)
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", dataDir.string(), error.message()));
    return file;
}

/// What the upgrade to version 4 fills in beyond its SQL.
void fillInVersion4(engine::sql::Database& database) {
    // The file kept no order of a player's devices. What waits for a device goes back to the first notice that it
    // missed, since it was added or last polled; so the device whose notices go back furthest counts as the oldest, and
    // one that holds none as the newest.
    constexpr const char* DEVICES_OLDEST_FIRST =
        "SELECT tokenHash, playerId, (SELECT min(id) FROM Notification WHERE tokenHash = device.tokenHash) AS missed"
        " FROM PushDevice AS device ORDER BY playerId, missed IS NULL, missed, tokenHash";
    std::string player;
    int registration = 0;
    for (const Row& device : database.all(DEVICES_OLDEST_FIRST)) {
        registration = device["playerId"].asText() == player ? registration + 1 : 1;
        player = device["playerId"].asText();
        database.run("UPDATE PushDevice SET registration = ? WHERE tokenHash = ?", {registration, device["tokenHash"]});
    }
    // A link kept the address in lower case; its mailbox is the one that a new link of that address counts.
    for (const Row& link : database.all("SELECT secretHash, address FROM LoginLink"))
        database.run("UPDATE LoginLink SET mailbox = ? WHERE secretHash = ?",
                     {mailboxOf(link["address"].asText()), link["secretHash"]});
}

} // namespace

Storage::Storage(const fs::path& dataDir, std::function<std::int64_t()> clock)
    : _database(prepareFile(dataDir)), _clock(std::move(clock)) {
    // With a write-ahead log a commit survives the death of the process without waiting for the disk.
    _database.execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
    transact([&] {
        int version = _database.first("PRAGMA user_version").value()[0].asInt();
        if (version > SCHEMA_VERSION)
            throw std::runtime_error(fmt::format("{} was written by a newer version of the server", dataDir.string()));
        if (version == 0) {
            _database.execute(SCHEMA);
            version = SCHEMA_VERSION;
        }
        // A file of an earlier version keeps its rows and is brought up to this one, a step at a time.
        for (; version < SCHEMA_VERSION; ++version) {
            _database.execute(UPGRADES.at(version - 1));
            if (version + 1 == 4)
                fillInVersion4(_database);
        }
        _database.execute(fmt::format("PRAGMA user_version = {}", SCHEMA_VERSION));
    });
}

void Storage::setAsideIfDamaged(const fs::path& dataDir) {
    const fs::path file = dataDir / FILE_NAME;
    try {
        const engine::sql::Database probe(file, {.mode = engine::sql::OpenMode::Update, .verify = true});
    } catch (const engine::sql::Error& error) {
        if (!error.isDamage())
            return;
        engine::log(file.string() + " is damaged and has been set aside");
        for (const char* suffix : {"", "-wal", "-shm"})
            engine::setAside(file.string() + suffix);
    }
}

void Storage::transact(const std::function<void()>& work) {
    const std::lock_guard lock(_mutex);
    engine::sql::Transaction transaction(_database);
    work();
    transaction.commit();
}

std::int64_t Storage::now() const {
    return _clock ? _clock() : std::time(nullptr);
}

} // namespace server

/*
 * Keeps each player's flags, social links and push devices as rows in the server's database, and
 * holds no state in memory. The methods that set a flag, a link or a device call `enrol` first, so
 * the player's Roster row exists before anything refers to it. Notices are queued rather than
 * sent: `registerDevice` stores the hash of a token, `notify` adds a payload for each device of a
 * player, and `takeNotifications` hashes the token again to find and empty that device's queue.
 * Several methods need more than one statement, so callers run them inside `Storage::transact`.
 */
#include "server/data/Roster.h"

#include "server/data/Secrets.h"

#include <fmt/core.h>

namespace server {

namespace {

/// Each one becomes a banner, so a device that was away for long gets only the latest few.
constexpr int MAX_NOTIFICATIONS_PER_DEVICE = 5;
/// A player has a phone or two and a tablet; a token that changes leaves its old one behind.
constexpr int MAX_DEVICES_PER_PLAYER = 10;

} // namespace

// Harmless to repeat: a player who is already there keeps both flags, since a row with the same
// key is left as it is.
void Roster::enrol(const std::string& playerId) {
    _storage->run("INSERT OR IGNORE INTO Roster(playerId) VALUES (?)", {playerId});
}

// A backend record counts as well, so a player who was never enrolled can still be known. `?1` is
// bound once and used in both halves.
bool Roster::knows(const std::string& playerId) {
    return _storage
        ->first("SELECT 1 FROM Roster WHERE playerId = ?1 UNION ALL SELECT 1 FROM Player WHERE id = ?1", {playerId})
        .has_value();
}

// A player without a row gets the defaults, neither banned nor with challenges waiting, and is not
// enrolled by being asked about.
Roster::Standing Roster::standing(const std::string& playerId) {
    const auto row = _storage->first("SELECT * FROM Roster WHERE playerId = ?", {playerId});
    return row ? Standing{(*row)["banned"].asBool(), (*row)["waitingChallenges"].asBool()} : Standing{};
}

void Roster::setBanned(const std::string& playerId, bool banned) {
    // An UPDATE changes nothing when the row is missing, so without this a ban on a player not yet
    // seen would be lost.
    enrol(playerId);
    _storage->run("UPDATE Roster SET banned = ? WHERE playerId = ?", {banned, playerId});
}

void Roster::setWaitingChallenges(const std::string& playerId, bool waiting) {
    enrol(playerId);
    _storage->run("UPDATE Roster SET waitingChallenges = ? WHERE playerId = ?", {waiting, playerId});
}

void Roster::linkSocialId(std::string_view edition, const std::string& socialId, const std::string& playerId) {
    enrol(playerId);
    // The key is the social id with its edition, so linking the same pair again moves it to the
    // new player, while one player may hold several social ids.
    _storage->run("REPLACE INTO SocialLink VALUES (?, ?, ?)", {socialId, edition, playerId});
}

std::optional<std::string> Roster::playerOfSocialId(std::string_view edition, const std::string& socialId) {
    const auto row =
        _storage->first("SELECT playerId FROM SocialLink WHERE socialId = ? AND edition = ?", {socialId, edition});
    return row ? (*row)["playerId"].asOptionalText() : std::nullopt;
}

void Roster::registerDevice(const std::string& pushToken, const std::string& playerId) {
    enrol(playerId);
    // The new number is one above the player's highest, so a device that registers again becomes
    // the newest: with devices at 1, 2 and 3, registering the second again makes it 4. The token's
    // hash is the key, so a device that another player had registered changes hands instead of
    // being listed twice.
    _storage->run("REPLACE INTO PushDevice(tokenHash, playerId, registration) VALUES"
                  " (?1, ?2, (SELECT coalesce(max(registration), 0) + 1 FROM PushDevice WHERE playerId = ?2))",
                  {sha256(pushToken), playerId});
    // The player's oldest devices are forgotten, with what waits for them.
    constexpr const char* OLD_DEVICES = "SELECT tokenHash FROM PushDevice WHERE playerId = ?"
                                        " ORDER BY registration DESC LIMIT -1 OFFSET ?";
    // Notices go first, because the subquery finds the old devices through PushDevice; once those
    // rows were gone it would find none, and their notices would stay behind. LIMIT -1 means no
    // limit, so OFFSET skips the 10 newest devices and the rest are selected.
    _storage->run(fmt::format("DELETE FROM Notification WHERE tokenHash IN ({})", OLD_DEVICES),
                  {playerId, MAX_DEVICES_PER_PLAYER});
    _storage->run(fmt::format("DELETE FROM PushDevice WHERE tokenHash IN ({})", OLD_DEVICES),
                  {playerId, MAX_DEVICES_PER_PLAYER});
}

// A player without devices gets nothing queued, and a device registered later does not receive
// earlier payloads.
void Roster::notify(const std::string& playerId, const std::string& payload) {
    for (const Row& device : _storage->all("SELECT tokenHash FROM PushDevice WHERE playerId = ?", {playerId})) {
        _storage->run("INSERT INTO Notification(tokenHash, payload) VALUES (?, ?)", {device[0], payload});
        // Trimmed after the insert, so the new payload counts among the 5: a sixth one pushes out
        // the device's lowest id, which is its oldest.
        _storage->run("DELETE FROM Notification WHERE id IN"
                      " (SELECT id FROM Notification WHERE tokenHash = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                      {device[0], MAX_NOTIFICATIONS_PER_DEVICE});
    }
}

bool Roster::notePoke(const std::string& callerId, const std::string& playerId, std::int64_t intervalSeconds) {
    const std::int64_t now = _storage.now();
    // The caller's older pokes are of no more use, whomever they were for.
    _storage->run("DELETE FROM Poke WHERE callerId = ? AND pokedAt <= ?", {callerId, now - intervalSeconds});
    // After the delete, a row for this pair can only be a poke within the interval; the insert
    // then hits the key, changes no row and gives false. With an interval of 60, a poke at 941
    // still blocks at 1000 and is deleted at 1001. A refused poke leaves `pokedAt` alone, so
    // trying again does not lengthen the wait.
    return _storage->run("INSERT OR IGNORE INTO Poke VALUES (?, ?, ?)", {callerId, playerId, now}) > 0;
}

std::vector<std::string> Roster::takeNotifications(const std::string& pushToken) {
    const std::string tokenHash = sha256(pushToken);
    std::vector<std::string> payloads;
    for (const Row& row :
         _storage->all("SELECT payload FROM Notification WHERE tokenHash = ? ORDER BY id", {tokenHash}))
        payloads.push_back(row["payload"].asText());
    // A poll that finds nothing writes nothing. The delete names the device rather than the rows
    // read, so it must share a transaction with the SELECT, or a notice queued in between would be
    // lost unread.
    if (!payloads.empty())
        _storage->run("DELETE FROM Notification WHERE tokenHash = ?", {tokenHash});
    return payloads;
}

} // namespace server

/*
 * Restores the player from the store, then detects changes by comparing a full JSON snapshot with
 * the last one written. The timer, the runtime's events and a replaced player all lead to the same
 * flush, which does the writing.
 */
#include "kits/desktop/PlayerFile.h"

#include "engine/runtime/NamedStore.h"
#include "engine/runtime/Runtime.h"
#include "kits/desktop/JsonMember.h"
#include "kits/desktop/Secrets.h"

using nlohmann::json;

namespace kits {

// The first pair also stands for unknown text, so an unfamiliar authType restores as a guest.
NLOHMANN_JSON_SERIALIZE_ENUM(AuthType, {{AuthType::Guest, "guest"}, {AuthType::Email, "email"}, {AuthType::Key, "key"}})

namespace {

constexpr double WATCH_INTERVAL_SECONDS = 0.5;
constexpr const char* STORE_NAME = "player";

} // namespace

PlayerFile::PlayerFile(PlayerFactory makePlayer)
    : _makePlayer(std::move(makePlayer)), _onDisk(engine::NamedStore(STORE_NAME).read()) {
    _player = restore(_onDisk);
    // Stores a new guest's id at once, before the watch first fires.
    flush();
    watch();
    // Frames, and with them the watch, stop while the game is inactive.
    for (const auto event : {engine::Runtime::DEACTIVATE, engine::Runtime::EXITING})
        engine::runtime().on(event, *this, [this] { flush(); });
}

std::shared_ptr<PlayerRecord> PlayerFile::makeGuest() const {
    auto guest = _makePlayer();
    guest->id = guest->ownerId = newRecordId();
    return guest;
}

void PlayerFile::replace(const json& record) {
    _player = restore(record);
    flush();
}

void PlayerFile::flush() {
    json record = _player->toJson();
    record["authType"] = _player->authType;
    record["authId"] = _player->authId ? json(*_player->authId) : json();
    if (record == _onDisk)
        return;
    try {
        engine::NamedStore(STORE_NAME).write(record);
        // Set after the write has succeeded: a failed write leaves the difference standing, so the
        // next flush tries again.
        _onDisk = std::move(record);
        _writeFailed = false;
    } catch (const std::exception&) {
        // The player hears of a full disk once; the watch keeps trying.
        if (!std::exchange(_writeFailed, true))
            throw;
    }
}

std::shared_ptr<PlayerRecord> PlayerFile::restore(const json& record) const {
    // Whatever setFromJson leaves untouched keeps the new guest's value.
    auto player = makeGuest();
    player->setFromJson(record);
    player->authType = record.value("authType", AuthType::Guest);
    if (!player->isGuest())
        player->authId = member<std::string>(record, "authId");
    return player;
}

void PlayerFile::watch() {
    engine::delayedCall(*this, WATCH_INTERVAL_SECONDS, [this] {
        // Comes first because flush may throw, which would otherwise end the watch.
        watch();
        flush();
    });
}

} // namespace kits

/*
 * Works through one deque of requests, of which the front is sent and removed only when its final
 * answer is in. send and the enqueue methods append and call sendNext, which introduces the player
 * first if need be and otherwise transmits the front entry. onAnswered then goes on to the next
 * one, while a temporary failure leads to stall, which sets a timer and asks for a new
 * introduction. Entries marked as queued are mirrored in a named store, from which the constructor
 * takes up those of the last run.
 */
#include "kits/desktop/BackendChannel.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/NamedStore.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

using nlohmann::json;

namespace kits {
namespace {

constexpr const char* STORE_NAME = "save-queue";
constexpr const char* LOG_PATH = "/logs";
constexpr int UNAUTHORIZED = 401;
constexpr int TOO_MANY_REQUESTS = 429;

bool isLog(const BackendChannel::Message& message) {
    return message.method == "POST" && message.path == LOG_PATH;
}

/// Whether the same request may succeed later.
bool isTemporary(const ServerReply& reply) {
    // UNAUTHORIZED counts as temporary because stall has the player introduced again before the
    // next try.
    return reply.status >= 500 || reply.status == UNAUTHORIZED || reply.status == TOO_MANY_REQUESTS;
}

} // namespace

BackendChannel::BackendChannel(const std::string& serverAddress, const BackendSetup& setup, const PlayerFile& players)
    : _players(players), _link(serverAddress + "/backend/" + setup.edition, Service::Backend),
      _gameHeaders{{"X-Game-Id", setup.gameId}, {"X-Game-Key", setup.gameKey}, {"X-App-Version", setup.appVersion}} {
    readQueue();
    // Introduces the player even when the queue is empty, since sendNext looks at _introduced
    // before it looks at the entries.
    sendNext();
}

void BackendChannel::send(Message message, Answered answered) {
    _entries.push_back({std::move(message), _players.player()->id, false, std::move(answered)});
    sendNext();
}

void BackendChannel::enqueue(Message message) {
    // A save carries the whole record, so it makes an earlier one that still waits needless.
    const auto superseded = [&](const Entry& entry) {
        // The method counts as well: a new PUT replaces a waiting PUT of the same path but leaves
        // a waiting DELETE alone. The new entry goes to the end, not to the place of the old one.
        return entry.queued && entry.message.method == message.method && entry.message.path == message.path;
    };
    _entries.erase(std::remove_if(firstWaiting(), _entries.end(), superseded), _entries.end());

    _entries.push_back({std::move(message), _players.player()->id, true});
    // Stored before it is sent, so that the save outlasts a run that ends before the answer.
    writeQueue();
    sendNext();
}

void BackendChannel::enqueueLogEntry(nlohmann::json entry) {
    const auto waitingLog = [](const Entry& waiting) { return waiting.queued && isLog(waiting.message); };
    // With 100 log entries waiting, the oldest makes room for the new one. One in flight is
    // neither counted nor dropped.
    if (static_cast<std::size_t>(std::count_if(firstWaiting(), _entries.end(), waitingLog)) >= MAX_WAITING_LOG_ENTRIES)
        _entries.erase(std::find_if(firstWaiting(), _entries.end(), waitingLog));

    _entries.push_back(
        {{"POST", LOG_PATH, {{"entries", json::array({std::move(entry)})}}}, _players.player()->id, true});
    writeQueueIfPossible();
    sendNext();
}

std::deque<BackendChannel::Entry>::iterator BackendChannel::firstWaiting() {
    // Both flags are needed: during an introduction the channel is busy too, but no entry is in
    // flight and the whole deque may change.
    return _entries.begin() + (_busy && _introduced ? 1 : 0);
}

void BackendChannel::sendNext() {
    if (_busy)
        return;
    // A request that comes in during the wait after a failure is a new try at once and replaces
    // the timer.
    _retry.cancel();
    if (!_introduced) {
        const PlayerRecord& player = *_players.player();
        transmit({"POST", "/players", player.toJson()}, player.id,
                 {*this, [this](const ServerReply& reply) { onIntroduced(reply); }},
                 {{"X-Push-Token", installationToken(Service::Push)}});
    } else if (!_entries.empty()) {
        // The entry stays at the front until its answer, so that a stall can repeat it. It goes
        // out under the id of the player who was current when it was added, even after a login.
        transmit(_entries.front().message, _entries.front().playerId,
                 {*this, [this](const ServerReply& reply) { onAnswered(reply); }});
    }
}

void BackendChannel::transmit(const Message& message, const std::string& playerId, Answered answered,
                              engine::http::Fields headers) {
    headers.emplace_back("X-Player-Id", playerId);
    headers.insert(headers.end(), _gameHeaders.begin(), _gameHeaders.end());
    _link.send(message.method, message.path, message.body, std::move(answered), std::move(headers));
    // Set after the call, so an answer has to come later, not from within send: it would clear the
    // flag before it is set.
    _busy = true;
}

void BackendChannel::onIntroduced(const ServerReply& reply) {
    _busy = false;
    if (isTemporary(reply))
        return stall(reply);
    // After a refusal too: each request then learns its own reason.
    _introduced = true;
    sendNext();
}

void BackendChannel::onAnswered(const ServerReply& reply) {
    _busy = false;
    // Only the current player is ever introduced, so a server that does not know an earlier one never will.
    const bool hopeless = reply.status == UNAUTHORIZED && _entries.front().playerId != _players.player()->id;
    if (isTemporary(reply) && !hopeless)
        return stall(reply);

    // Taken out before the store is written, so that it is not stored again, and before the
    // callback, which may add entries of its own.
    const Entry entry = std::move(_entries.front());
    _entries.pop_front();
    engine::runtime().guard([&] {
        if (entry.queued && isLog(entry.message))
            writeQueueIfPossible();
        else if (entry.queued)
            writeQueue();
        entry.answered(reply);
    });
    // If the callback has already sent something, the channel is busy again and this does nothing.
    sendNext();
}

void BackendChannel::stall(const ServerReply& reply) {
    _introduced = false; // The server that comes back may not be the one that went away.
    // Set before the callbacks run, so that one of them that sends a new request cancels it.
    _retry = engine::delayedCall(*this, RETRY_SECONDS, [this] { sendNext(); });

    // The callbacks are copied and the entries erased before the first call, because a callback
    // may send again: that would change the deque during the loop, and its new request would be
    // erased with the old ones.
    std::vector<Answered> waiting;
    for (const Entry& entry : _entries)
        waiting.push_back(entry.answered);
    std::erase_if(_entries, [](const Entry& entry) { return !entry.queued; });
    for (const Answered& answered : waiting)
        engine::runtime().guard([&] { answered(reply); });
}

void BackendChannel::readQueue() {
    for (const json& stored : member<json::array_t>(engine::NamedStore(STORE_NAME).read(), "entries")) {
        const auto method = member<std::string>(stored, "method");
        const auto path = member<std::string>(stored, "path");
        // Takes back just what the enqueue methods store: saves, deletions and log entries. Other
        // stored entries are skipped.
        if (((method == "PUT" || method == "DELETE") && path.starts_with('/')) || isLog({method, path}))
            _entries.push_back(
                {{method, path, stored.value("body", json())}, member<std::string>(stored, "playerId"), true});
    }
}

// Includes the entry in flight, so a request whose answer never came is sent again in the next
// run.
void BackendChannel::writeQueue() const {
    json entries = json::array();
    for (const auto& [message, playerId, queued, answered] : _entries)
        if (queued)
            entries.push_back(
                {{"method", message.method}, {"path", message.path}, {"body", message.body}, {"playerId", playerId}});
    engine::NamedStore(STORE_NAME).write({{"entries", entries}});
}

void BackendChannel::writeQueueIfPossible() const {
    try {
        writeQueue();
    } catch (const std::exception& error) {
        // A log entry is written while an error is reported, on a full disk too, and must not make another.
        engine::log(std::string("The log entries waiting for the server are not kept on disk: ") + error.what());
    }
}

} // namespace kits

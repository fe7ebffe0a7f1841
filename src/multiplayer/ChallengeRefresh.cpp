/*
 * Brings the challenge rows up to date in two stages: a cheap question to the game server, then a
 * backend query if something waits or the last query is too old. Query results are merged into the
 * cache and the rows, and records without a row get one after their opponent has been loaded. Two
 * flags keep each kind of request from running twice at once. The time of the last query is stored
 * only when every row has been saved, so an incomplete merge leads to another query.
 */
#include "multiplayer/ChallengeRefresh.h"

#include "core/LocalKey.h"
#include "core/Settings.h"
#include "db/IQuorvaneDatabase.h"
#include "flx/UserProxy.h"
#include "multiplayer/ChallangeState.h"
#include "multiplayer/ChallengeCache.h"
#include "network/ModelService.h"
#include "scene/Scene.h"
#include "utils/QuorUtils.h"

#include <fmt/core.h>

using kits::BackendError;

namespace quorvane {
namespace {

/// How old the game server's last answer must be for it to be asked again.
constexpr int INFO_AGE_ON_OPENING_SECONDS = 60;
constexpr int INFO_AGE_ON_REFRESH_SECONDS = 40;
/// After this long the backend is queried whatever the game server says.
constexpr int MAX_QUERY_AGE_SECONDS = 24 * 3600;
constexpr int MAX_RECORDS = 50;

} // namespace

ChallengeRefresh::ChallengeRefresh(Scene& scene, std::function<void()> rowsChanged)
    : _scene(scene), _game(Game::getInstance()), _rowsChanged(std::move(rowsChanged)) {}

void ChallengeRefresh::start() {
    const auto onRead = [this](const std::vector<ChallangePtr>& rows) {
        _challanges = rows;
        _rowsRead = true;
        _rowsChanged();
        // The query may finish before the rows are read. Merging it then would match no row and
        // create them all again, so it waits here.
        if (const auto records = std::exchange(_earlyResult, std::nullopt))
            merge(*records);
    };
    _game.db().getAllChallanges({_scene, onRead});
    // The time is shared by all instances in this run, so reopening the screen within a minute
    // does not ask again.
    if (QuorUtils::getTimeDiff(lastPlayerRefresh) > INFO_AGE_ON_OPENING_SECONDS)
        requestPlayerInfo();
}

// Queries at once if something is known to wait or the last query is over a day old. Otherwise it
// asks the game server, unless its last answer is at most 40 seconds old. With a question already
// under way, it only shows the wait indicator and leaves the rest to that answer.
void ChallengeRefresh::refresh() {
    if (!_playerInfoInProgress) {
        if (_hasWaiting || QuorUtils::getTimeDiff(_game.settings().lastChallengeRefresh) > MAX_QUERY_AGE_SECONDS)
            return query();
        if (QuorUtils::getTimeDiff(lastPlayerRefresh) <= INFO_AGE_ON_REFRESH_SECONDS)
            return;
    }
    _scene.showWait();
    _refreshAfterInfo = true;
    requestPlayerInfo();
}

void ChallengeRefresh::onNotification() {
    if (!_queryInProgress)
        requestPlayerInfo();
}

void ChallengeRefresh::requestPlayerInfo() {
    if (std::exchange(_playerInfoInProgress, true))
        return;
    // Runs on success and on failure. It must come before onPlayerInfo(), because refresh() would
    // otherwise take the question to be still under way and show the wait indicator again.
    const auto ended = [this] {
        _playerInfoInProgress = false;
        _scene.clearWait();
    };
    const auto answered = [this, ended](const PlayerInfo& info) {
        ended();
        onPlayerInfo(info);
    };
    _game.modelService().getPlayerInfo(_game.userProxy().id(), {_scene, answered}, {_scene, ended});
}

void ChallengeRefresh::onPlayerInfo(const PlayerInfo& info) {
    lastPlayerRefresh = QuorUtils::getUnixTime();
    if (!info.waitingChallenges)
        return;
    _hasWaiting = *info.waitingChallenges;
    // This does not go round in circles: the answer's time has just been set, so with nothing
    // waiting refresh() returns, unless the last query is over a day old.
    if (_refreshAfterInfo)
        refresh();
}

void ChallengeRefresh::query() {
    // The flag is released by onQueryFailed() or finishMerge(), so it also covers the opponents
    // that are still being loaded after the answer.
    if (std::exchange(_queryInProgress, true))
        return;
    _scene.showWait();
    const auto found = [this](const Records& records) {
        if (_rowsRead)
            merge(records);
        else
            _earlyResult = records;
    };
    _game.backend().query<Challenge>({.limit = MAX_RECORDS}, {_scene, found},
                                     {_scene, [this](const BackendError& error) { onQueryFailed(error); }});
}

void ChallengeRefresh::onQueryFailed(const BackendError& error) {
    _scene.clearWait();
    _game.backend().logError("Challenge refresh error", error.message);
    _scene.showError(error.status == BackendError::NOT_FOUND ? Game::text(LocalKey::INTERNET_CONNECTION_FAILED)
                                                             : error.message);
    _queryInProgress = false;
}

// Whatever was waiting has now been fetched, so the mark is cleared here and on the game server.
// The cache is saved before the rows are touched.
void ChallengeRefresh::merge(const Records& records) {
    _hasWaiting = false;
    _game.modelService().postPlayerUpdate(_game.userProxy().id(), false);
    // The game server will not mention these records again, so the query counts only once each has its stored row.
    setLastQueryTime(0);

    ChallengeCache& cache = ChallengeCache::getInstance();
    cache.addCache(records);
    cache.save();

    for (const ChallengePtr& record : records) {
        if (!record)
            continue;
        bool matched = false;
        for (const ChallangePtr& row : _challanges) {
            if (row->floxId != record->id)
                continue;
            matched = true;
            // A record that comes back means that it is the player's turn. Only a row that was
            // waiting has changed, so only that one is written to the database.
            if (std::exchange(row->state, ChallangeState::YOUR_TURN) == ChallangeState::WAITING)
                _game.db().updateChallange(row);
        }
        // A deleted record gets no new row, though a row that exists already is still updated
        // above.
        if (!matched && !record->deleted)
            createRow(*record);
    }
    // With rows still being made, the last completeRow() finishes the merge instead.
    if (_pendingChallengeCreations == 0)
        finishMerge();
}

// The row joins the list only in completeRow(), after its opponent has been loaded or given up.
// The counter goes up first, so that the merge stays open until then.
void ChallengeRefresh::createRow(const Challenge& record) {
    ++_pendingChallengeCreations;
    const auto row = std::make_shared<ChallangeVOPlus>();
    row->floxId = record.id;
    row->helpId = record.helpId;
    row->lastUpdateAt = QuorUtils::getUnixTime();
    row->opponentId = record.player;
    row->state = ChallangeState::YOUR_TURN;

    const auto loaded = [this, row](const BrainUserPtr& opponent) {
        row->setOpponentAvatarA(opponent->avatarConfig);
        row->opponentName = opponent->name;
        storeRow(row);
    };
    _game.backend().load<BrainUser>(
        record.player.value_or(""), {_scene, loaded},
        {_scene, [this, row](const BackendError& error) { onOpponentMissing(row, error); }});
}

void ChallengeRefresh::onOpponentMissing(const ChallangePtr& row, const BackendError& error) {
    _scene.clearWait();
    row->setOpponentAvatarA(std::vector{0, 0, 0, 0});
    row->opponentName = "UNKNOWN";

    const std::string id = row->opponentId.value_or("");
    // An opponent who does not exist will not turn up later, so the row is stored as "UNKNOWN".
    // After any other error it is only listed and not stored, which leaves the query time at 0 and
    // lets a later query try again.
    if (error.status == BackendError::NOT_FOUND) {
        _scene.showError("Cannot find opponent with id:" + id);
        return storeRow(row);
    }
    _scene.showError(
        error.status == BackendError::NO_CONNECTION
            ? Game::text(LocalKey::INTERNET_CONNECTION_FAILED)
            : fmt::format("Cannot find opponent:{} \nError: {}, httpStatus:{}", id, error.message, error.status));
    completeRow(row);
}

void ChallengeRefresh::storeRow(const ChallangePtr& row) {
    _game.db().addChallange(row, {_scene, [this, row] { completeRow(row); }});
}

void ChallengeRefresh::completeRow(const ChallangePtr& row) {
    _challanges.push_back(row);
    if (--_pendingChallengeCreations == 0)
        finishMerge();
}

void ChallengeRefresh::finishMerge() {
    // Until here a second query would not find the rows that are being made, and would make them again.
    _queryInProgress = false;
    // A row that was not stored has no positive id. One such row keeps the time at 0, and the next
    // refresh() then queries regardless of what the game server says.
    if (std::ranges::all_of(_challanges, [](const ChallangePtr& row) { return row->id > 0; }))
        setLastQueryTime(QuorUtils::getUnixTime());
    _rowsChanged();
    _scene.clearWait();
}

void ChallengeRefresh::setLastQueryTime(int unixTime) {
    _game.settings().lastChallengeRefresh = unixTime;
    _game.settings().save();
}

} // namespace quorvane

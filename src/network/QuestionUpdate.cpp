/*
 * Brings the stored packs and their questions up to date with the server, one pack at a time. The
 * pack list is fetched and stored first; then each of the user's packs may send its usage log,
 * requests its changes, writes them one after another and is stamped with a new time. Each step is
 * started by the callback of the one before, so the members describing the current pack hold for
 * one pack at a time. The callbacks belong to `_steps`.
 */
#include "network/QuestionUpdate.h"

#include "core/Game.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "engine/runtime/Runtime.h"
#include "flx/UserProxy.h"
#include "network/ModelService.h"
#include "utils/QuorUtils.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr double PAUSE_BETWEEN_PACKS_SECONDS = 0.3;
constexpr std::size_t MOST_SINGLE_INSERTS = 2;

// The list must not be empty. Taking from the end moves no other element, and it means that packs
// 4 and 9 are handled as 9, then 4.
template <class T>
T takeLast(std::vector<T>& list) {
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

} // namespace

void QuestionUpdate::start() {
    dispatch(STATUS, Game::text(LocalKey::UPDATING_PACKS));
    const auto store = [this](const std::vector<PackPtr>& packs) {
        _game.db().updatePacks(packs, {_steps, [this](const std::vector<PackPtr>& merged) { onPacksStored(merged); }});
    };
    _game.modelService().getAllPacks({_steps, store}, failing());
}

bool QuestionUpdate::cancel() {
    // Cancelling works while a request for questions is open, not during the pack list, the usage
    // log or the writes. The flag is cleared without a `REQUEST_OPEN` event.
    if (!std::exchange(_requestOpen, false))
        return false;
    _game.modelService().cancelLastCall();
    stop();
    return true;
}

void QuestionUpdate::onPacksStored(const std::vector<PackPtr>& packs) {
    dispatch(PACKS_STORED);
    // A copy, as `takeNextPack` empties the queue while the user's list must stay whole.
    _queue = _game.userProxy().currentUser().packs;
    for (const PackPtr& pack : packs)
        _packTable[pack->id] = pack;
    takeNextPack();
}

void QuestionUpdate::takeNextPack() {
    if (_queue.empty())
        return finish();

    _packId = takeLast(_queue);
    // For a pack that the table lacks, this yields null, so later steps test `_pack` before using
    // it.
    _pack = _packTable[_packId];
    const std::string status = Game::text(LocalKey::UPDATING_QUESTIONS_FROM_PACKS);
    dispatch(STATUS, _pack ? status + '\n' + _pack->name.value_or("") : status);

    // The count must exceed the number of questions: with 50 questions, 50 uses are not enough and
    // 51 are.
    const bool playedThrough = _pack && _pack->useCount > _pack->questionsCount;
    if (!playedThrough || std::ranges::count(_game.settings().packLogSent, _packId) > 0)
        return requestQuestions();
    _game.db().getPackUsageLog(_packId,
                               {_steps, [this](int, const IQuorvaneDatabase::UsageLog& rows) { sendUsageLog(rows); }});
}

void QuestionUpdate::sendUsageLog(IQuorvaneDatabase::UsageLog rows) {
    if (rows)
        for (UsageLogEntry& row : *rows)
            row.r = std::max(row.r, 0);

    // The pack is marked when the server has accepted its log. After a failure the update goes on
    // unmarked, so a later update can send the log again.
    const auto onAccepted = [this] {
        _game.settings().packLogSent.push_back(_packId);
        _game.settings().save();
        requestQuestions();
    };
    _game.modelService().postUsageLog(rows, {_steps, onAccepted}, {_steps, [this] { requestQuestions(); }});
}

void QuestionUpdate::requestQuestions() {
    setRequestOpen(true);
    const auto onReply = [this](UpdateQResponse&& changes) {
        setRequestOpen(false);
        _changes = std::move(changes);
        // Taken before the writes, so that the time they need does not move the pack's stamp past
        // changes made meanwhile.
        _answeredAt = QuorUtils::getUnixTime();
        _packIncomplete = false;
        applyNextChange();
    };
    _game.modelService().getUpdatedQuestionsFromPack(_packId, _pack ? _pack->updateAt : 0, {_steps, onReply},
                                                     failing());
}

// Performs one write per call and is called again by its outcome. A change leaves its list before
// it is written, so a failed one is not repeated in this run. Five added, one updated and two
// deleted questions take four writes: one batch, one update and two deletions.
void QuestionUpdate::applyNextChange() {
    const auto next = [this] { applyNextChange(); };
    const auto failed = [this] {
        _packIncomplete = _anyPackIncomplete = true;
        applyNextChange();
    };

    IQuorvaneDatabase& db = _game.db();
    auto& [added, updated, deleted] = _changes;
    if (added.size() > MOST_SINGLE_INSERTS)
        db.addMultipleQuestions(std::exchange(added, {}), {_steps, next}, {_steps, failed});
    else if (!added.empty())
        db.addQuestion(takeLast(added), {_steps, next}, {_steps, failed});
    else if (!updated.empty())
        db.updateQuestion(takeLast(updated), {_steps, next}, {_steps, failed});
    else if (!deleted.empty())
        db.deleteQuestion(takeLast(deleted), {_steps, next}, {_steps, failed});
    else
        finishPack();
}

void QuestionUpdate::finishPack() {
    const auto goOn = [this] { engine::delayedCall(_steps, PAUSE_BETWEEN_PACKS_SECONDS, [this] { takeNextPack(); }); };
    // A pack with a failed write keeps its old time, so that the next update fetches the same changes again.
    if (!_pack || _packIncomplete)
        return goOn();
    _pack->updateAt = _answeredAt;
    _game.db().updatePack(_pack, {_steps, goOn});
}

void QuestionUpdate::finish() {
    // One incomplete pack withholds the overall time, though the update still ends with
    // `FINISHED`.
    if (!_anyPackIncomplete) {
        _game.settings().lastQuestionUpdate = QuorUtils::getUnixTime();
        _game.settings().save();
    }
    dispatch(FINISHED);
}

void QuestionUpdate::setRequestOpen(bool open) {
    _requestOpen = open;
    dispatch(REQUEST_OPEN, open);
}

// Ends the whole update: no further step is started, and the packs left in the queue are not
// requested.
engine::Callback<const FaultReason&> QuestionUpdate::failing() {
    const auto fail = [this](const FaultReason& reason) {
        setRequestOpen(false);
        dispatch(FAILED, reason);
    };
    return {_steps, fail};
}

} // namespace quorvane

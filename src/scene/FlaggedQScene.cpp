/*
 * Builds the flag list in stages: the server's flags are merged into the local database, the rows
 * are read back from there, and the question of each is looked up to give the entry its text. The
 * lookups answer separately, so _lookupsLeft counts those still open and the wait ends with the
 * last. The number of sent flags is left in the settings, where FlaggedQDetailScene checks it
 * against its limit.
 */
#include "scene/FlaggedQScene.h"

#include "core/LocalKey.h"
#include "core/Settings.h"
#include "flx/UserProxy.h"
#include "network/ModelService.h"
#include "part/FHeader.h"
#include "scene/FlaggedQDetailScene.h"
#include "scene/ProfileScene.h"

#include <set>

namespace quorvane {

void FlaggedQScene::initScene() {
    addHeader(Game::text(LocalKey::FLAGGED_QUESTIONS), [this] { game.show<ProfileScene>(); });
    addList(FHeader::realHeight(), game.settings().lastFlaggedRefresh);
}

void FlaggedQScene::requestRows() {
    const auto merge = [this](const FlaggedList& list) {
        game.db().updateAllFlaggedQ(list.flaggedQuestions, {*this, [this] { readRows(); }});
        noteRefreshed();
    };
    game.modelService().getAllUserFlagged(game.userProxy().id(), {*this, merge}, {*this, [this] { refreshFailed(); }});
}

void FlaggedQScene::readRows() {
    game.db().getAllFlagged({*this, [this](const std::vector<QuestionFlaggedPtr>& rows) { lookUpQuestions(rows); }});
}

void FlaggedQScene::lookUpQuestions(const std::vector<QuestionFlaggedPtr>& rows) {
    _rows = rows;
    // Reset first, so that an empty list also leaves a correct count behind.
    game.settings().numOfSentFlagged = 0;
    if (rows.empty()) {
        showNothing(LocalKey::YOU_HAVE_NO_FLAGGED);
        return clearWait();
    }

    std::set<int> asked;
    for (const QuestionFlaggedPtr& row : rows) {
        // Flags on questions 4, 4 and 9 need two lookups. A second one for 4 would list both of
        // its flags twice, as addFlagsOf() adds all rows of a question.
        if (!asked.insert(row->questionId).second)
            continue;
        // Counted before the request, so that endLookup() has something to take off even if the
        // answer comes at once.
        ++_lookupsLeft;
        game.db().getQuestion(row->questionId, {*this, [this](const QuestionPtr& question) { addFlagsOf(question); }},
                              {*this, [this] { endLookup(); }});
    }
}

void FlaggedQScene::addFlagsOf(const QuestionPtr& question) {
    for (const QuestionFlaggedPtr& row : _rows) {
        const auto open = [this, row, question] { game.show<FlaggedQDetailScene>().show(row, *question); };
        if (row->questionId == question->id)
            _entries.push_back({row->id, row->state, question->text.value_or(""), {*this, open}});
    }
    // Answers may come in any order, so the whole list is sorted again by state, then id, and
    // shown anew after each.
    std::ranges::sort(_entries, {}, [](const Entry& entry) { return std::pair(entry.state, entry.id); });
    game.settings().numOfSentFlagged = showEntries(_entries);
    endLookup();
}

void FlaggedQScene::endLookup() {
    if (--_lookupsLeft == 0)
        clearWait();
}

} // namespace quorvane

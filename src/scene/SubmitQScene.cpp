/*
 * Lists the player's own questions and opens them, or a new one, in the editor. Rows from the
 * server are first merged into the local database, and the list is filled from what is read back.
 * Filling also stores the count of sent questions that the editor checks before it lets another
 * go.
 */
#include "scene/SubmitQScene.h"

#include "core/Key.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "db/vo/Ct_SubmittedStateVO.h"
#include "flx/UserProxy.h"
#include "network/ModelService.h"
#include "part/FHeader.h"
#include "part/dialog/YesNoDialog.h"
#include "scene/LoginScene.h"
#include "scene/ProfileScene.h"
#include "scene/SubmitQDetailScene.h"
#include "scene/community/ReviewWidgets.h"

namespace quorvane {
namespace {

// Design lengths.
constexpr double BUTTON_GAP = 25;
constexpr double BUTTON_HEIGHT = 150;
constexpr double DIALOG_HEIGHT = 500;

} // namespace

void SubmitQScene::initScene() {
    addHeader(Game::text(LocalKey::MY_QUESTIONS), [this] {
        // Going back is ignored while the wait indicator is up.
        if (!isWaiting())
            game.show<ProfileScene>();
    });
    const double margin = REVIEW_MARGIN * gfxScale;
    const double gap = BUTTON_GAP * gfxScale;
    const engine::Rect place{margin, FHeader::realHeight() + gap, stageWidth - 2 * margin, BUTTON_HEIGHT * gfxScale};
    addReviewButton(*this, place, Game::text(LocalKey::SUBMIT_NEW_QUESTION), Key::skin9_green_round)
        .on(TRIGGERED, *this, [this] { startNewQuestion(); });
    addList(place.bottom() + gap, game.settings().lastSubmittedRefresh);
}

void SubmitQScene::requestRows() {
    const auto merge = [this](const SubmittedList& list) {
        // readRows() runs as the callback of the merge, so it does not read the table before the
        // server's rows are in it.
        game.db().updateAllSubmittedQ(list.submittedQuestions, {*this, [this] { readRows(); }});
        noteRefreshed();
    };
    game.modelService().getAllUserSubmitted(game.userProxy().id(), {*this, merge},
                                            {*this, [this] { refreshFailed(); }});
}

void SubmitQScene::readRows() {
    game.db().getAllSubmitted({*this, [this](const std::vector<QuestionSubmittedPtr>& rows) { fill(rows); }});
}

void SubmitQScene::fill(const std::vector<QuestionSubmittedPtr>& rows) {
    clearWait();
    std::vector<Entry> entries;
    // Each entry captures its row by value; the shared pointer keeps the row alive after this
    // vector is gone.
    for (const QuestionSubmittedPtr& row : rows)
        entries.push_back({row->id, row->state, row->text.value_or(""), {*this, [this, row] { open(row); }}});
    // Sorts by state and, within a state, by falling id. Rows with state and id (1, 4), (2, 7),
    // (1, 9) come out as (1, 9), (1, 4), (2, 7).
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.state, -entry.id); });
    // The settings carry this number to SubmitQDetailScene::refusal().
    game.settings().numOfSentSubmitted = showEntries(std::move(entries));
    if (rows.empty())
        showNothing(LocalKey::YOU_HAVE_NO_SUBMITTED);
}

void SubmitQScene::startNewQuestion() {
    if (game.isInTransition())
        return;
    // Guests are turned to the login before a row is made, so no empty question is left in the
    // database for them.
    if (game.userProxy().currentUser().isGuest()) {
        showDialog<YesNoDialog>(DIALOG_HEIGHT * gfxScale, Game::text(LocalKey::MUST_LOGIN_FOR_Q_SUBMIT), game.assets())
            .on(YesNoDialog::EVENT_YES, *this, [this] { game.show<LoginScene>(); });
        return;
    }
    const auto row = std::make_shared<QuestionSubmittedVO>();
    // State and language are set before the row is stored, and the same object then goes to the
    // editor.
    row->state = Ct_SubmittedStateVO::NEWLY_SUBMITTED.stateId;
    row->languageId = Game::LANG->languageId;
    game.db().addNewSubmitted(row);
    open(row);
}

void SubmitQScene::open(const QuestionSubmittedPtr& row) {
    // show() comes first because it runs initScene(), which makes the inputs that edit() fills.
    game.show<SubmitQDetailScene>().edit(row);
}

} // namespace quorvane

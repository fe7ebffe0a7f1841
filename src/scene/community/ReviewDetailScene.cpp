/*
 * Carries one contribution through sending, saving, deleting and the acknowledgement of a
 * decision. A subclass builds the frame with addFrame() and then hands over its row with
 * present(), which sets the buttons by state and opens a pending decision. Work that must be
 * completed without the screen is tied to the game and holds copies of the row's operations, while
 * callbacks that touch the screen are tied to the scene. `hasUnsavedInput` decides whether leaving
 * still writes a draft, so each path that has settled the row clears it first.
 */
#include "scene/community/ReviewDetailScene.h"

#include "core/Assets.h"
#include "core/LocalKey.h"
#include "db/vo/Ct_SubmittedStateVO.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "part/FHeader.h"
#include "part/dialog/YesNoDialog.h"
#include "scene/community/ReviewRules.h"
#include "scene/community/ReviewWidgets.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

using State = Ct_SubmittedStateVO;

// Design lengths.
constexpr double GAP = 30;
constexpr double STATUS_HEIGHT = 120;
constexpr double CAPTION_HEIGHT = 80;
constexpr double BUTTON_HEIGHT = 150;
constexpr double DELETE_WIDTH = 190;
constexpr double DIALOG_HEIGHT = 620;

} // namespace

// Must run before present() and addCaption(), which use the rectangles and buttons set here.
void ReviewDetailScene::addFrame() {
    addHeader(Game::text(LocalKey::DETAIL_TITLE), [this] { goBack(); });
    const double margin = REVIEW_MARGIN * gfxScale;
    const double gap = GAP * gfxScale;
    const double width = stageWidth - 2 * margin;
    const double buttonHeight = BUTTON_HEIGHT * gfxScale;
    const double buttonTop = stageHeight - margin - buttonHeight;
    const double deleteWidth = DELETE_WIDTH * gfxScale;

    statusLine = {margin, FHeader::realHeight() + gap, width, STATUS_HEIGHT * gfxScale};
    // The body fills what is left between the status line and the buttons, less one gap. At scale
    // 1, with the status line ending at 350 and the buttons starting at 1730, it is 1730 - 30 -
    // 350 = 1350 high.
    body = {margin, statusLine.bottom(), width, buttonTop - gap - statusLine.bottom()};
    _status = &add<Container>();
    _status->setPosition(statusLine.x, statusLine.y);

    _sendButton = &addReviewButton(*this, {margin, buttonTop, width - deleteWidth - gap, buttonHeight},
                                   Game::text(LocalKey::SEND), Key::skin9_green_round, Key::state_accepted);
    _sendButton->on(TRIGGERED, *this, [this] { send(); });
    _deleteButton = &addReviewButton(*this, {body.right() - deleteWidth, buttonTop, deleteWidth, buttonHeight}, "",
                                     Key::skin9_red_round, Key::delete_icon);
    _deleteButton->on(TRIGGERED, *this, [this] {
        // A closed row has had its decision acknowledged and goes at once; a draft may hold work,
        // so the player is asked first.
        if (_row.isClosed)
            deleteRow();
        else
            confirm(_terms.confirmDelete, [this] { deleteRow(); });
    });
}

double ReviewDetailScene::addCaption(Container& parent, const char* textKey, double top) {
    TextFormat format = QuorvaneTheme::semibold(QuorvaneTheme::smallFontSize, REVIEW_INK, HAlign::Left);
    auto& caption = parent.add<TextField>(body.width, CAPTION_HEIGHT * gfxScale, Game::text(textKey) + ":", format);
    caption.setPosition(body.x, top);
    return caption.bounds().bottom();
}

void ReviewDetailScene::refuseIfBanned() {
    if (!game.userProxy().banned())
        return;
    ErrorDialog& error = showError(Game::text(LocalKey::USER_BANNED));
    // The player cannot dismiss the message by a tap beside it; completing the dialog leads back
    // to the list.
    error.closeOnOverlayClick = false;
    error.on(COMPLETE, *this, [this] { showList(); });
}

void ReviewDetailScene::present(Row row) {
    _row = std::move(row);
    Image& icon = _status->addChild(game.assets().makeImage(stateIcon(_row.state)));
    icon.setY(wholeHalf(statusLine.height - icon.height()));
    const double labelX = icon.width() + GAP * gfxScale;
    _status
        ->add<TextField>(statusLine.width / 2 - labelX, statusLine.height,
                         Game::text(stateLabelKey(_row.state, _terms.newLabel)),
                         QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize, REVIEW_INK, HAlign::Left))
        .setX(labelX);

    _sendButton->setVisible(isEditable());
    // A row that is sent but undecided shows neither button. A decided one gets the delete button
    // only once it is closed, here or in closeDecided().
    _deleteButton->setVisible(isEditable() || _row.isClosed);
    if (!_row.isClosed)
        showDecision();
}

bool ReviewDetailScene::isEditable() const {
    return isEditableState(_row.state);
}

void ReviewDetailScene::confirm(const char* textKey, std::function<void()> yes) {
    showDialog<YesNoDialog>(DIALOG_HEIGHT * gfxScale, Game::text(textKey), game.assets())
        .on(YesNoDialog::EVENT_YES, *this, std::move(yes));
}

Callback<const int&> ReviewDetailScene::onSent(std::function<void(int)> noteServerId) {
    const Callback<> leave{*this, [this] { showList(); }};
    const Callback<> forgetDraft{*this, [this] { hasUnsavedInput = false; }};
    // Tied to the game, so an accepted send is recorded even if the scene has gone. It therefore
    // takes a copy of `write` instead of reaching into `_row`, and leaves the screen's part to the
    // two callbacks tied to the scene.
    return {game, [write = _row.write, noteServerId = std::move(noteServerId), forgetDraft, leave](int serverId) {
                // Comes first, because a scene disposed with the flag still set would write the
                // row back as EDITTED over the SEND state.
                forgetDraft();
                noteServerId(serverId);
                write(State::SEND.stateId, false, leave);
            }};
}

Callback<const FaultReason&> ReviewDetailScene::onFailure(const char* tooManyKey) {
    constexpr int TOO_MANY_REQUESTS = 429;
    return {*this, [this, tooManyKey](const FaultReason& fault) {
                clearWait();
                // Without a `tooManyKey`, as when a decision is closed, a 429 counts as a
                // connection failure like the rest.
                const bool tooMany =
                    tooManyKey && fault.kind == FaultReason::Kind::Http && fault.status == TOO_MANY_REQUESTS;
                showError(Game::text(tooMany ? tooManyKey : LocalKey::SERVER_CONNECTION_FAILED));
            }};
}

void ReviewDetailScene::showDecision() {
    std::string message;
    if (_row.state == State::CONFIRMED.stateId)
        message = Game::text(_terms.approved);
    else if (_row.state == State::REJECTED.stateId)
        message = Game::text(_terms.rejected) + (_row.rejectReason ? "\n" + *_row.rejectReason : "");
    else
        return;
    // Completing the dialog is what starts the closing, so a decision that was never acknowledged
    // is shown again when the row is next presented.
    showDialog<TextDialog>(DIALOG_HEIGHT * gfxScale, message, game.assets()).on(COMPLETE, *this, [this] {
        closeDecided();
    });
}

void ReviewDetailScene::closeDecided() {
    showWait();
    const bool accepted = _row.state == State::CONFIRMED.stateId;
    // Runs when the store has the closed row. The reference is empty once the scene is gone; an
    // accepted row is then paid without the show, and a rejected one needs nothing more.
    const auto written = [screen = Ref(*this), accepted, reward = _terms.reward] {
        if (!screen) {
            if (accepted)
                ReviewReward::grantUnseen(reward);
            return;
        }
        // `write` has marked the stored row, but this copy of the flag is separate, and the delete
        // button goes by it.
        screen->_row.isClosed = true;
        screen->_deleteButton->setVisible(true);
        if (accepted)
            screen->add<ReviewReward>(reward);
        screen->clearWait();
    };
    // The server is told first and the store second. If the server call fails, the row stays open
    // and the reward unpaid, so the player can try again later.
    const auto closed = [row = _row, written] { row.write(row.state, true, {Game::getInstance(), written}); };
    _row.closeOnServer({game, closed}, onFailure());
}

void ReviewDetailScene::deleteRow() {
    showWait();
    // Otherwise disposing the scene would save the draft that is being removed.
    hasUnsavedInput = false;
    _row.remove({*this, [this] { showList(); }});
}

void ReviewDetailScene::goBack() {
    // An operation is under way and will lead off the screen or clear the wait itself.
    if (isWaiting())
        return;
    if (!isEditable())
        return showList();
    showWait();
    // The list is opened only after the write, so that it can read the saved draft.
    saveDraft({*this, [this] { showList(); }});
}

/// A banner or the end of the program can take the player away without the back key.
void ReviewDetailScene::onDispose() {
    if (hasUnsavedInput)
        saveDraft({});
}

void ReviewDetailScene::saveDraft(Callback<> written) {
    // Cleared before the write, so that the disposal that follows showList() does not save a
    // second time.
    hasUnsavedInput = false;
    // `write` stores the row as it stands, so the inputs must be in it by then.
    copyInputs();
    _row.write(State::EDITTED.stateId, false, std::move(written));
}

void ReviewDetailScene::showList() {
    game.showScreen(_terms.listScreen);
}

} // namespace quorvane

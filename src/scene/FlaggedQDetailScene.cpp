/*
 * Lays out a question, a fault kind button and a comment box on the shared review frame, then
 * fills them from the flag and question handed to show(). The flag is held by pointer and edited
 * in place: picking a kind writes to it at once, while the comment reaches it only through
 * copyInputs(). Sending runs from send(), which checks and asks for confirmation, to post(), which
 * copies the inputs and hands the flag to the model service. initScene() must have run before
 * show(), which uses its widgets.
 */
#include "scene/FlaggedQDetailScene.h"

#include "core/Key.h"
#include "core/Settings.h"
#include "engine/runtime/Unicode.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "network/ModelService.h"
#include "part/dialog/FlaggedTypeDialog.h"
#include "scene/FlaggedQScene.h"
#include "scene/community/ReviewRules.h"
#include "scene/community/ReviewWidgets.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr int REWARD_COINS = 8;
constexpr int MAX_COMMENT_CHARS = 434;
constexpr int MAX_WAITING_OF_GUEST = 6;
constexpr int MAX_WAITING = 15;

// Design lengths.
constexpr double GAP = 25;
constexpr double QUESTION_HEIGHT = 520;
constexpr double COMMENT_HEIGHT = 300;

// Shared by the question card and the reject reason. Top alignment makes short texts start at the
// upper edge of their tall boxes.
TextFormat cardFormat() {
    TextFormat format = QuorvaneTheme::regular(QuorvaneTheme::smallFontSize, REVIEW_INK, HAlign::Left);
    format.vAlign = VAlign::Top;
    return format;
}

} // namespace

FlaggedQDetailScene::FlaggedQDetailScene()
    : ReviewDetailScene({.listScreen = FlaggedQScene::NAME,
                         .newLabel = LocalKey::NEW_FLAGGED,
                         .approved = LocalKey::FLAGGED_APPROVED,
                         .rejected = LocalKey::FLAGGED_REJECTED_REASON,
                         .confirmDelete = LocalKey::CONFIRM_FLAGGED_CANCEL,
                         .reward = {REWARD_COINS, Key::flaggedApproved, 0.5, true}}) {}

void FlaggedQDetailScene::initScene() {
    addFrame();
    const double gap = GAP * gfxScale;
    // The button takes the right half of the status line: with x 40 and width 600, it runs from
    // 340 to 640.
    _kindButton =
        &addReviewButton(*this, {statusLine.center().x, statusLine.y, statusLine.width / 2, statusLine.height}, "",
                         Key::skin9_yellow_round);
    _kindButton->on(TRIGGERED, *this, [this] { askForKind(); });

    const Rect card{body.x, body.y + gap, body.width, QUESTION_HEIGHT * gfxScale};
    _questionBlock = &addTextCard(*this, card, cardFormat());
    const double commentTop = addCaption(*this, LocalKey::COMMENT, card.bottom() + gap);
    _comment =
        &addReviewInput(*this, {body.x, commentTop, body.width, COMMENT_HEIGHT * gfxScale}, MAX_COMMENT_CHARS, true);
    _comment->on(CHANGE, *this, [this] { hasUnsavedInput = true; });
    // Stays empty until showReason() puts a caption and text in it.
    _reason = &add<Container>();
    refuseIfBanned();
}

void FlaggedQDetailScene::show(const QuestionFlaggedPtr& flag, const QuestionVO& question) {
    _flag = flag;
    // The state decides the whole layout: an editable flag gets an enabled comment and a visible
    // kind button, any other is read only.
    const bool editable = isEditableState(flag->state);
    _questionBlock->setText(
        question.text.value_or("") + "\n" +
        describeAnswers({question.correctAnswer, question.answer2, question.answer3, question.answer4}, " "));
    _comment->setText(flag->text.value_or(""));
    _comment->setEnabled(editable);
    _kindButton->setVisible(editable);
    showKind();

    // A reason of one character or none counts as missing, so no caption is drawn for it. The
    // length is taken in Unicode characters, not bytes.
    if (!editable && unicode::length(flag->rejectReason.value_or("")) > 1)
        showReason(*flag->rejectReason);
    // A banned player is being sent back, and this dialog would cover the one that says so.
    if (editable && flag->type == Ct_FlaggedTypeVO::NONE.typeId && !game.userProxy().banned())
        askForKind();
    present(rowOf(flag, &ModelService::postCloseFlagged, &IQuorvaneDatabase::updateFlaggedQ,
                  &IQuorvaneDatabase::deleteFlaggedQ));
}

// Fills what is left of the body below the comment. The caption returns the y at which the text
// begins, and the height is measured from there to the bottom of the body.
void FlaggedQDetailScene::showReason(const std::string& reason) {
    const double top = addCaption(*_reason, LocalKey::REJECT_REASON, _comment->bounds().bottom() + GAP * gfxScale);
    _reason->add<TextField>(body.width, body.bottom() - top, reason, cardFormat()).setPosition(body.x, top);
}

// The langKey of NONE is shown as it stands, while that of a real kind is looked up as a text key.
void FlaggedQDetailScene::showKind() {
    const Ct_FlaggedTypeVO& kind = Ct_FlaggedTypeVO::fromId(_flag->type);
    _kindButton->setLabel(kind == Ct_FlaggedTypeVO::NONE ? kind.langKey : Game::text(kind.langKey));
}

void FlaggedQDetailScene::askForKind() {
    showDialog<FlaggedTypeDialog>(FlaggedTypeDialog::HEIGHT * gfxScale, *this, game.assets())
        .on(FlaggedTypeDialog::FLAGGED_TYPE_PICKED, *this, [this](const Ct_FlaggedTypeVO& kind) {
            _flag->type = kind.typeId;
            showKind();
        });
}

void FlaggedQDetailScene::copyInputs() {
    _flag->text = _comment->text();
}

// The comment is checked before the quota, so a player at the limit still hears about a bad
// comment first. The limit is inclusive: a guest with 6 flags waiting is refused, one with 5 may
// send. The count is the one FlaggedQScene stored when it last built its list.
void FlaggedQDetailScene::send() {
    const int limit = game.userProxy().currentUser().isGuest() ? MAX_WAITING_OF_GUEST : MAX_WAITING;
    if (const char* fault = checkComment(_comment->text()))
        showError(Game::text(fault));
    else if (game.settings().numOfSentFlagged >= limit)
        showError(Game::text(LocalKey::FLAGGED_TOO_MANY_SENT));
    else
        confirm(LocalKey::CONFIRM_FLAGGED_SUBMIT, [this] { post(); });
}

void FlaggedQDetailScene::post() {
    showWait();
    // Must come before the request, which reads the comment from the flag and not from the input.
    copyInputs();
    _flag->playerId = game.userProxy().id();
    game.modelService().postFlaggedQuestions(*_flag,
                                             onSent([flag = _flag](int serverId) { flag->serverId = serverId; }),
                                             onFailure(LocalKey::FLAGGED_TOO_MANY_SENT));
}

} // namespace quorvane

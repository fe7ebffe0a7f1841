/*
 * Lets the player write one question with its answers and sends it to the game server. edit()
 * fills the inputs from the row and hands the row to the base screen. Sending copies the inputs
 * back, looks for a reason to refuse, asks for confirmation, looks for similar questions and only
 * then posts. The five inputs and FIELDS run in the same order, so an index means the same field
 * in both.
 */
#include "scene/SubmitQDetailScene.h"

#include "core/Key.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "flx/UserProxy.h"
#include "network/ModelService.h"
#include "part/dialog/DuplicatesDialog.h"
#include "part/help/HintChain.h"
#include "scene/SubmitQScene.h"
#include "scene/community/ReviewRules.h"
#include "scene/community/ReviewWidgets.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr int REWARD_COINS = 15;
// Refused from the tenth on: with 9 sent questions another may go, with 10 it may not.
constexpr int MAX_WAITING_QUESTIONS = 10;
constexpr int MAX_QUESTION_CHARS = 256;
constexpr int MAX_ANSWER_CHARS = 25;

// Design lengths.
constexpr double QUESTION_HEIGHT = 250;
// Applies to each of the four answer inputs.
constexpr double ANSWER_HEIGHT = 125;
constexpr double GAP = 20;

/// The row's fields in the order of the inputs.
constexpr std::array FIELDS{&QuestionSubmittedVO::text, &QuestionSubmittedVO::correctAnswer,
                            &QuestionSubmittedVO::answer2, &QuestionSubmittedVO::answer3,
                            &QuestionSubmittedVO::answer4};

} // namespace

SubmitQDetailScene::SubmitQDetailScene()
    : ReviewDetailScene({.listScreen = SubmitQScene::NAME,
                         .newLabel = LocalKey::NEW_SUBMITTED,
                         .approved = LocalKey::SUBMIT_APPROVED,
                         .rejected = LocalKey::SUBMIT_REJECTED_REASON,
                         .confirmDelete = LocalKey::CONFIRM_DELETE_SUBMIT,
                         .reward = {REWARD_COINS, Key::numApprovedQuestions, 0.4, false}}) {}

void SubmitQDetailScene::initScene() {
    addFrame();
    addInputs();

    // Reads and clears the flag in one step; saving right away keeps the hint from returning at
    // the next start.
    if (std::exchange(game.settings().showSubmitQTutorial, false)) {
        game.settings().save();
        showHintChain(*this, {{LocalKey::HINT_SUBMIT_QUESTION}}, [] {});
    }
    // Until the answer arrives _closed stays false, so refusal() does not hold a question back on
    // that account.
    game.modelService().getSubmittedState({*this, [this](bool open) {
                                               _closed = !open;
                                               if (_closed && isEditable())
                                                   showError(Game::text(LocalKey::SUBMITTED_CLOSED_1));
                                           }});
    refuseIfBanned();
}

void SubmitQDetailScene::addInputs() {
    // Only three of the five entries are set. The last two are null, so these inputs follow
    // without a caption and share the one for the other answers.
    constexpr std::array<const char*, 5> CAPTIONS{LocalKey::TEXT, LocalKey::CORRECT_ANSWER, LocalKey::OTHER_ANSWERS};
    double top = body.y;
    for (std::size_t i = 0; i < _inputs.size(); ++i) {
        const bool isQuestion = i == 0;
        if (CAPTIONS[i])
            top = addCaption(*this, CAPTIONS[i], top);
        const Rect place{body.x, top, body.width, (isQuestion ? QUESTION_HEIGHT : ANSWER_HEIGHT) * gfxScale};
        _inputs[i] = &addReviewInput(*this, place, isQuestion ? MAX_QUESTION_CHARS : MAX_ANSWER_CHARS, isQuestion);
        _inputs[i]->on(CHANGE, *this, [this] { hasUnsavedInput = true; });
        // The next caption or input starts below this one: at a gfxScale of 1 the question takes
        // 250 and the gap 20, so the following top lies 270 further down.
        top = place.bottom() + GAP * gfxScale;
    }
}

void SubmitQDetailScene::edit(const QuestionSubmittedPtr& question) {
    _question = question;
    for (std::size_t i = 0; i < _inputs.size(); ++i) {
        // The member pointer picks the field that belongs to this input; a field without a value
        // shows as empty text.
        _inputs[i]->setText((*question.*FIELDS[i]).value_or(""));
        _inputs[i]->setEnabled(isEditableState(question->state));
    }
    // Passes the row on with the service and database functions for this kind of question, since
    // the base screen is not tied to one kind.
    present(rowOf(question, &ModelService::postCloseSubmitted, &IQuorvaneDatabase::updateSubmittedQ,
                  &IQuorvaneDatabase::deleteSubmittedQ));
}

void SubmitQDetailScene::copyInputs() {
    // Writes into the shared row itself. An input left blank is stored as an empty string, even
    // where the field had no value before.
    for (std::size_t i = 0; i < _inputs.size(); ++i)
        *_question.*FIELDS[i] = _inputs[i]->text();
    _question->playerId = game.userProxy().id();
}

void SubmitQDetailScene::send() {
    // Has to come first, because refusal() and the later steps read the row and not the inputs.
    copyInputs();
    if (const char* reason = refusal())
        showError(Game::text(reason));
    else
        confirm(LocalKey::CONFIRM_SUBMIT_SEND, [this] { checkForDuplicates(); });
}

// Returns the text key of the first reason that applies, or null if the question may go. A fault
// in the question is thus reported before the limit or a closed server.
const char* SubmitQDetailScene::refusal() {
    if (game.userProxy().banned())
        return LocalKey::USER_BANNED;
    if (const char* fault = checkQuestion(*_question))
        return fault;
    // The number is the one SubmitQScene stored when it last filled its list.
    if (game.settings().numOfSentSubmitted >= MAX_WAITING_QUESTIONS)
        return LocalKey::SUBMIT_TOO_MANY_SENT;
    return _closed ? LocalKey::SUBMITTED_CLOSED : nullptr;
}

void SubmitQDetailScene::checkForDuplicates() {
    const auto found = [this](const std::vector<std::string>& similar) {
        if (similar.empty())
            return post();
        // The wait indicator blocks touches, so it must go before the player can answer the
        // dialog.
        clearWait();
        showDialog<DuplicatesDialog>(0.55 * stageHeight, numberedList(similar), game.assets())
            .on(DuplicatesDialog::EVENT_CONFIRM, *this, [this] { post(); });
    };
    showWait();
    // If the search itself fails, the question is posted all the same; a missing duplicate check
    // does not stop the player.
    game.modelService().getDuplicates(*_question, {*this, found}, {*this, [this] { post(); }});
}

void SubmitQDetailScene::post() {
    // Needed after the duplicates dialog, for which the indicator was cleared. On the direct ways
    // here it is still up and the call changes nothing.
    showWait();
    game.modelService().postSubmittedQuestion(
        *_question, onSent([question = _question](int serverId) { question->serverId = serverId; }),
        onFailure(LocalKey::SUBMIT_TOO_MANY_SENT));
}

} // namespace quorvane

/*
 * Hands the player submitted questions one at a time and sends his verdict on each to the server.
 * The cycle runs from moveOn, which empties the screen, through loadQuestion and takeNextQuestion
 * to showQuestion, which enables the verdicts and soon fetches the following question ahead. A
 * verdict passes through a dialog in choose to vote, and a counted vote starts the cycle again.
 * _current holds a value only while a question can be judged or skipped, and the buttons follow
 * it.
 */
#include "scene/CorrectScene.h"

#include "core/AchievementService.h"
#include "core/Assets.h"
#include "core/CorrectorValue.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "network/ModelService.h"
#include "network/responder/Responders.h"
#include "part/FHeader.h"
#include "part/SButton.h"
#include "part/dialog/ImproveQuestionDialog.h"
#include "part/dialog/YesNoDialog.h"
#include "part/help/HintChain.h"
#include "scene/ProfileScene.h"
#include "scene/community/FlyingCoin.h"
#include "scene/community/ReviewReward.h"
#include "scene/community/ReviewRules.h"
#include "scene/community/ReviewWidgets.h"
#include "theme/QuorvaneTheme.h"
#include "utils/QuorUtils.h"

#include <numbers>

using namespace engine;

namespace quorvane {
namespace {

constexpr int HINTS_FLAG = 1;

constexpr double FIRST_LOAD_SECONDS = 0.3;
constexpr double AFTER_SKIP_SECONDS = 0.5;
constexpr double AFTER_VOTE_SECONDS = 0.7;
// Shorter than the pauses after a skip and after a vote. Even if a question is skipped the moment
// it appears, its prefetch starts at 0.4 seconds and the next question is wanted at 0.5, so
// takeNextQuestion finds the request under way and does not send a second one.
constexpr double PREFETCH_DELAY_SECONDS = 0.4;
constexpr double PREFETCH_POLL_SECONDS = 0.25;
constexpr double ICON_TURN_SECONDS = 1.8;

// Design lengths.
constexpr double GAP = 20;
constexpr double SKIP_HEIGHT = 130;
constexpr double BUTTON_HEIGHT = 135;
constexpr double ANSWERS_HEIGHT = 400;
constexpr double DIALOG_HEIGHT = 500;

} // namespace

// Ties a corrector value to the look of its button and to the question asked before it is sent.
struct CorrectScene::Verdict {
    std::string_view value;
    const char* labelKey;
    // Null for a verdict that needs no plain yes or no; choose then opens the dialog for improving
    // the text.
    const char* confirmationKey;
    const char* skin;
    const char* icon;
    // Tells apart verdicts that share an icon: the accepted one is full for CORRECT and faint for
    // NEEDS_EDIT, the rejected one full for SPAM and faint for POOR.
    double iconAlpha;
};

void CorrectScene::initScene() {
    addHeader(Game::text(LocalKey::CORRECTION), [this] {
        // Back does nothing while a request has the screen waiting.
        if (!isWaiting())
            game.show<ProfileScene>();
    });
    const double top = addSkipControl();
    // The buttons are built first, as an argument, because their top edge limits the text cards.
    // The loading icon in turn needs the question card for its place, and moveOn needs cards and
    // buttons, so this order has to stay.
    addTextAreas(top, addVerdictButtons());
    addLoadingIcon();
    moveOn(FIRST_LOAD_SECONDS);

    game.once(Game::TRANSITION_COMPLETE, *this, [this] {
        if (game.once<CorrectScene>(HINTS_FLAG))
            showHintChain(*this,
                          {{LocalKey::CORRECTOR_HINT_1}, {LocalKey::CORRECTOR_HINT_2}, {LocalKey::CORRECTOR_HINT_3}},
                          [] {});
    });
}

/// Answers its bottom edge.
double CorrectScene::addSkipControl() {
    auto& arrow = add<SButton>(game.assets().getTextureFromAtlas(Key::arrow_next));
    arrow.scaleToHeight(SKIP_HEIGHT * gfxScale);
    arrow.setPosition(stageWidth - REVIEW_MARGIN * gfxScale - arrow.width(),
                      FHeader::realHeight() + GAP * gfxScale / 2);
    arrow.on(TRIGGERED, *this, [this] {
        // Without a question on show the next one is already being loaded, and a further tap would
        // start a second load beside it.
        if (_current)
            moveOn(AFTER_SKIP_SECONDS);
    });
    add<TextField>(arrow.x() - GAP * gfxScale, arrow.height(), Game::text(LocalKey::SKIP),
                   QuorvaneTheme::semibold(QuorvaneTheme::smallFontSize, REVIEW_INK, HAlign::Right))
        .setY(arrow.y());
    return arrow.bounds().bottom() + GAP * gfxScale / 2;
}

/// Answers the top edge of their stack.
double CorrectScene::addVerdictButtons() {
    // Static, because the button handlers keep references to these entries long after this method
    // has returned.
    static constexpr Verdict VERDICTS[] = {
        {CorrectorValue::CORRECT, LocalKey::CORRECTOR_CORRECT, LocalKey::CORRECTOR_CONFIRM_CORRECT,
         Key::skin9_green_round, Key::state_accepted, 1},
        {CorrectorValue::NEEDS_EDIT, LocalKey::CORRECTOR_REPHRASE, nullptr, Key::skin9_yellow_round,
         Key::state_accepted, 0.35},
        {CorrectorValue::POOR, LocalKey::CORRECTOR_POOR, LocalKey::CORRECTOR_CONFIRM_POOR, Key::skin9_grey_round,
         Key::state_rejected, 0.35},
        {CorrectorValue::SPAM, LocalKey::CORRECTOR_SPAM, LocalKey::CORRECTOR_CONFIRM_SPAM, Key::skin9_red_round,
         Key::state_rejected, 1},
    };
    const double margin = REVIEW_MARGIN * gfxScale;
    const double pitch = (BUTTON_HEIGHT + GAP) * gfxScale;
    // The gap is added back because the last button has none below it. At scale 1 the pitch is
    // 155, so the four take 620 less 20, and the last one ends exactly one margin above the bottom
    // of the stage.
    const double top = stageHeight - margin + GAP * gfxScale - std::size(VERDICTS) * pitch;

    Rect place{margin, top, stageWidth - 2 * margin, BUTTON_HEIGHT * gfxScale};
    for (const std::string_view value : CorrectorValue::getValues()) {
        // The order on screen is that of getValues, not of the table. The result of the search is
        // dereferenced untested, so a new corrector value needs an entry here too; the height
        // above also counts on both having the same length.
        const Verdict& verdict = *std::ranges::find(VERDICTS, value, &Verdict::value);
        SkinnedButton& button = addReviewButton(*this, place, Game::text(verdict.labelKey), verdict.skin, verdict.icon);
        button.icon()->setAlpha(verdict.iconAlpha);
        button.on(TRIGGERED, *this, [this, &verdict] { choose(verdict); });
        _verdictButtons.push_back(&button);
        place.y += pitch;
    }
    return top;
}

void CorrectScene::addTextAreas(double top, double bottom) {
    const double margin = REVIEW_MARGIN * gfxScale;
    const double gap = GAP * gfxScale;
    // At scale 1 this card starts 440 above the buttons and is 400 high, which leaves two gaps of
    // 20 beneath it. The question card gets whatever height remains above, less one gap.
    const Rect answers{margin, bottom - (ANSWERS_HEIGHT + 2 * GAP) * gfxScale, stageWidth - 2 * margin,
                       ANSWERS_HEIGHT * gfxScale};
    _questionArea = &addTextCard(*this, {margin, top, answers.width, answers.y - gap - top},
                                 QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize, REVIEW_INK));
    _answersArea =
        &addTextCard(*this, answers, QuorvaneTheme::regular(QuorvaneTheme::smallFontSize, REVIEW_INK, HAlign::Left));
}

void CorrectScene::addLoadingIcon() {
    _loadingIcon = &addChild(game.assets().makeImage(Key::refresh));
    _loadingIcon->centerPivot();
    _loadingIcon->setPosition(_questionArea->bounds().center());
    _loadingIcon->setVisible(false);
    _loadingIcon->onEnterFrame([icon = _loadingIcon](double seconds) {
        // Turns by elapsed time, not by frame: a frame of 1/60 second adds 1/108 of a turn, about
        // 3.3 degrees, and a full turn takes 1.8 seconds at any frame rate.
        icon->setRotation(icon->rotation() + 2 * std::numbers::pi * seconds / ICON_TURN_SECONDS);
    });
}

void CorrectScene::setVerdictsEnabled(bool enabled) {
    for (SkinnedButton* button : _verdictButtons) {
        button->setEnabled(enabled);
        button->setAlpha(enabled ? 1 : 0.55);
    }
}

/// The question is given up at once, so that a second tap can neither skip two nor judge one that is not shown.
void CorrectScene::moveOn(double delaySeconds) {
    _current.reset();
    setVerdictsEnabled(false);
    _questionArea->setText("");
    _answersArea->setText("");
    delayedCall(*this, delaySeconds, [this] { loadQuestion(); });
}

// The limit is tested before each question, even if one has been prefetched, and once it is
// reached the only way on is the profile.
void CorrectScene::loadQuestion() {
    if (!isDailyLimitReached(game.settings(), QuorUtils::getUnixTime()))
        return takeNextQuestion();
    showError(Game::text(LocalKey::CORRECTOR_LIMIT_REACHED)).on(COMPLETE, *this, [this] { game.show<ProfileScene>(); });
}

// Uses the prefetched question if there is one, polls while a prefetch is under way, and otherwise
// fetches with the wait shown. If the prefetch fails, the next poll finds neither a question nor a
// request and falls through to the fetch, which reports its errors.
void CorrectScene::takeNextQuestion() {
    _loadingIcon->setVisible(_isPrefetching);
    // The slot is emptied before the question is shown, so that it cannot be served twice.
    if (_prefetched)
        return showQuestion(*std::exchange(_prefetched, std::nullopt));
    if (_isPrefetching) {
        delayedCall(*this, PREFETCH_POLL_SECONDS, [this] { takeNextQuestion(); });
        return;
    }

    const auto failed = [this](const FaultReason& reason) {
        clearWait();
        const bool noneLeft = reason.message == SubmittedResponder::NO_DATA_ERROR;
        showError(Game::text(noneLeft ? LocalKey::CORRECTED_NO_MORE_SUBMITTED : LocalKey::SERVER_CONNECTION_FAILED));
    };
    showWait();
    game.modelService().getRandomSubmitted(
        game.userProxy().id(), {*this, [this](const QuestionSubmittedVO& question) { showQuestion(question); }},
        {*this, failed});
}

void CorrectScene::showQuestion(QuestionSubmittedVO question) {
    // Counted when shown, not when judged, so skipped questions use up the daily limit as well.
    // Saving at once keeps the count if the player quits.
    countQuestionShown(game.settings(), QuorUtils::getUnixTime());
    game.settings().save();

    _questionArea->setText(question.text.value_or(""));
    _answersArea->setText(
        describeAnswers({question.correctAnswer, question.answer2, question.answer3, question.answer4}, "   "));
    // Moved only now, after the texts above have been read from it.
    _current = std::move(question);
    setVerdictsEnabled(true);
    clearWait();
    delayedCall(*this, PREFETCH_DELAY_SECONDS, [this] { prefetch(); });
}

void CorrectScene::prefetch() {
    // Sets the flag and tests its former value in one step, so only one prefetch runs at a time.
    if (std::exchange(_isPrefetching, true))
        return;
    _prefetched.reset();
    const auto arrived = [this](const QuestionSubmittedVO& question) {
        _prefetched = question;
        _isPrefetching = false;
    };
    // A failure is not reported here, as the player is still busy with the current question;
    // clearing the flag is enough to let takeNextQuestion fetch for itself.
    game.modelService().getRandomSubmitted(game.userProxy().id(), {*this, arrived},
                                           {*this, [this] { _isPrefetching = false; }});
}

void CorrectScene::choose(const Verdict& verdict) {
    // Disabled before the dialog opens, so that a second tap cannot open another one.
    setVerdictsEnabled(false);
    // After a cancelled dialog the buttons come back only if there is still a question to judge.
    const auto reconsider = [this] { setVerdictsEnabled(_current.has_value()); };
    if (verdict.confirmationKey) {
        auto& dialog =
            showDialog<YesNoDialog>(DIALOG_HEIGHT * gfxScale, Game::text(verdict.confirmationKey), game.assets());
        dialog.on(YesNoDialog::EVENT_YES, *this, [this, &verdict] { vote(verdict.value, std::nullopt); });
        dialog.on(YesNoDialog::EVENT_NO, *this, reconsider);
        return;
    }
    auto& dialog = showDialog<ImproveQuestionDialog>(ImproveQuestionDialog::HEIGHT * gfxScale,
                                                     _current->text.value_or(""), game.assets());
    dialog.on(ImproveQuestionDialog::EVENT_SUBMIT, *this,
              [this, &verdict](const std::optional<std::string>& text) { vote(verdict.value, text); });
    dialog.on(ImproveQuestionDialog::EVENT_CANCEL, *this, reconsider);
}

void CorrectScene::vote(std::string_view verdict, const std::optional<std::string>& improvedText) {
    if (!_current)
        return;
    // A vote that the server has counted is paid, even if a banner has taken the player elsewhere meanwhile.
    const auto counted = [screen = Ref(*this), &root = game] {
        // The reference turns empty when the screen is destroyed. The coins are then credited
        // directly, as there is no screen to add the flying coin to.
        if (screen) {
            screen->clearWait();
            screen->add<FlyingCoin>();
            screen->moveOn(AFTER_VOTE_SECONDS);
        } else {
            creditCoins(FlyingCoin::REWARD_COINS);
        }
        // Counts for the achievement whether or not the screen is still there.
        root.achievements().incrementProperty(Key::correctedVotes);
    };
    const auto failed = [this] {
        clearWait();
        showError(Game::text(LocalKey::SERVER_CONNECTION_FAILED));
    };
    showWait();
    // Success is owned by the game and so arrives even without this screen; failure is owned by
    // the screen, as it only clears the wait and shows a message.
    game.modelService().postQuestionEval(_current->id, verdict, game.userProxy().id(), improvedText, {game, counted},
                                         {*this, failed});
}

} // namespace quorvane

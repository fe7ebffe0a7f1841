/*
 * Runs a round as a state machine: _state decides whether a tap, the bomb, the help or the pause
 * is accepted, and STATE_PLAYING is the one state that lets them in. An answer or a time-out marks
 * the result, levelEnd() opens the verdict, and closing that calls nextLevel(), which shows the
 * next question or hands the progress to EndGameScene. Bomb, minigame, pause and tutorial leave
 * STATE_PLAYING, stop the clock and must restore both on their way back. Most steps continue in
 * delayed calls, so the state is set before the delay begins.
 */
#include "scene/GameScene.h"

#include "core/Assets.h"
#include "core/ConfigProxy.h"
#include "core/Settings.h"
#include "db/IQuorvaneDatabase.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Unicode.h"
#include "flx/UserProxy.h"
#include "game/AnswerResult.h"
#include "multiplayer/ChallangeContext.h"
#include "part/BrainTimer.h"
#include "part/ButtonWCounter.h"
#include "part/FlagQButton.h"
#include "part/SButton.h"
#include "part/dialog/PauseDialog.h"
#include "part/dialog/QEndDialog.h"
#include "part/help/HelpHint.h"
#include "part/help/HintChain.h"
#include "part/round/MiniGameHost.h"
#include "part/round/RoundBoard.h"
#include "scene/EndGameScene.h"
#include "scene/TitleScene.h"

using namespace engine;

namespace quorvane {
namespace {

/// A tap this soon after a question appears was meant for whatever was there before.
constexpr double TAP_GUARD_SECONDS = 0.5;
constexpr double TUTORIAL_DELAY_SECONDS = 0.5;
constexpr double CORRECT_DELAY_SECONDS = 0.3;
constexpr double WRONG_DELAY_SECONDS = 1.2;
constexpr double NOTE_DELAY_SECONDS = 0.4;
// In Unicode characters. A shorter note is treated as if there were none.
constexpr int SHORTEST_NOTE = 3;

constexpr double FLAG_RISE_SECONDS = 1;
constexpr double FLAG_SINK_SECONDS = 0.15;

// Two repeats are drawn again; a third is accepted.
constexpr int MAX_BOMB_REDRAWS = 2;
constexpr double BOMB_SWAP_SECONDS = 1.2;
// Counted from the swap, so play goes on 2.2 seconds after the replacement was drawn.
constexpr double BOMB_SETTLE_SECONDS = 1;

constexpr double MINIGAME_DELAY_SECONDS = 1.25;
constexpr double CLOCK_AFTER_HELP_SECONDS = 1.4;
// Levels count from 0, so this is the sixth question.
constexpr int REMINDER_LEVEL = 5;
constexpr double REMINDER_DELAY_SECONDS = 6;

} // namespace

void GameScene::initScene() {
    setBackHandler([this] { onBackButton(); });

    _board = &add<RoundBoard>(game.assets(), stageWidth, stageHeight, game.config().getNumber("timeOutSec"));
    _board->on(RoundBoard::ANSWER_TAPPED, *this, [this](int position) { answerPressed(position); });
    _board->pauseBtn().on(TRIGGERED, *this, [this] { pauseGame(); });
    _board->helpBtn().on(TRIGGERED, *this, [this] { showHelp(); });
    _board->bombBtn().on(TRIGGERED, *this, [this] { bombBtnTriggeredHandler(); });
    _board->bombBtn().setCount(game.userProxy().currentUser().bombs);
    _board->timer().on(BrainTimer::EVENT_TIME_UP, *this, [this] { timeUpHandler(); });
    _board->timer().start();

    _flagBtn = &add<FlagQButton>(game, 0.7 * stageWidth);
    // Centred, with 0.15 of the width free on either side, and just below the lower edge, from
    // where levelEnd() raises it.
    _flagBtn->setPosition(0.15 * stageWidth, stageHeight);
    _flagBtn->setEnabled(false);
    _flagBtn->setVisible(false);
    _flagBtn->on(TRIGGERED, *this, [this] { flagCurrentQuestion(); });
}

void GameScene::startGame(GameProgress progress, std::shared_ptr<ChallangeContext> challange) {
    _currentGame = std::move(progress);
    _currentChallange = std::move(challange);
    game.db().raiseQuestionCount(currentQuestion());
    showCurrentQuestion();
    _board->showHelpIcon(_currentGame.gamePackage.helpId);

    if (game.settings().showHelp) {
        // Keeps answers, bomb and pause out during the delay, before showHelpUI() takes over. The
        // clock was started in initScene(), so it has to be paused here.
        _state = STATE_PAUSE;
        _board->timer().pause();
        delayedCall(*this, TUTORIAL_DELAY_SECONDS, [this] { showHelpUI(); });
    }
}

void GameScene::setIsPlayingPremadeSet(bool premade) {
    _isPlayingPremadeSet = premade;
    refreshBombBtn();
}

// Returns the slot in the package itself, so assigning to it replaces the question for the rest of
// the round. A level past the end makes at() throw, which is why nextLevel() checks isOver()
// first.
QuestionPtr& GameScene::currentQuestion() {
    return _currentGame.gamePackage.questions.at(_currentGame.currentLevel);
}

void GameScene::showCurrentQuestion() {
    // The board draws the answers in shuffled order, so the shuffle has to be ready before it.
    _shuffle.init(*currentQuestion(), runtime().random());
    _board->showQuestion(*currentQuestion(), _shuffle);
    _lastDisplayTime = runtime().time();
}

void GameScene::refreshBombBtn() {
    _board->bombBtn().setEnabled(game.userProxy().currentUser().bombs > 0 && !_isPlayingPremadeSet);
}

// Turns the tapped position into an answer code through the shuffle, since the order on the board
// differs from that in the question. The code is stored in the progress, where levelEnd() finds it
// for the verdict.
void GameScene::answerPressed(int position) {
    if (_state != STATE_PLAYING || runtime().time() - _lastDisplayTime < TAP_GUARD_SECONDS)
        return;
    const int code = _shuffle.codeAt(position);
    _currentGame.markAnswerAs(code);
    _board->showOutcome(_shuffle.correctAnswer(), position);
    // An answer given with help says nothing about how hard the question is.
    if (_helpUsedInLevel != _currentGame.currentLevel)
        game.db().setQuestionResult(currentQuestion(), AnswerResult::getIntForDb(code));
    _board->timer().pause();
    _board->pauseBtn().setEnabled(false);
    _state = STATE_ANIM;

    // Just one path leads to levelEnd(): with a note it is the closing of the hint, otherwise the
    // delay, which is longer after a wrong answer.
    if (const std::string note = currentQuestion()->additionalInfo.value_or(""); unicode::length(note) >= SHORTEST_NOTE)
        delayedCall(*this, NOTE_DELAY_SECONDS, [this, note] { showNote(note); });
    else
        delayedCall(*this, code == AnswerResult::CORRECT ? CORRECT_DELAY_SECONDS : WRONG_DELAY_SECONDS,
                    [this] { levelEnd(); });
}

// An answer already being shown wins over a late time-out, which would otherwise overwrite its
// mark and open a second verdict.
void GameScene::timeUpHandler() {
    if (_state == STATE_ANIM)
        return;
    _currentGame.markAnswerAs(AnswerResult::TIME_RAN_OUT);
    _board->showOutcome(_shuffle.correctAnswer(), std::nullopt);
    game.db().setQuestionResult(currentQuestion(), AnswerResult::getIntForDb(AnswerResult::TIME_RAN_OUT));
    _state = STATE_ANIM;
    delayedCall(*this, WRONG_DELAY_SECONDS, [this] { levelEnd(); });
}

void GameScene::showNote(const std::string& note) {
    HelpHint& hint = HelpHint::showHint(*this, note);
    hint.once(HelpHint::HINT_OVER, *this, [this, &hint] {
        hint.destroy();
        levelEnd();
    });
}

// Opens the verdict for the level just marked. The level itself advances only when the dialog
// completes, so the flag button still refers to the question that was asked.
void GameScene::levelEnd() {
    _board->finishRemovals();
    auto& verdict = showDialog<QEndDialog>(0.7 * stageHeight, _currentGame.answers.at(_currentGame.currentLevel),
                                           game.assets(), currentQuestion());
    verdict.once(COMPLETE, *this, [this, &verdict] {
        verdict.disappear();
        nextLevel();
    });
    _state = STATE_DIALOG;
    _board->timer().reset();

    // Between the dialog and its veil, so that it can be tapped.
    setChildIndex(*_flagBtn, numChildren() - 2);
    _flagBtn->setEnabled(true);
    _flagBtn->setVisible(true);
    tween(*_flagBtn, FLAG_RISE_SECONDS).y(stageHeight - 110 * gfxScale);
}

void GameScene::flagCurrentQuestion() {
    // Hidden after one tap, so a question is flagged at most once per verdict. The next levelEnd()
    // brings the button back.
    _flagBtn->setEnabled(false);
    _flagBtn->setVisible(false);
    auto notice = std::make_unique<TextDialog>(Game::text(LocalKey::QUESTION_FLAGGED), game.assets());
    notice->place(stageWidth, 460 * gfxScale, std::floor(stageHeight / 2 - 450 * gfxScale));
    BaseDialog::appear(std::move(notice), *this);
    game.db().flagNewQuestion(*currentQuestion());
}

void GameScene::nextLevel() {
    ++_currentGame.currentLevel;
    if (_currentGame.isOver()) {
        game.show<EndGameScene>().showEnd(_currentGame, _currentChallange);
        return;
    }
    // Help is spent once per round: after showHelp() has cleared hasHelp, the button stays
    // disabled on later levels too.
    _board->helpBtn().setEnabled(_currentGame.hasHelp);
    _board->pauseBtn().setEnabled(true);
    refreshBombBtn();
    _flagBtn->setEnabled(false);
    tween(*_flagBtn, FLAG_SINK_SECONDS).y(stageHeight);

    game.db().raiseQuestionCount(currentQuestion());
    showCurrentQuestion();
    _state = STATE_PLAYING;
    _board->timer().start();

    if (_currentGame.currentLevel == REMINDER_LEVEL && _currentGame.hasHelp)
        delayedCall(*this, REMINDER_DELAY_SECONDS, [this] { _board->shakeHelpBtn(); });
}

// The bomb is paid for before a replacement is known; giveBombBack() refunds it if the draw fails.
// STATE_ANIM blocks answers to the old question meanwhile.
void GameScene::bombBtnTriggeredHandler() {
    if (_state != STATE_PLAYING || game.userProxy().currentUser().bombs < 1)
        return;
    _state = STATE_ANIM;
    _board->timer().pause();
    changeBombs(-1);
    _board->bombBtn().setEnabled(false);
    _board->burstBomb();
    _bombFailCounter = 0;
    replaceQuestion();
}

void GameScene::changeBombs(int change) {
    const int bombs = game.userProxy().currentUser().bombs += change;
    game.userProxy().save();
    _board->bombBtn().setCount(bombs);
}

// Picks a random other question of the round and draws from its pack. The range is one short and
// skips the current level: with six questions at level 2, a draw of 1 stays 1, while 2 becomes 3.
// A round of one question would leave nothing to pick.
void GameScene::replaceQuestion() {
    const std::vector<QuestionPtr>& questions = _currentGame.gamePackage.questions;
    int other = runtime().random().below(static_cast<int>(questions.size()) - 1);
    if (other >= _currentGame.currentLevel)
        ++other;
    game.db().getRandomQuestionFromPack(_currentGame.currentLevel, questions.at(other)->pack1Id,
                                        {*this, [this](const QuestionPtr& drawn) { bombQuestionCallback(drawn); }}, 0,
                                        {*this, [this] { giveBombBack(); }});
}

void GameScene::bombQuestionCallback(const QuestionPtr& drawn) {
    if (drawn->id == currentQuestion()->id) {
        if (++_bombFailCounter <= MAX_BOMB_REDRAWS) {
            replaceQuestion();
            return;
        }
        game.backend().logWarning("SameQuestionForBomb");
    }
    // Replaces the question in the progress, so the verdict and EndGameScene get the new one.
    currentQuestion() = drawn;
    _board->blowTextsAway();
    delayedCall(*this, BOMB_SWAP_SECONDS, [this] {
        showCurrentQuestion();
        _board->bringLabelsBack();
    });
    // The tap guard starts with the swap at 1.2 seconds and has run out by the time play resumes
    // at 2.2.
    delayedCall(*this, BOMB_SWAP_SECONDS + BOMB_SETTLE_SECONDS, [this] {
        _state = STATE_PLAYING;
        _board->timer().start();
    });
}

// The old question is still on the board, so its clock goes on with resume() instead of start().
void GameScene::giveBombBack() {
    changeBombs(1);
    refreshBombBtn();
    _state = STATE_PLAYING;
    _board->timer().resume();
}

void GameScene::showHelp() {
    if (_state != STATE_PLAYING)
        return;
    _state = STATE_PAUSE;
    _currentGame.hasHelp = false;
    // Remembered by level, so that answerPressed() leaves this answer out of the question's
    // statistics and helpFinished() can tell whether the level has changed.
    _helpUsedInLevel = _currentGame.currentLevel;
    _board->helpBtn().setEnabled(false);
    _board->timer().pause();
    _board->slideAway();

    delayedCall(*this, MINIGAME_DELAY_SECONDS, [this] {
        auto& host = add<MiniGameHost>(*this);
        host.once(MiniGameHost::FINISHED, *this, [this](int stars) { helpFinished(stars); });
        host.play(*CtMiniGame::fromId(_currentGame.gamePackage.helpId));
    });
}

// Answers are accepted at once, but the clock waits while the board slides back. If the player
// answers, pauses or reaches the next question within those 1.4 seconds, the check keeps this call
// from restarting a clock that others now control.
void GameScene::helpFinished(int stars) {
    _board->slideBack();
    _board->removeAnswers(_shuffle.topmostWrong(stars));
    _state = STATE_PLAYING;
    delayedCall(*this, CLOCK_AFTER_HELP_SECONDS, [this] {
        if (_state == STATE_PLAYING && _helpUsedInLevel == _currentGame.currentLevel)
            _board->timer().resume();
    });
}

void GameScene::pauseGame() {
    if (_state != STATE_PLAYING)
        return;
    _state = STATE_PAUSE;
    _board->timer().pause();

    const bool inChallenge = _currentChallange && _currentChallange->floxChallange;
    _pauseDialog = showDialog<PauseDialog>(1100 * gfxScale, game.assets(), inChallenge);
    _pauseDialog->setName("pause");
    _pauseDialog->on(PauseDialog::EVENT_EXIT, *this, [this] { game.show<TitleScene>(); });
    _pauseDialog->on(PauseDialog::EVENT_RESUME, *this, [this] {
        // Cleared before the dialog disappears, so that the back key pauses again instead of
        // resuming through a dialog that is closing.
        std::exchange(_pauseDialog, {})->disappear();
        resumeGame();
    });
}

void GameScene::resumeGame() {
    _state = STATE_PLAYING;
    // Restarts the tap guard, so the tap that closed the dialog or hint can't also count as an
    // answer.
    _lastDisplayTime = runtime().time();
    _board->timer().resume();
}

// Toggles the pause. Outside STATE_PLAYING, with no pause dialog open, pauseGame() ignores the
// key.
void GameScene::onBackButton() {
    if (_pauseDialog)
        _pauseDialog->callResume();
    else
        pauseGame();
}

void GameScene::showHelpUI() {
    _state = STATE_HELP;
    const Point clock = _board->timer().position();
    const std::vector<HintStep> steps{
        {LocalKey::HINT_GAME},
        {LocalKey::HINT_GAME_TIME, {clock.x - 20 * gfxScale, clock.y - 20 * gfxScale, 290 * gfxScale, 240 * gfxScale}},
        {LocalKey::HINT_GAME_BOMB, _board->bombBtn().bounds()},
        {LocalKey::HINT_GAME_HELP, _board->helpBtn().bounds()}};
    showHintChain(*this, steps, [this] {
        // Saved only when the chain is finished, so a tutorial left halfway is shown again next
        // time.
        game.settings().showHelp = false;
        game.settings().save();
        resumeGame();
    });
}

} // namespace quorvane

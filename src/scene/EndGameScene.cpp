#include "scene/EndGameScene.h"

#include "core/AchievementService.h"
#include "core/Assets.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Unicode.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "multiplayer/ChallengeRules.h"
#include "multiplayer/Comparison.h"
#include "multiplayer/HandOver.h"
#include "nat/INative.h"
#include "part/AccountantAnim.h"
#include "part/SButton.h"
#include "part/dialog/AchievementDialog.h"
#include "part/dialog/SendToFriendDialog.h"
#include "scene/ChallangesScene.h"
#include "scene/CreateGameLoadScene.h"
#include "scene/CreateGameScene.h"
#include "scene/ending/AdGate.h"
#include "scene/ending/BoxingRing.h"
#include "scene/ending/Corner.h"
#include "scene/ending/MatchShow.h"
#include "scene/ending/ScorePosters.h"
#include "theme/QuorvaneTheme.h"

#include <utility>

using namespace engine;

namespace quorvane {
namespace {

constexpr double SINGLE_START_DELAY_SECONDS = 0.08;
constexpr double SKIP_TEXT_FADE_SECONDS = 1;
// Counted from the moment of the reward.
constexpr double ACCOUNTANT_DELAY_SECONDS = 0.2;
constexpr double RATING_SIGNAL_DELAY_SECONDS = 4.2;
constexpr double UNPAID_FINISH_DELAY_SECONDS = 1;
constexpr double COIN_STEP_SECONDS = 0.9;

constexpr double SEND_POSTERS_SECONDS = 0.4;
constexpr double SEND_DIALOG_SECONDS = 1.5;

// Design lengths.
constexpr double SKIP_MARGIN = 20;
constexpr double ACCOUNTANT_STEP_FORWARD = 24;
constexpr double SEND_DIALOG_TOP = 130;
constexpr double SEND_DIALOG_HEIGHT = 740;
// As large as the message dialog's send button, which it stands in for.
constexpr Point SEND_AGAIN_SIZE{380, 135};
constexpr double SEND_AGAIN_LABEL_INSET = 60;

std::string failureText(const kits::BackendError& error) {
    switch (error.status) {
    case kits::BackendError::NOT_FOUND: return Game::text(LocalKey::INTERNET_CONNECTION_FAILED);
    // The backend kept the set it had, and the opponent got nothing.
    case kits::BackendError::FORBIDDEN: return Game::text(LocalKey::CHALLANGE_NOT_SENT);
    default: return error.message;
    }
}

} // namespace

EndGameScene::EndGameScene() = default;
EndGameScene::~EndGameScene() = default;

void EndGameScene::initScene() {
    _ring = &add<BoxingRing>(stageWidth, stageHeight);
    _ring->playerCorner().showAvatar();
    addSkipControl();
    setBackHandler([this] { skipHandler(); });
}

void EndGameScene::onDispose() {
    setGlobalTimeScale(1);
}

void EndGameScene::addSkipControl() {
    const double margin = SKIP_MARGIN * gfxScale;
    _skipButton = &add<SButton>(game.assets().getTextureFromAtlas(Key::arrow_next));
    _skipButton->setName("skip");
    _skipButton->setScale(scaleFromSet);
    _skipButton->setPosition(stageWidth - _skipButton->width() - margin, margin);
    _skipButton->on(TRIGGERED, *this, [this] { skipHandler(); });

    const auto format = QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize, QuorvaneTheme::INK_COLOR, HAlign::Right);
    _skipText = &add<TextField>(_skipButton->x() - margin, _skipButton->height(), Game::text(LocalKey::SKIP), format);
    _skipText->setY(margin);
}

void EndGameScene::showEnd(GameProgress progress, std::shared_ptr<ChallangeContext> ctx) {
    _progress = std::move(progress);
    _currentChallange = std::move(ctx);
    if (!_currentChallange)
        showEndSingle();
    else if (holdsSetToAnswer(_currentChallange->floxChallange.get()))
        showEndChallenge();
    else
        showPartialResultAndSend();
}

ScorePosters& EndGameScene::addOwnScore(const Bout& bout) {
    return add<ScorePosters>(_ring->floorArea(), bout, unicode::toUpper(Game::text(LocalKey::CORRECT)),
                             unicode::toUpper(Game::text(LocalKey::INCORRECT)));
}

void EndGameScene::showEndSingle() {
    _ring->showComputerOpponent();
    delayedCall(*this, SINGLE_START_DELAY_SECONDS, [this] {
        const Bout bout(_progress.answers);
        playMatch(bout, addOwnScore(bout), {});
        if (bout.incorrectNum() == 0)
            _achievementsToIncrement.push_back(Key::sixInRow);
        else
            game.achievements().updateProgress(Key::sixInRow, 0);
    });
}

void EndGameScene::showEndChallenge() {
    _comparison = std::make_unique<Comparison>(*_currentChallange, _progress.answers);
    const ChallangeVOPlus& row = *_currentChallange->challange();
    const std::vector<int> opponentAvatar = row.opponentAvatarA().value_or(std::vector<int>());
    _ring->opponentCorner().showAvatar(opponentAvatar);
    if (_comparison->wasRestarted())
        (_comparison->isReceiver() ? _ring->playerCorner() : _ring->opponentCorner()).markRestart();

    const Bout& bout = _comparison->bout();
    auto& posters =
        add<ScorePosters>(_ring->floorArea(), bout, game.userProxy().currentUser().name, row.opponentName.value_or(""));
    playMatch(bout, posters, opponentAvatar);
    if (bout.isWon())
        _achievementsToUpdate[Key::challangesWon] = game.achievements().getProgress(Key::challangesWon) + 1;
}

void EndGameScene::playMatch(const Bout& bout, ScorePosters& posters, const std::vector<int>& opponentAvatar) {
    _show = std::make_unique<MatchShow>(*this);
    _show->fillTimeline(*_ring, posters, _progress.gamePackage, bout, opponentAvatar);
    _show->timeline().tweenAt(_show->cardTime(2), *_skipText, SKIP_TEXT_FADE_SECONDS).alpha(0).onComplete([this] {
        _skipText->dispose();
    });

    _achievementsToUpdate[Key::correctQuestions] =
        game.achievements().getProgress(Key::correctQuestions) + bout.correctNum();
    _targetUserCoinAmount = game.userProxy().currentUser().coins + bout.coins();
    if (bout.coins() > 0)
        showReward(bout.coins(), _show->rewardTime());
    else
        _show->timeline().callAt(_show->rewardTime() + UNPAID_FINISH_DELAY_SECONDS, [this] { finish(); });
}

void EndGameScene::showReward(int amount, double time) {
    _achievementsToUpdate[Key::coinHoarding] = game.achievements().getProgress(Key::coinHoarding) + amount;

    Timeline& timeline = _show->timeline();
    _ring->addExit(timeline, time);
    timeline.callAt(time, [this] {
        _skipButton->setVisible(false);
        _show->stopListening();
    });
    timeline.callAt(time + ACCOUNTANT_DELAY_SECONDS, [this, amount] { payReward(amount); });
    timeline.callAt(time + RATING_SIGNAL_DELAY_SECONDS, [this] { game.nativeInterface().signalSignificantEvent(); });
}

void EndGameScene::payReward(int amount) {
    auto& accountant = add<AccountantAnim>(stageWidth, stageHeight);
    accountant.setY(_ring->floorArea().y + ACCOUNTANT_STEP_FORWARD * gfxScale);
    accountant.on(AccountantAnim::EVENT_ANIM_ENDED, *this, [this] { finish(); });
    accountant.addCoinsToUser(
        amount,
        {{Game::text(LocalKey::WIN_THIS_ROUND), amount}, {Game::text(LocalKey::TOTAL_AMOUNT), _targetUserCoinAmount}},
        COIN_STEP_SECONDS, false);
    // The coins are the player's from here on, and a player who quits now keeps them. Were the set still open, quitting
    // would get it paid a second time.
    if (_comparison)
        _comparison->settle(game.db());
    // Neither the round nor the set can be played again, so what it brought towards achievements is kept with the
    // coins; the finish grants and announces the tiers. As absolute values, so that the finish counts nothing twice.
    for (const char* name : std::exchange(_achievementsToIncrement, {}))
        _achievementsToUpdate[name] = game.achievements().getProgress(name) + 1;
    for (const auto& [name, value] : _achievementsToUpdate)
        if (writesProgress(value))
            game.achievements().setProgress(name, value);
}

void EndGameScene::skipHandler() {
    if (_handOver)
        return giveUpSend();
    if (!_show)
        return;
    setGlobalTimeScale(1);
    if (_show->hasReachedReward())
        finish();
    else
        _show->skipAllCards();
}

void EndGameScene::finish() {
    if (std::exchange(_isFinished, true))
        return;
    setGlobalTimeScale(1);
    if (_comparison)
        finishChallange();
    else
        finishSingleGame();
}

AchievementDialog* EndGameScene::advanceAchievements() {
    AchievementDialog* first = nullptr;
    const auto note = [&first](AchievementDialog* dialog) { first = first ? first : dialog; };
    for (const char* name : _achievementsToIncrement)
        note(game.achievements().incrementProperty(name));
    for (const auto& [name, value] : _achievementsToUpdate)
        if (writesProgress(value))
            note(game.achievements().updateProgress(name, value));
    return first;
}

bool EndGameScene::writesProgress(int value) const {
    // A single round leaves a progress of nothing as it is; a comparison writes whatever it has.
    return value != 0 || _comparison;
}

void EndGameScene::creditReward() {
    // Set, not added: the accountant may or may not have paid by now.
    game.userProxy().currentUser().coins = _targetUserCoinAmount;
    game.userProxy().save();
}

void EndGameScene::finishSingleGame() {
    if (AchievementDialog* announcement = advanceAchievements())
        announcement->once(AchievementDialog::EVENT_CANCEL, *this, [this] { goToCreateGameScreen(); });
    else
        goToCreateGameScreen();
}

void EndGameScene::goToCreateGameScreen() {
    creditReward();
    game.show<CreateGameScene>();
    showAdHandler(game);
}

void EndGameScene::finishChallange() {
    advanceAchievements();
    creditReward();
    _comparison->settle(game.db());
    if (_comparison->isReceiver())
        game.show<ChallangesScene>().continueChallenge(_currentChallange->challange());
    else
        game.show<CreateGameLoadScene>().loadGame({}, _currentChallange);
}

void EndGameScene::showPartialResultAndSend() {
    for (DisplayObject* unused : std::initializer_list<DisplayObject*>{_skipButton, _skipText, &_ring->playerCorner()})
        unused->setVisible(false);
    _handOver = std::make_unique<HandOver>(game, *_currentChallange, _progress);

    addSendAgainButton();

    _sendTimeline = std::make_unique<Timeline>(*this);
    addOwnScore(Bout(_progress.answers)).addToTimeline(*_sendTimeline, SEND_POSTERS_SECONDS);
    _sendTimeline->callAt(SEND_DIALOG_SECONDS, [this] { sendToFriend(); });
}

void EndGameScene::sendToFriend() {
    auto dialog = std::make_unique<SendToFriendDialog>(game.assets());
    dialog->place(stageWidth, SEND_DIALOG_HEIGHT * gfxScale, SEND_DIALOG_TOP * gfxScale);
    dialog->once(SendToFriendDialog::EVENT_SUBMIT, *this,
                 [this](const std::optional<std::string>& message) { doSubmit(message); });
    BaseDialog::appear(std::move(dialog), *this);
}

void EndGameScene::addSendAgainButton() {
    auto button = QuorvaneTheme::prepareBtn(0, (SEND_AGAIN_SIZE.x - SEND_AGAIN_LABEL_INSET) * gfxScale);
    button->setLabel(Game::text(LocalKey::SEND));
    button->setSize(SEND_AGAIN_SIZE.x * gfxScale, SEND_AGAIN_SIZE.y * gfxScale);
    // In the middle of the message dialog's place.
    button->setPosition(wholeHalf(stageWidth - button->width()),
                        wholeHalf((2 * SEND_DIALOG_TOP + SEND_DIALOG_HEIGHT) * gfxScale - button->height()));
    button->setName("sendAgain");
    button->setVisible(false);
    _sendAgainButton = &addChild(std::move(button));
    _sendAgainButton->on(TRIGGERED, *this, [this] { sendAgain(); });
}

void EndGameScene::doSubmit(const std::optional<std::string>& message) {
    showWait();
    _handOver->send(message, {*this, [this] { sent(); }},
                    {*this, [this](const kits::BackendError& error) { sendFailed(error); }});
}

void EndGameScene::sendAgain() {
    _sendAgainButton->setVisible(false);
    showWait();
    _handOver->sendAgain();
}

void EndGameScene::giveUpSend() {
    // Only while the set waits to be sent again: before its first send the message is still to come, and during a
    // send the set may be arriving. Nothing of the set has reached the row or the cache, so the list shows the duel
    // as it was before the set, and a new set from there is a hand-over of its own.
    if (_sendAgainButton->isVisible())
        game.show<ChallangesScene>();
}

void EndGameScene::sent() {
    game.show<ChallangesScene>();
    showAdHandler(game);
}

void EndGameScene::sendFailed(const kits::BackendError& error) {
    clearWait();
    ErrorDialog& dialog = showError(failureText(error));
    dialog.closeOnOverlayClick = false;
    // A refused set can never go as it is: the turn is the player's, to be played again from the list. Any other
    // failure keeps the set on this screen until it has gone.
    if (error.status == kits::BackendError::FORBIDDEN)
        dialog.once(COMPLETE, *this, [this] { game.show<ChallangesScene>(); });
    else
        dialog.once(COMPLETE, *this, [this] { _sendAgainButton->setVisible(true); });
}

} // namespace quorvane

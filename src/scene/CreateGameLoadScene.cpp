/*
 * Turns either a choice of packs or the ids of a received set into a filled game package. loadGame
 * asks the question store first and draws the poster last; the answers return through callbacks
 * that fill the slots and move the dots. Both ways meet in gameReady, which picks the minigame and
 * arms a timer and a touch handler, each leading to startGame. A failure opens a dialog that leads
 * off the screen instead.
 */
#include "scene/CreateGameLoadScene.h"

#include "android/db/AndroidDatabase.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "game/RoundLoading.h"
#include "multiplayer/ChallangeContext.h"
#include "multiplayer/ChallengeCache.h"
#include "multiplayer/SetQuestions.h"
#include "part/dialog/YesNoDialog.h"
#include "part/help/HelpHint.h"
#include "part/round/FightPoster.h"
#include "scene/ChallangesScene.h"
#include "scene/CreateGameScene.h"
#include "scene/GameScene.h"
#include "scene/UpdateScene.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr int NUM_SLOTS = Challenge::SET_SIZE;
constexpr double START_RETRY_SECONDS = 0.5;

FightPoster::Fighter opponentOf(const ChallangeContext* context) {
    if (!context)
        return {Game::text(LocalKey::COMPUTER_OPONENT_NAME), {0, 2, 0, 0}};
    const ChallangeVOPlus& row = *context->challange();
    return {row.opponentName.value_or(""), row.opponentAvatarA().value_or(std::vector<int>())};
}

} // namespace

void CreateGameLoadScene::loadGame(const std::vector<PackPtr>& packs, std::shared_ptr<ChallangeContext> ctx) {
    _challange = std::move(ctx);
    _gamePackage.questions.resize(NUM_SLOTS);
    if (packs.empty())
        readReceivedSet();
    else
        drawSet(packs);
    // The poster comes last because it shows numStarts, which readReceivedSet has raised by then.
    // The store's callbacks use _poster, so they count on being called only after this line.
    drawPoster();
}

Challenge* CreateGameLoadScene::record() const {
    return _challange ? _challange->floxChallange.get() : nullptr;
}

void CreateGameLoadScene::drawSet(const std::vector<PackPtr>& packs) {
    const auto drawn = [this](const QuestionPtr& question) { questionReadyCallback(question); };
    // The level is also the index into the packs, so a list shorter than SET_SIZE throws at
    // packs.at. Each draw carries two callbacks, one for a question and one for a miss, and both
    // raise the same counter.
    for (int level = 0; level < NUM_SLOTS; ++level)
        game.db().getRandomQuestionFromPack(level, packs.at(level)->id, {*this, drawn}, 0,
                                            {*this, [this] { noQuestionFound(); }});
}

void CreateGameLoadScene::readReceivedSet() {
    if (!record())
        throw std::invalid_argument("A round needs packs or a received set");
    _createFromFlox = true;
    // A short list from the peer is padded with an id that no question has, and so fails like any missing question.
    std::vector<int> ids = record()->questions;
    ids.resize(NUM_SLOTS);
    // The sender's order is kept whatever the levels are here, since the answers are compared slot by slot.
    gatherSetQuestions(std::move(ids), {*this, [this](const std::vector<QuestionPtr>& set) { qread(set); }},
                       {*this, [this] { qfault(); }}, {*this, [this](int answered) { _poster->showDots(answered); }});

    // The count stops at the largest int instead of overflowing. It goes up before the questions
    // have arrived, so a start counts even if they then fail to load.
    if (record()->numStarts < std::numeric_limits<int>::max())
        ++record()->numStarts;
    ChallengeCache::getInstance().save();
}

void CreateGameLoadScene::drawPoster() {
    const BrainUser& player = game.userProxy().currentUser();
    _poster = &add<FightPoster>(game.assets(), stageWidth, stageHeight,
                                FightPoster::Billing{{player.name, player.avatarConfig},
                                                     opponentOf(_challange.get()),
                                                     record() ? record()->message.value_or("") : ""});
    // The count already includes this start: the first gives 1 and shows nothing, the second puts
    // a 2 in the corner.
    if (!record() || record()->numStarts <= 1)
        return;
    auto& counter = add<TextField>(0, 0, std::to_string(record()->numStarts), QuorvaneTheme::smallDarkTextFormat);
    counter.setName("numStarts");
    counter.setAutoSize(AutoSize::Both);
    counter.setPosition(std::trunc(20 * gfxScale), std::trunc(10 * gfxScale));
}

void CreateGameLoadScene::questionReadyCallback(const QuestionPtr& question) {
    placeByLevel(_gamePackage.questions, question);
    _poster->showDots(++_callbacksCounter);
    if (_callbacksCounter == NUM_SLOTS)
        storeHasAnswered();
}

// A single round asks for the update at the first miss. In a challenge the miss is only counted:
// five questions and one miss still bring the counter to 6, and the slot left empty then opens the
// dialog.
void CreateGameLoadScene::noQuestionFound() {
    if (!_challange) {
        game.database().printAllQuestions();
        askForUpdate();
    }
    if (++_callbacksCounter == NUM_SLOTS)
        storeHasAnswered();
}

void CreateGameLoadScene::storeHasAnswered() {
    if (std::ranges::count(_gamePackage.questions, QuestionPtr()) == 0)
        gameReady();
    else
        askForUpdate();
}

void CreateGameLoadScene::qread(const std::vector<QuestionPtr>& set) {
    _gamePackage.questions = set;
    _poster->showDots(NUM_SLOTS);
    gameReady();
}

void CreateGameLoadScene::qfault() {
    ErrorDialog& error = showError("Retrieving questions failed");
    // It is the only way off this screen, so it must not go unanswered.
    error.closeOnOverlayClick = false;
    error.on(COMPLETE, *this, [this] { game.showScreen(ChallangesScene::NAME); });
}

void CreateGameLoadScene::askForUpdate() {
    // Several misses can lead here, and the sixth answer once more, but only the first call opens
    // the dialog.
    if (std::exchange(_isInError, true))
        return;
    auto& prompt = showDialog<YesNoDialog>(stageHeight / 2, Game::text(LocalKey::CREATE_GAME_ERROR), game.assets());
    prompt.on(YesNoDialog::EVENT_YES, *this, [this] { game.show<UpdateScene>().nextScreen = CreateGameScene::NAME; });
    prompt.on(YesNoDialog::EVENT_NO, *this,
              [this] { game.showScreen(_challange ? ChallangesScene::NAME : CreateGameScene::NAME); });
}

void CreateGameLoadScene::gameReady() {
    const CtMiniGame* sendersGame = _createFromFlox ? CtMiniGame::fromId(record()->helpId) : nullptr;
    // A received set keeps the minigame named in its record, and a null from fromId falls back to
    // a random one. The id is then read from the game chosen, so the two stay in step.
    _gamePackage.helpGame = sendersGame ? sendersGame : &CtMiniGame::getRandomGame();
    _gamePackage.helpId = _gamePackage.helpGame->ct_mini_game_id;

    const int ownedPacks = static_cast<int>(game.userProxy().currentUser().packs.size());
    delayedCall(*this, autoStartSeconds(ownedPacks, _poster->hasMessage(), _poster->opponentSlideSecondsLeft()),
                [this] { startGame(); });
    // Touches count only from here on, so no tap can start a round whose slots are still empty.
    on(TOUCH, *this, [this](const TouchEvent& event) { touchHandler(event); });
}

void CreateGameLoadScene::touchHandler(const TouchEvent& event) {
    if (!event.touchOn(*this, TouchPhase::Ended) || _poster->isMessageComing())
        return;
    if (_poster->opponentSlideSecondsLeft() > 0)
        _poster->finishEntrance();
    else
        startGame();
}

void CreateGameLoadScene::startGame() {
    // The timer, a tap and the retries below can all arrive here, and the flag lets only one
    // through. It is set after the transition check, so an attempt during a transition commits
    // nothing and is repeated half a second later.
    if (_pastThisPoint)
        return;
    if (game.isInTransition()) {
        delayedCall(*this, START_RETRY_SECONDS, [this] { startGame(); });
        return;
    }
    _pastThisPoint = true;
    off(TOUCH, *this);
    if (game.settings().showHelp)
        showHelpAvatar();
    else
        startGameReal();
}

void CreateGameLoadScene::showHelpAvatar() {
    HelpHint& hint = HelpHint::showHint(*this, Game::text(LocalKey::HINT_CREATE_LOAD_SCREEN_AVATAR),
                                        _poster->playerAvatarBounds(), HelpHint::Vertical::Center);
    hint.once(HelpHint::HINT_OVER, *this, [this, &hint] {
        hint.destroy();
        startGameReal();
    });
}

void CreateGameLoadScene::startGameReal() {
    // The poster has shown the message by now, so another start from the same record comes without
    // it.
    if (record())
        record()->message.reset();
    auto& round = game.show<GameScene>();
    round.startGame({.gamePackage = _gamePackage, .hasHelp = true, .answers = {}}, _challange);
    round.setIsPlayingPremadeSet(_createFromFlox);
}

} // namespace quorvane

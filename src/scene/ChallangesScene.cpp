/*
 * Shows the challenge rows that ChallengeRefresh holds and turns taps on them into the next
 * action. The refresher reports changes through showRows, which sorts its rows and hands them to
 * the list. A tapped row goes through open, which pokes the opponent, plays the set received,
 * compares the player's last set, or asks for packs by way of continueChallenge and playNewSet. A
 * new opponent joins that same path with a fresh row. Game screens are given a context that pairs
 * the row with its cached backend record.
 */
#include "scene/ChallangesScene.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "db/IQuorvaneDatabase.h"
#include "engine/controls/List.h"
#include "engine/runtime/Runtime.h"
#include "flx/UserProxy.h"
#include "game/PackChoice.h"
#include "mobile/ContactList.h"
#include "multiplayer/ChallangeContext.h"
#include "multiplayer/ChallangeState.h"
#include "multiplayer/ChallengeCache.h"
#include "multiplayer/ChallengeRules.h"
#include "multiplayer/SetQuestions.h"
#include "nat/INative.h"
#include "network/ModelService.h"
#include "part/BubbleButton.h"
#include "part/FHeader.h"
#include "part/SButton.h"
#include "part/dialog/FindPlayerDialog.h"
#include "part/dialog/PackPickerDialog.h"
#include "part/dialog/YesNoDialog.h"
#include "part/renderer/ChallangesRenderer.h"
#include "scene/CreateGameLoadScene.h"
#include "scene/EndGameScene.h"
#include "scene/TitleScene.h"
#include "theme/QuorvaneTheme.h"
#include "utils/QuorUtils.h"

namespace quorvane {
namespace {

using Rows = engine::List<ChallangePtr>;

/// With more than this many no new challenge is started.
constexpr std::size_t MAX_CHALLENGES = 20;
/// After more sets than this the opponent becomes a saved contact.
constexpr int SETS_BEFORE_CONTACT = 5;
// How long playNewSet waits before it looks again whether the running transition has ended.
constexpr double TRANSITION_RETRY_SECONDS = 0.4;

// Design lengths.
constexpr double MARGIN = 24;
constexpr double FOOTER_HEIGHT = 330;
constexpr engine::Point BUBBLE_SIZE{640, 250};
constexpr double FINDER_HEIGHT = 1460;
constexpr double PACK_PICKER_HEIGHT = 1250;
constexpr double QUESTION_HEIGHT = 500;

// The record in the context can be null when the cache holds none for this row, so code that reads
// it has to test it or rely on nextTurnStep having done so.
std::shared_ptr<ChallangeContext> contextOf(const ChallangePtr& row) {
    return std::make_shared<ChallangeContext>(row, ChallengeCache::getInstance().getChallenge(row->floxId));
}

/// Only its holder can destroy a record; the other player marks it, so that it makes no row when it comes back.
void giveUpRecord(Game& game, const ChallangeVOPlus& row) {
    const ChallengePtr record = game.challengeCache().getChallenge(row.floxId);
    if (!record)
        return;
    if (record->ownerId == game.userProxy().id())
        return game.backend().destroyQueued(*record);
    record->deleted = true;
    game.backend().saveQueued(*record);
}

} // namespace

void ChallangesScene::initScene() {
    addList();
    addHeader(Game::text(LocalKey::CHALLANGES), [this] { game.show<TitleScene>(); });
    addButtons();

    if (!game.nativeInterface().networkAvailable()) {
        ErrorDialog& error = showError(Game::text(LocalKey::INTERNET_CONNECTION_FAILED));
        // Without this a tap beside the dialog could close it; offline, the way on is COMPLETE,
        // which leads back to the title.
        error.closeOnOverlayClick = false;
        error.once(COMPLETE, *this, [this] { game.show<TitleScene>(); });
    }
    // Started last, because the refresher's callback ends in showRows, which uses _list, and that
    // is null until addList has run.
    _refresh.start();
}

void ChallangesScene::onDispose() {
    game.nativeInterface().hideAd();
}

void ChallangesScene::addList() {
    // Cut to whole pixels: at a scale of 0.7 the margin is 16.8 and becomes 16, so a row is 32
    // narrower than the stage.
    const double margin = std::trunc(MARGIN * gfxScale);
    const auto makeRow = [this, margin](const ChallangePtr& row) {
        auto renderer = std::make_unique<ChallangesRenderer>(*row, stageWidth - 2 * margin);
        // The handlers hold the row by shared pointer, so it outlives its removal from the
        // refresher's rows while a renderer still refers to it.
        renderer->on(TRIGGERED, *this, [this, row] { open(row); });
        renderer->on(ChallangesRenderer::LONG_PRESS, *this, [this, row] { askToDelete(row); });
        return renderer;
    };
    // The rows pass under the bubble, and the padding lets the last one come clear of it.
    const Rows::Layout layout{
        .gap = margin, .paddingTop = margin, .paddingBottom = FOOTER_HEIGHT * gfxScale, .paddingLeft = margin};
    _list = &add<Rows>(stageWidth, stageHeight - FHeader::realHeight(), makeRow, layout);
    _list->setY(FHeader::realHeight());
}

void ChallangesScene::addButtons() {
    auto bubble = std::make_unique<BubbleButton>(BUBBLE_SIZE.x * gfxScale, BUBBLE_SIZE.y * gfxScale,
                                                 Game::text(LocalKey::NEW_CHALLANGE));
    bubble->fontSize = 0.85 * QuorvaneTheme::bigFontSize;
    bubble->setPosition(stageWidth / 2, stageHeight - FOOTER_HEIGHT * gfxScale / 2);
    addChild(std::move(bubble)).on(TRIGGERED, *this, [this] { findOpponent(); });

    auto& refresh = add<SButton>(game.assets().getTextureFromAtlas(Key::refresh));
    refresh.setScale(scaleFromSet);
    const double inset = wholeHalf(FHeader::realHeight() - refresh.height());
    refresh.setPosition(stageWidth - inset - refresh.width(), inset);
    refresh.on(TRIGGERED, *this, [this] { _refresh.refresh(); });
}

// Sorts the refresher's own vector in place, not a copy. Code here that changes a row or the
// vector has to call this afterwards, as poke and remove do, or the list keeps showing the former
// state.
void ChallangesScene::showRows() {
    sortForDisplay(_refresh.rows());
    _list->setItems(_refresh.rows());
}

// A waiting row can only be poked; for others nextTurnStep weighs the row against the cached
// record. The PlayReceivedSet case dereferences that record, so nextTurnStep must not choose it
// when the record is null.
void ChallangesScene::open(const ChallangePtr& row) {
    if (row->state == ChallangeState::WAITING)
        return poke(row);

    const auto context = contextOf(row);
    switch (nextTurnStep(*row, context->floxChallange.get())) {
    case TurnStep::BuildNextSet: return continueChallenge(row);
    case TurnStep::PlayReceivedSet:
        // An own set that the row may still hold was never answered, and has nothing left to show.
        row->setQuestionsA(context->floxChallange->questions);
        row->setAnswersA(std::vector<int>());
        // No packs are passed, since the questions of this set came with the record.
        return game.show<CreateGameLoadScene>().loadGame({}, context);
    case TurnStep::ViewOwnLastSet: return viewOwnLastSet(row);
    }
}

// A poke that is not yet due ends silently. The time is noted and stored only after the server has
// accepted the poke, so a failed one leaves lastPokedAt as it was and can be repeated at once.
void ChallangesScene::poke(const ChallangePtr& row) {
    if (!isPokeDue(*row, QuorUtils::getUnixTime()))
        return;
    showWait();
    const auto poked = [this, row] {
        clearWait();
        row->lastPokedAt = QuorUtils::getUnixTime();
        game.db().updateChallange(row);
        showRows();
    };
    game.modelService().postPokeUser(row->opponentId.value_or(""), {*this, poked}, {*this, [this] { clearWait(); }});
}

// The row holds only question ids, so the questions are gathered first and then put into the
// progress rebuilt from the row. The context is made when they arrive, and so uses the record
// cached at that moment.
void ChallangesScene::viewOwnLastSet(const ChallangePtr& row) {
    showWait();
    const auto compare = [this, row](const std::vector<QuestionPtr>& questions) {
        clearWait();
        GameProgress myProgress = row->getAsGameProgress();
        myProgress.gamePackage.questions = questions;
        game.show<EndGameScene>().showEnd(std::move(myProgress), contextOf(row));
    };
    const auto failed = [this] {
        clearWait();
        showError("Retrieving questions failed");
    };
    // The row must hold an own set here, because value() throws on an empty optional. The resize
    // then cuts a longer list to SET_SIZE, or fills up a shorter one with zeros.
    std::vector<int> ids = row->questionsA().value();
    ids.resize(Challenge::SET_SIZE);
    gatherSetQuestions(std::move(ids), {*this, compare}, {*this, failed});
}

void ChallangesScene::findOpponent() {
    // With exactly 20 rows the finder still opens, so a 21st challenge can be started; with 21 it
    // is refused.
    if (_refresh.rows().size() > MAX_CHALLENGES) {
        showError(Game::text(LocalKey::TOO_MANY_CHALLANGES));
        return;
    }
    showDialog<FindPlayerDialog>(FINDER_HEIGHT * gfxScale, game.assets(), _refresh.rows())
        .once(FindPlayerDialog::EVENT_PLAYER_FOUND, *this,
              [this](const BrainUserPtr& opponent) { challengePlayer(*opponent); });
}

// The new row is neither stored nor added to the refresher here, so closing the pack picker
// without a choice leaves no trace of it in the list.
void ChallangesScene::challengePlayer(const BrainUser& opponent) {
    auto row = std::make_shared<ChallangeVOPlus>();
    row->setOpponentAvatarA(opponent.avatarConfig);
    row->opponentId = opponent.id;
    row->opponentName = opponent.name;
    row->state = ChallangeState::YOUR_TURN;
    continueChallenge(std::move(row));
}

void ChallangesScene::continueChallenge(ChallangePtr row) {
    _refresh.holdBack();
    // The handler takes over the row, and for a new opponent it is the only holder until packs are
    // picked.
    showDialog<PackPickerDialog>(PACK_PICKER_HEIGHT * gfxScale, game.assets())
        .once(PackPickerDialog::PACKS_PICKED, *this,
              [this, row = std::move(row)](const std::vector<PackPtr>& packs) { playNewSet(row, packs); });
}

void ChallangesScene::playNewSet(const ChallangePtr& row, const std::vector<PackPtr>& packs) {
    // Packs can be picked while a screen change is still running. The call then repeats itself
    // every 0.4 seconds, with its own copies of row and packs, and stops trying when this screen
    // is gone.
    if (game.isInTransition()) {
        engine::delayedCall(*this, TRANSITION_RETRY_SECONDS, [this, row, packs] { playNewSet(row, packs); });
        return;
    }
    const std::vector<PackPtr> slots = spreadOverSlots(packs, engine::runtime().random());
    const auto context = contextOf(row);
    // The rounds are counted by the backend record: at 5 nothing is saved, from 6 on the opponent
    // becomes a contact. A challenge without a record skips this.
    if (const ChallengePtr& record = context->floxChallange; record && record->numRounds > SETS_BEFORE_CONTACT)
        ContactList::getInstance().saveContact(record->player.value_or(""), row->opponentName.value_or(""));
    game.show<CreateGameLoadScene>().loadGame(slots, context);
}

void ChallangesScene::askToDelete(const ChallangePtr& row) {
    const std::string question =
        Game::text(LocalKey::REALLY_DELETE_CHALLANGE) + "  (" + row->opponentName.value_or("") + ")";
    showDialog<YesNoDialog>(QUESTION_HEIGHT * gfxScale, question, game.assets())
        .once(YesNoDialog::EVENT_YES, *this, [this, row] { remove(row); });
}

void ChallangesScene::remove(const ChallangePtr& row) {
    showWait();
    // Compares pointers, so exactly this row object goes. It leaves the list at once, before the
    // database has confirmed the deletion.
    std::erase(_refresh.rows(), row);
    showRows();
    // The backend has to hear of it even if the player has left by the time the row is gone.
    const engine::Callback<> endWait{*this, [this] { clearWait(); }};
    // The outer callback belongs to the game and captures it directly, because this screen may no
    // longer exist when it runs. endWait belongs to the screen, so the record is given up in
    // either case, while the wait is only cleared on a screen that is still there.
    game.db().deleteChallange(row->id, {game, [&root = game, row, endWait] {
                                            giveUpRecord(root, *row);
                                            endWait();
                                        }});
}

} // namespace quorvane

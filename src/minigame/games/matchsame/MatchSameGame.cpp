/*
 * Plays the rounds as a chain of delayed calls. nextRound draws a deal and builds two cards, and a
 * tap on either one leads to showAnswer, which reveals the common tile on both and, after a pause,
 * calls endRound. That sends the cards away and starts the next round or finish. The cards of two
 * rounds overlap for a moment, so _upper and _lower always mean the latest pair.
 */
#include "minigame/games/matchsame/MatchSameGame.h"

#include "core/Assets.h"
#include "core/IGame.h"
#include "core/LocalKey.h"
#include "core/Localization.h"
#include "engine/display/Image.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "minigame/CornerText.h"
#include "minigame/Scoring.h"
#include "minigame/games/matchsame/MatchCard.h"

#include <fmt/core.h>

namespace quorvane {
namespace {

constexpr double CARD_WIDTH_SHARE = 0.92;
constexpr double CARD_HEIGHT_SHARE = 0.25;
// The two positions are 0.35 of the height apart and a card is 0.25 high, which leaves a gap of
// 0.1 between them.
constexpr double UPPER_CARD_TOP_SHARE = 0.15;
constexpr double LOWER_CARD_TOP_SHARE = 0.5;
constexpr double CARD_START_SCALE = 0.01;
constexpr double CARD_GROW_SECONDS = 0.4;

constexpr double ANSWER_SECONDS = 0.7;
constexpr double UPPER_PENALTY_SECONDS = 0.8;
constexpr double LOWER_PENALTY_SECONDS = 1;

constexpr engine::Point FLIGHT{1700, 400};
constexpr double FLIGHT_SECONDS = 0.5;
constexpr double FLIGHT_RADIANS = -0.2;
constexpr double NEXT_ROUND_DELAY_SECONDS = 0.2;

// The callback holds the card itself, not _upper or _lower: the flight takes 0.5 s, but the next
// round replaces those after 0.2 s.
void flyOut(MatchCard& card, double x, double y) {
    engine::tween(card, FLIGHT_SECONDS)
        .position(x, y)
        .rotation(FLIGHT_RADIANS)
        .easing(engine::ease::sineIn)
        .onComplete([&card] { card.dispose(); });
}

} // namespace

void MatchSameGame::init(double width, double height, IGame& root) {
    BaseMiniGame::init(width, height, root);
    // Both texts must exist before the calls below, as nextRound writes to _roundText and the
    // clock to _clockText.
    _roundText = &add<CornerText>(setW, setH, engine::HAlign::Left, "");
    _clockText = &add<CornerText>(setW, setH, engine::HAlign::Right, formatTenths(time));
    nextRound();
    start();
}

void MatchSameGame::start() {
    runClock([this](double) { _clockText->setText(formatTenths(time)); });
}

void MatchSameGame::nextRound() {
    _roundText->setText(fmt::format("{}/{}", ++_round, NUM_ROUNDS));
    // The flag is read here, before addCard can set it, so it tells whether an earlier round has
    // offered the coin.
    _deal = Deal::draw(engine::runtime().random(), !_hasOfferedCoin);
    _upper = addCard(_deal.upper, UPPER_CARD_TOP_SHARE * setH, UPPER_PENALTY_SECONDS);
    _lower = addCard(_deal.lower, LOWER_CARD_TOP_SHARE * setH, LOWER_PENALTY_SECONDS);
}

MatchCard& MatchSameGame::addCard(const Deal::Card& dealt, double top, double penaltySeconds) {
    // Index 0 puts a new card beneath the corner texts and beneath the old cards that are still
    // flying out.
    auto& card = addChildAt(std::make_unique<MatchCard>(CARD_WIDTH_SHARE * setW, CARD_HEIGHT_SHARE * setH, *assets), 0);
    for (const std::optional<Tile>& tile : dealt.slots) {
        // An empty slot takes the coin. The common slot must hold a tile, since it is dereferenced
        // for addCoin.
        if (tile)
            card.addItem(*tile);
        else
            offerCoin(card.addCoin(*dealt.slots[dealt.commonSlot]));
    }
    card.setPosition(setW / 2, top);
    card.setScale(CARD_START_SCALE);
    engine::tween(card, CARD_GROW_SECONDS).scale(1).easing(engine::ease::backOut);

    // Each card captures its own common slot, because the shared tile may stand in different
    // places on the two cards.
    card.on(MatchCard::EVENT_TILE_SELECTED, *this, [this, &card, common = dealt.commonSlot, penaltySeconds](int slot) {
        if (slot == common)
            ++_rightAnswers;
        else
            card.showIncorrect(slot);
        // A right tap shows the answer for 0.7 s, a wrong one for 0.7 + 0.8 = 1.5 s on the upper
        // card and 0.7 + 1 = 1.7 s on the lower.
        showAnswer(ANSWER_SECONDS + (slot == common ? 0 : penaltySeconds));
    });
    return card;
}

void MatchSameGame::offerCoin(engine::DisplayObject& coin) {
    _hasOfferedCoin = true;
    _coinTouches = coin.on(TOUCH, *this, [this, &coin](const engine::TouchEvent& event) {
        if (!event.touchOn(coin, engine::TouchPhase::Ended))
            return;
        // Cancelled before the dispatch, so that further touches do not report the same coin
        // again.
        _coinTouches.cancel();
        dispatch(FOUND_COIN, &coin);
    });
}

void MatchSameGame::showAnswer(double seconds) {
    // One tap settles the round, so the card that was not tapped is deactivated too.
    _upper->active = _lower->active = false;
    _upper->showCorrect(_deal.upper.commonSlot);
    _lower->showCorrect(_deal.lower.commonSlot);
    engine::delayedCall(*this, seconds, [this] { endRound(); });
}

void MatchSameGame::endRound() {
    // The upper card flies to a fixed point beyond the top left; the lower one's height is
    // reckoned from where it stands.
    flyOut(*_upper, -FLIGHT.x * Assets::gfxScale, -FLIGHT.y * Assets::gfxScale);
    flyOut(*_lower, FLIGHT.x * Assets::gfxScale, _lower->y() + FLIGHT.y * Assets::gfxScale);
    // _round was raised when the round began, so it is 5 during the last one and finish follows.
    engine::delayedCall(*this, NEXT_ROUND_DELAY_SECONDS, [this] { _round < NUM_ROUNDS ? nextRound() : finish(); });
}

void MatchSameGame::finish() {
    stopPlay();
    showEndDialog(fmt::format("{}: {}", game->localization().getString(LocalKey::CORRECT), _rightAnswers));
}

} // namespace quorvane

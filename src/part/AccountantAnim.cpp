/*
 * Plays the scene in which coins drop into a money bag while the player is credited.
 * onFirstAddedToStage() places the pictures and starts a timeline; pay() adds the coins to the
 * user at once and then puts the falling coins, the sign and the end on that timeline. A payment
 * that arrives before the stage does waits in _delayedAddCoinCall. Taps quicken the global time
 * scale, so each way out has to set it back to 1. The floor is y = 0, and what stands on it has a
 * negative y.
 */
#include "part/AccountantAnim.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/Key.h"
#include "engine/display/Stage.h"
#include "engine/motion/Timeline.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Unicode.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "theme/QuorvaneTheme.h"
#include "utils/PositionSetter.h"

using namespace engine;

namespace quorvane {
namespace {

// Design lengths.
constexpr double TABLE_TO_BAG_GAP = 15;
constexpr double ACCOUNTANT_INDENT = 70;
constexpr double COIN_FALL = 350;
constexpr double PLUS_ONE_OVERLAP = 20;
constexpr double PLUS_ONE_SWAY = 20;

constexpr double SLIDE_IN_SECONDS = 0.7;
constexpr double FIRST_COIN_SECONDS = 1;
// A share of the step time. A fall takes 0.9 steps, so several coins are in the air together.
constexpr double STEPS_BETWEEN_COINS = 0.4;
// Counted from the moment at which the sign starts to rise.
constexpr double CLOSABLE_AFTER_SECONDS = 3.3;
constexpr double END_AFTER_SECONDS = 4.3;

constexpr double TAP_SPEED_UP = 1.15;
constexpr double TOP_SPEED = 4.8;

std::unique_ptr<Image> picture(const char* name) {
    auto image = Game::getInstance().assets().makeImage(name);
    image->setScale(Assets::scaleFromSetWidth);
    return image;
}

void writeOnBoard(Container& sign, const Rect& board, std::string text, HAlign align) {
    const TextFormat format{.font = Key::fontBaronName,
                            .size = 0.8 * QuorvaneTheme::bigFontSize,
                            .color = QuorvaneTheme::INK_COLOR,
                            .hAlign = align};
    // A field 0.7 wide that starts at 0.15 leaves equal margins on both sides. Labels and amounts
    // use the same field and differ in alignment.
    sign.add<TextField>(0.7 * board.width, board.height, std::move(text), format).setX(0.15 * board.width);
}

/// Returns the board's size.
Rect buildSign(Container& sign, const std::vector<AccountantAnim::Line>& lines) {
    const Rect board = sign.addChild(picture(Key::sign_big)).bounds();
    // Inserted at index 0, the supports are drawn behind the board.
    for (const double share : {0.14, 0.8})
        sign.addChildAt(picture(Key::sign_big_support), 0).setPosition(share * board.width, 0.85 * board.height);

    std::string labels;
    std::string amounts;
    for (const auto& line : lines) {
        // Compares addresses, so a line with the same content as the last one still gets its
        // break. Both texts break at the same places, which keeps an amount beside its label.
        const char* lineBreak = &line == &lines.back() ? "" : "\n";
        labels += unicode::toUpper(line.text) + ":" + lineBreak;
        amounts += std::to_string(line.amount) + lineBreak;
    }
    writeOnBoard(sign, board, labels, HAlign::Left);
    writeOnBoard(sign, board, amounts, HAlign::Right);
    return board;
}

} // namespace

AccountantAnim::AccountantAnim(double stageWidth, double stageHeight) : _stageSize{stageWidth, stageHeight} {}

// Defined where Timeline is a complete type, as destroying _timeline requires.
AccountantAnim::~AccountantAnim() = default;

void AccountantAnim::onFirstAddedToStage() {
    Image& accountant = addChild(picture(Key::accountant));
    Image& table = addChild(picture(Key::table));
    Image& bag = addChild(picture(Key::money_bag));

    const double gap = TABLE_TO_BAG_GAP * Assets::gfxScale;
    const double indent = ACCOUNTANT_INDENT * Assets::gfxScale;
    const double margin = wholeHalf(_stageSize.x - (table.width() + gap + bag.width()));
    // The final places are stored because the pictures start elsewhere; coins and sign are
    // positioned by these, not by the moving pictures.
    _tablePlace = {margin, -table.height(), table.width(), table.height()};
    _bagPlace = {_tablePlace.right() + gap, -bag.height(), bag.width(), bag.height()};
    _accountantTop = _tablePlace.y - accountant.height();

    // Table and accountant start beyond the left edge, the bag at the right one. The accountant
    // travels as far as the table, in the same time and with the same easing, so the two move as
    // one.
    table.setPosition(-table.width(), _tablePlace.y);
    accountant.setPosition(table.x() + indent, _accountantTop);
    bag.setPosition(_stageSize.x, _bagPlace.y);

    _timeline = std::make_unique<Timeline>(*this);
    _timeline->tweenAt(0, table, SLIDE_IN_SECONDS).x(margin).easing(ease::backOut);
    _timeline->tweenAt(0, accountant, SLIDE_IN_SECONDS).x(margin + indent).easing(ease::backOut);
    // Lets him sink by 14 % of his height behind the table, which was added after him and so
    // covers him.
    _timeline->tweenAt(0.1, accountant, 3.5).y(_accountantTop + 0.14 * accountant.height()).easing(ease::elasticOut);
    _timeline->tweenAt(0, bag, SLIDE_IN_SECONDS).x(_bagPlace.x).easing(ease::backOut);

    // Comes last, because pay() needs the timeline and the stored places.
    if (_delayedAddCoinCall)
        pay(*_delayedAddCoinCall);
}

void AccountantAnim::addCoinsToUser(int amount, std::vector<Line> lines, double stepSeconds, bool save) {
    // Once a payment has started, further ones are dropped, so the user is credited once per
    // scene.
    if (_startedUp)
        return;
    Payment payment{amount, std::move(lines), stepSeconds, save};
    if (_timeline)
        pay(payment);
    else
        _delayedAddCoinCall = std::move(payment);
}

void AccountantAnim::pay(const Payment& payment) {
    _startedUp = true;
    UserProxy& player = Game::getInstance().userProxy();
    // Credited before the first coin falls, so the amount does not depend on the scene being
    // watched to its end. Without `save` the change is made in memory and not stored here.
    player.currentUser().coins += payment.amount;
    if (payment.save)
        player.save();

    double time = FIRST_COIN_SECONDS;
    // Three coins with a step of 0.5 s fall at 1, 1.2 and 1.4 s; the sign rises at 1.6 s, a tap
    // can close from 4.9 s, and the scene ends by itself at 5.9 s. An amount of zero drops no coin
    // and raises the sign at 1 s.
    for (int count = payment.amount; count > 0; --count) {
        dropCoin(time, payment.stepSeconds, count % 2 == 0);
        time += STEPS_BETWEEN_COINS * payment.stepSeconds;
    }
    raiseSign(time, payment.lines);
    // Returns to normal speed for the last second, however often the player has tapped; from here
    // a tap ends the scene instead of quickening it.
    _timeline->callAt(time + CLOSABLE_AFTER_SECONDS, [this] {
        setGlobalTimeScale(1);
        _endOnTouch = true;
    });
    _timeline->callAt(time + END_AFTER_SECONDS, [this] { endAnim(); });
    _touches = stage().on(TOUCH, *this, [this](const TouchEvent& event) { handleTouch(event); });
}

void AccountantAnim::dropCoin(double time, double stepSeconds, bool swayRightFirst) {
    const double fall = COIN_FALL * Assets::gfxScale;
    const double landing = time + 0.9 * stepSeconds;

    // At index 0 the coin is drawn behind the bag and vanishes into it.
    Image& coin = addChildAt(picture(Key::coin3), 0);
    // Keeps one coin width clear on both sides, for random values from 0 to 1: with a bag of 300
    // and a coin of 40, the offset runs from 40 to 220 and the coin's right edge stays within 260.
    coin.setX(_bagPlace.x + coin.width() + engine::random() * (_bagPlace.width - 3 * coin.width()));
    coin.setY(_bagPlace.y - fall + engine::random() * (_bagPlace.height - coin.width()));
    coin.setAlpha(0);
    _timeline->tweenAt(time, coin, 0.1 * stepSeconds).alpha(1);
    _timeline->tweenAt(time, coin, 0.9 * stepSeconds).y(coin.y() + fall).easing(ease::quadIn);
    // The bag is narrow at the neck and would not hide every coin that has landed.
    _timeline->callAt(landing, [&coin] { coin.dispose(); });

    Image& plusOne = addChild(picture(Key::plusOne));
    plusOne.setPosition(coin.x(), _bagPlace.y - plusOne.height() + PLUS_ONE_OVERLAP * Assets::gfxScale);
    plusOne.setVisible(false);
    _timeline->callAt(landing, [&plusOne] { plusOne.setVisible(true); });
    // coin.y() is read now, before the timeline has moved the coin, so the picture rises to the
    // height from which the coin fell.
    _timeline->tweenAt(landing, plusOne, stepSeconds).y(coin.y()).easing(ease::sineOut);
    // Fading starts half a step after the landing and outlasts the rise by half a step.
    _timeline->tweenAt(time + 1.4 * stepSeconds, plusOne, stepSeconds).alpha(0);

    const double sway = (swayRightFirst ? PLUS_ONE_SWAY : -PLUS_ONE_SWAY) * Assets::gfxScale;
    const double swaySeconds = 0.4 * stepSeconds;
    // Swings to one side of the coin's x and then to the other; the second tween starts where the
    // first ends. The parity of the count makes successive coins start on opposite sides.
    _timeline->tweenAt(landing, plusOne, swaySeconds).x(coin.x() + sway).easing(ease::sineInOut);
    _timeline->tweenAt(landing + swaySeconds, plusOne, swaySeconds).x(coin.x() - sway).easing(ease::sineInOut);
}

void AccountantAnim::raiseSign(double time, const std::vector<Line>& lines) {
    // The sign is taller than the table; cut off at the base line, it seems to come out of the floor.
    auto& aboveFloor = addChildAt(std::make_unique<Container>(), 0);
    aboveFloor.setClipRect(Rect{0, -_stageSize.y, _stageSize.x, _stageSize.y});

    auto& sign = aboveFloor.add<Container>();
    const Rect board = buildSign(sign, lines);
    sign.setPosition(_tablePlace.center().x - board.width / 2, _tablePlace.y);
    // Hidden until its time, because the table that covers it has yet to slide in.
    sign.setVisible(false);
    _timeline->callAt(time, [&sign] { sign.setVisible(true); });
    // The top ends 0.65 board heights above the accountant's first position, so the lower 35 % of
    // the board reaches behind him.
    _timeline->tweenAt(time, sign, 1).y(_accountantTop - 0.65 * board.height).easing(ease::backOut);
}

void AccountantAnim::handleTouch(const TouchEvent& event) {
    // Counts the lifting of a finger, so one tap acts once and not again for its other phases.
    if (std::ranges::find(event.touches, TouchPhase::Ended, &Touch::phase) == event.touches.end())
        return;
    if (_endOnTouch)
        endAnim();
    else
        setGlobalTimeScale(std::min((globalTimeScale() + 1) * TAP_SPEED_UP, TOP_SPEED));
}

void AccountantAnim::endAnim() {
    // A tap and the timeline's last call both lead here. Cancelling both first keeps the end event
    // from being sent twice, and dispatching last leaves nothing to do after the listeners have
    // run.
    _touches.cancel();
    _timeline->kill();
    setGlobalTimeScale(1);
    dispatch(EVENT_ANIM_ENDED);
}

void AccountantAnim::onDispose() {
    // Covers a scene removed before its end; the scale is global, and the rest of the game would
    // stay quickened. Without a payment this object has not changed it.
    if (_startedUp)
        setGlobalTimeScale(1);
}

} // namespace quorvane

/*
 * Builds the main menu around a brain picture, with three figures, the title and bubble buttons
 * that lead to the other screens. The pictures are placed first, and the figures aim at the place
 * where the brain will rest. Every button goes through addEntry(), which gives it its place, its
 * guarded action and, on the first title screen of the run, its entrance. A touch listener on the
 * whole screen counts taps in the corner and can start a demonstration round with fixed questions.
 */
#include "scene/TitleScene.h"

#include "core/Assets.h"
#include "core/LocalKey.h"
#include "db/data/QuestionData.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Unicode.h"
#include "game/GameProgress.h"
#include "nat/INative.h"
#include "part/BubbleButton.h"
#include "scene/AboutScene.h"
#include "scene/ChallangesScene.h"
#include "scene/CoinsScene.h"
#include "scene/CreateGameScene.h"
#include "scene/GameScene.h"
#include "scene/ProfileScene.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

// The two SHARE values are parts of the stage height; the title, spacing and size values below are
// design units, scaled by gfxScale.
constexpr double BRAIN_TOP_SHARE = 0.35;
constexpr double GERMAN_BRAIN_DROP_SHARE = 0.05;
constexpr double FIGURE_SECONDS = 1;
constexpr double TITLE_TOP = 75;
constexpr double TITLE_SHIFT = 40;
constexpr double SMALL_ENTRY_SPACING = 300;
constexpr Point PLAY_SIZE{600, 375};
constexpr Point MAIN_ENTRY_SIZE{430, 256};
constexpr Point SMALL_ENTRY_SIZE{135, 105};

// Several font sizes, the title's place and the brain's height depend on this.
bool isGerman() {
    return *Game::LANG == Ct_LanguageVO::GERMAN;
}

std::unique_ptr<BubbleButton> textBubble(Point size, const std::string& label, double fontSize) {
    auto button = std::make_unique<BubbleButton>(size.x * Assets::gfxScale, size.y * Assets::gfxScale, label);
    // Drops the fraction: a size of 45.5 becomes 45.
    button->fontSize = std::trunc(fontSize);
    return button;
}

std::unique_ptr<BubbleButton> iconBubble(const char* icon) {
    return std::make_unique<BubbleButton>(SMALL_ENTRY_SIZE.x * Assets::gfxScale, SMALL_ENTRY_SIZE.y * Assets::gfxScale,
                                          "", icon);
}

} // namespace

void TitleScene::initScene() {
    // The figures need the brain's resting place, so the brain is added first.
    addFigures(addBrain());
    addTitle();
    addMainEntries();
    addSmallEntries();
    // Must follow the entries: addEntry() takes a count of 0 as the sign of the first title
    // screen, and raising it earlier would cancel the entrance.
    ++createNum;

    setBackHandler([this] { game.nativeInterface().exitApp(); });
    on(TOUCH, *this, [this](const TouchEvent& event) { countCornerTap(event); });
}

Rect TitleScene::addBrain() {
    auto& brain = add<Image>(game.assets().getTexure(Key::loadingBrain));
    brain.scaleToWidth(game.assets().bigBrainWidth());
    brain.setPosition((stageWidth - brain.width()) / 2, BRAIN_TOP_SHARE * stageHeight);

    // Holds the place at the end of the movement, not the current one. On a stage 1000 high the
    // brain starts at 350 and in German sinks to 400, and the figures are lined up with 400.
    Rect place = brain.bounds();
    if (isGerman()) {
        place.y += GERMAN_BRAIN_DROP_SHARE * stageHeight;
        tween(brain, 0.2).y(place.y);
    }
    return place;
}

void TitleScene::addFigures(const Rect& brain) {
    // Starts with its centre on the left edge, already at its final height, and only moves
    // sideways. With the brain at x 100 and 400 wide it stops at 188.
    DisplayObject& left = addFigure(0.855, -0.261, {0, brain.y + 0.081 * brain.height});
    tween(left, FIGURE_SECONDS).x(brain.x + 0.22 * brain.width).easing(ease::backOut);

    DisplayObject& middle = addFigure(1, 0, {stageWidth / 2, stageHeight});
    // Set again now that the scaled height is known: half of it below the lower edge puts the
    // figure just out of sight until its delay is over.
    middle.setY(stageHeight + middle.height() / 2);
    tween(middle, FIGURE_SECONDS).y(brain.y + 0.037 * brain.height).easing(ease::backOut).delay(0.3);

    DisplayObject& right = addFigure(0.79, 0.401, {stageWidth, brain.y + 0.15 * brain.height});
    // Its centre starts on the right edge, where half of it would show at once. It is therefore
    // transparent at first and fades in between 0.1 and 0.4 seconds while it moves.
    right.setAlpha(0);
    tween(right, FIGURE_SECONDS).x(brain.x + 0.77 * brain.width).easing(ease::backOut);
    tween(right, 0.3).alpha(1).delay(0.1);
}

DisplayObject& TitleScene::addFigure(double scale, double rotation, Point start) {
    Image& figure = addChild(game.assets().makeImage(Key::mascot_basic));
    // With the pivot in the middle, positions mean the figure's centre, and scaling and turning
    // leave that point in place.
    figure.centerPivot();
    figure.setScale(scale * scaleFromSet);
    figure.setRotation(rotation);
    figure.setPosition(start);
    return figure;
}

void TitleScene::addTitle() {
    Image& title = addChild(game.assets().makeImage(Key::title));
    // The title is decoration and should not take touches meant for what lies beneath it.
    title.setTouchable(false);
    // Starts above the upper edge and falls into place after a second. The title is centred in
    // German and moved to the right by 40 design units otherwise.
    title.setPosition((stageWidth - title.width()) / 2 + (isGerman() ? 0 : TITLE_SHIFT * gfxScale), -0.3 * stageHeight);
    tween(title, 3).y(TITLE_TOP * gfxScale).easing(ease::elasticOut).delay(1);
}

void TitleScene::addMainEntries() {
    addEntry(
        textBubble(PLAY_SIZE, Game::text(LocalKey::NEW_GAME), (isGerman() ? 0.92 : 1) * QuorvaneTheme::bigFontSize),
        {.x = stageWidth / 2, .fromY = 1, .toY = 0.55, .seconds = 0.7, .delay = 0},
        [this] { game.show<CreateGameScene>(); });

    // Both side entries share size, height and timing and differ only in label, column and action;
    // they start a quarter of a second after the play button.
    const auto addSideEntry = [this](const char* label, double x, std::function<void()> action) {
        const double fontSize = (isGerman() ? 1 : 1.08) * QuorvaneTheme::mediumFontSize;
        addEntry(textBubble(MAIN_ENTRY_SIZE, unicode::toUpper(Game::text(label)), fontSize),
                 {.x = x, .fromY = 1.2, .toY = 0.75, .seconds = 0.8, .delay = 0.25}, std::move(action));
    };
    addSideEntry(LocalKey::CHALLANGES, stageWidth / 4, [this] { game.show<ChallangesScene>(); });
    addSideEntry(LocalKey::PROFILE_TITLE, 3 * stageWidth / 4, [this] { game.show<ProfileScene>(); });
}

void TitleScene::addSmallEntries() {
    const auto entrance = [this](int column, double delay) {
        // Columns count from the centre: on a stage 1080 wide with a gfxScale of 1, columns -1, 0
        // and 1 lie at 240, 540 and 840.
        const double x = stageWidth / 2 + column * SMALL_ENTRY_SPACING * gfxScale;
        return Entrance{.x = x, .fromY = 1.2, .toY = 0.92, .seconds = 1.2, .delay = delay};
    };
    addEntry(textBubble(SMALL_ENTRY_SIZE, "?", 1.3 * QuorvaneTheme::mediumFontSize), entrance(0, 0.3),
             [this] { game.show<AboutScene>(); });
    addEntry(iconBubble(Key::fb_small2), entrance(1, 0.5),
             [] { runtime().device().openUrl(Game::cfg("facebookPageURL")); });
    addEntry(iconBubble(Key::money_bag_icon), entrance(-1, 0.8), [this] { game.show<CoinsScene>(); });
}

void TitleScene::addEntry(std::unique_ptr<BubbleButton> button, const Entrance& entrance,
                          std::function<void()> action) {
    // True only while no title screen has been completed in this run, since initScene() raises the
    // count after its last entry.
    const bool slides = createNum == 0;
    // Without an entrance the button stands at its final height from the start. On a stage 1000
    // high the play button is put at 550, or at 1000 if it is to slide.
    button->setPosition(entrance.x, (slides ? entrance.fromY : entrance.toY) * stageHeight);
    button->on(TRIGGERED, *this, [this, action = std::move(action)] {
        // Checked at the moment of the tap, so that a second tap during a transition does not open
        // another screen.
        if (!game.isInTransition())
            action();
    });
    BubbleButton& entry = addChild(std::move(button));
    if (!slides)
        return;
    // Stays hidden through its delay and is shown when the movement starts.
    entry.setVisible(false);
    // The movement drives baseY rather than y, from the button's present value to its final
    // height.
    tween(entry, entrance.seconds)
        .value(entry.baseY, entrance.toY * stageHeight)
        .easing(ease::sineOut)
        .delay(entrance.delay)
        .onStart([&entry] { entry.setVisible(true); });
}

void TitleScene::countCornerTap(const TouchEvent& event) {
    const Touch* tap = event.touchOn(*this, TouchPhase::Ended);
    // Every finished tap is counted, also those outside the corner, which are passed as false. On
    // a stage of 1000 by 2000 the corner is the area with x above 900 and y below 160. Touches
    // that have not ended are not passed on at all.
    if (tap && _backdoorcnt.count(tap->position.x > 0.9 * stageWidth && tap->position.y < 0.08 * stageHeight))
        startDemonstration();
}

void TitleScene::startDemonstration() {
    // The round is put together here from built-in questions, in the order 1, 2, 3, 5, 4, 6,
    // without asking the database.
    GameProgress progress;
    progress.gamePackage.questions = {QuestionData::questionvo1, QuestionData::questionvo2, QuestionData::questionvo3,
                                      QuestionData::questionvo5, QuestionData::questionvo4, QuestionData::questionvo6};
    progress.gamePackage.helpId = CtMiniGame::CATCH_BRAIN.ct_mini_game_id;
    // The game screen must be shown before startGame() is called on it. The progress is moved into
    // the call and must not be used here afterwards.
    game.show<GameScene>().startGame(std::move(progress));
}

} // namespace quorvane

/*
 * Drives the engine's controls without a game: the tests hang objects under root, send touches and
 * keys through screen and let time pass with run(). They cover hit testing, touch targets,
 * scrolling, buttons, screen changes and the back key. Text editing is tested on a bare
 * TextEditor, which needs no stage.
 */
#include "engine/controls/ButtonBase.h"
#include "engine/controls/List.h"
#include "engine/controls/ScreenNavigator.h"
#include "engine/controls/TextEditor.h"
#include "tests/engine/StageTest.h"

#include <numbers>
#include <numeric>

namespace engine {
namespace {

using Controls = StageTest;

TEST_F(Controls, BoundsAndHitsFollowPivotRotationMirroringAndClipping) {
    auto& group = root.add<Container>();
    auto& box = group.add<Quad>(200, 100);
    box.centerPivot();
    box.setScaleX(-2);
    box.setRotation(std::numbers::pi / 2);
    group.setPosition(500, 500);

    // Scaled and turned, the box is 100 wide and 400 high around (500, 500), so it covers x 450 to
    // 550 and y 300 to 700. The point (500, 690) hits it and (560, 500) misses, which yields the
    // stage itself rather than null.
    EXPECT_NEAR(group.width(), 100, 1e-9);
    EXPECT_NEAR(box.stageBounds().y, 300, 1e-9);
    EXPECT_EQ(screen.hitTest({500, 690}), &box);
    EXPECT_EQ(screen.hitTest({560, 500}), &screen);
    // The clip is in the group's own coordinates and leaves y 450 to 550 on the stage, which shuts
    // out 690.
    group.setClipRect(Rect{-50, -50, 100, 100});
    EXPECT_EQ(screen.hitTest({500, 690}), &screen);
}

TEST_F(Controls, EachFingerKeepsTheTargetItBeganOn) {
    auto& left = root.add<Quad>(100, 100);
    auto& right = root.add<Quad>(100, 100);
    right.setX(100);
    std::vector<std::pair<int, std::size_t>> endedOnLeft;
    left.on(DisplayObject::TOUCH, left, [&](const TouchEvent& event) {
        if (const Touch* touch = event.touchOn(left, TouchPhase::Ended))
            endedOnLeft.emplace_back(touch->id, event.touches.size());
    });
    screen.press(1, {50, 50});
    screen.press(2, {150, 50});
    screen.release(1, {150, 50});
    screen.release(2, {50, 50});
    // Finger 1 ends on left though it was lifted over right, and its event carries both touches.
    // Finger 2 belongs to right throughout.
    EXPECT_EQ(endedOnLeft, (decltype(endedOnLeft){{1, 2}}));
}

TEST_F(Controls, ADragThatScrollsIsNoTapAndAThrowComesToRestInsideTheList) {
    auto& list = root.add<List<int>>(500, 500, [](int) { return std::make_unique<Quad>(500, 100); });
    std::vector<int> items(12);
    std::iota(items.begin(), items.end(), 0);
    list.setItems(items);
    std::vector<int> tapped;
    list.on(List<int>::ITEM_TRIGGERED, list, [&](int item) { tapped.push_back(item); });

    // Three pixels still count as a tap, on item 1. The long drag scrolls and taps nothing.
    drag({50, 150}, {50, 147});
    drag({50, 450}, {50, 100}, 5);
    const double released = list.scrollPosition();
    run(4);
    EXPECT_LT(released, 350);
    // Twelve items of 100 in a list 500 high can scroll by 700 at most. A tap at 450 then hits 700
    // + 450 = 1150, which is item 11.
    EXPECT_EQ(list.scrollPosition(), 700);
    tap({50, 450});
    screen.scroll({50, 50}, 100);
    EXPECT_EQ(list.scrollPosition(), 0);
    EXPECT_EQ(tapped, (std::vector{1, 11}));
}

class PlainButton : public ButtonBase {
public:
    PlainButton() : ButtonBase(100, 100) {}

protected:
    void refresh() override {}
};

TEST_F(Controls, AButtonThatMovesUnderAStillFingerIsTapped) {
    // The button slides 60 up, as a dialog's does while it comes in, between the press at its lower edge and the
    // release.
    struct Case {
        Point release;
        int taps;
    };
    // The button covers y 0 to 100 at the press and -60 to 40 at the release. A release at 90 fits
    // the old place and 20 fits both; 140 and x 150 fit neither.
    for (const auto& [release, taps] : {Case{{50, 90}, 1}, Case{{50, 20}, 1}, Case{{50, 140}, 0}, Case{{150, 90}, 0}}) {
        auto& button = root.add<PlainButton>();
        int heard = 0;
        button.on(DisplayObject::TRIGGERED, button, [&] { ++heard; });
        screen.press(0, {50, 90});
        button.setY(-60);
        screen.move(0, release);
        screen.release(0, release);
        EXPECT_EQ(heard, taps) << release.x << ", " << release.y;
        button.dispose();
    }
}

TEST_F(Controls, ALeftScreenIsDeadAtOnceAndSlidesBackTheWayItCame) {
    auto& navigator = root.add<ScreenNavigator>();
    for (const char* name : {"A", "B"})
        navigator.addScreen(name, [] { return std::make_unique<Screen>(); });
    const Ref<Screen> first = navigator.showScreen("A");
    // B enters from the right edge of the 1080 wide stage, and the reference to A is empty before
    // any frame has run. Going back in mid-slide brings a new A in from the left.
    EXPECT_EQ(navigator.showScreen("B").x(), 1080);
    EXPECT_FALSE(first);
    EXPECT_TRUE(navigator.isInTransition());
    EXPECT_EQ(navigator.showScreen("A").x(), -1080);
    run(1);
    EXPECT_EQ(navigator.numChildren(), 1);
    EXPECT_EQ(navigator.activeScreen()->x(), 0);
}

TEST_F(Controls, TheBackKeyGoesToTheLatestClaimAndAUsedEscapeToNobody) {
    auto& navigator = root.add<ScreenNavigator>();
    navigator.addScreen("A", std::make_unique<Screen>());
    Screen& page = navigator.showScreen("A");
    std::string heard;
    page.setBackButtonHandlerCallback({page, [&] { heard += "screen "; }});
    Subscription lower = page.claimBackKey({page, [&] { heard += "lower "; }});
    Subscription upper = page.claimBackKey({page, [&] { heard += "upper "; }});

    // Dropping the older claim must leave the newer one in force.
    lower.cancel();
    screen.pressKey(KeyCode::Back);
    upper.cancel();
    // Marks the first Escape as used, so it reaches no handler. The second one falls through to
    // the screen's own.
    screen.once(Stage::KEY_DOWN, page, [](const KeyEvent& event) { event.used = true; });
    screen.pressKey(KeyCode::Escape);
    screen.pressKey(KeyCode::Escape);
    EXPECT_EQ(heard, "upper screen ");
}

TEST(TextEditing, CountsCharactersAndReplacesTheSelection) {
    TextEditor editor;
    editor.maxChars = 10;
    // The limit counts characters, not bytes: nine letters and one space for the line break make
    // ten, and the rest is dropped.
    editor.insert("Žluťoučký\r\nkůň");
    EXPECT_EQ(editor.text(), "Žluťoučký ");
    editor.erase(-1);
    editor.moveCaret(0, false);
    editor.moveCaret(4, true);
    EXPECT_EQ(editor.selectedText(), "Žluť");
    // Five characters remain beside the selection, so just the first five of the new text fit.
    editor.insert("Černočerný");
    EXPECT_EQ(editor.text(), "Černooučký");
}

} // namespace
} // namespace engine

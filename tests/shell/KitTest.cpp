/*
 * Exercises the game's dialogs, hints, toasts and buttons with real touches and keys on a
 * simulated stage. The fixture starts the game, moves it past the login and then shows an empty
 * scene, so that whatever stands on the stage afterwards was put there by the test. Each test adds
 * its parts, lets the clock run until their animations are over and then looks at events,
 * positions or children. Uncaught errors are counted by the clock and compared when the test ends.
 */
#include "QuorvaneAndroid.h"
#include "core/Assets.h"
#include "core/ConfigProxy.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "engine/display/SlicedImage.h"
#include "engine/text/TextField.h"
#include "part/BubbleButton.h"
#include "part/SButton.h"
#include "part/announcement/SmallInfoAnnouncement.h"
#include "part/dialog/YesNoDialog.h"
#include "part/help/HelpHint.h"
#include "scene/Scene.h"
#include "tests/engine/StageTest.h"
#include "theme/QuorvaneTheme.h"

#include <pugixml.hpp>

using namespace engine;

namespace quorvane {
namespace {

/// The first object of a kind below a container, depth first.
template <typename T>
T* firstBelow(DisplayObject& object) {
    if (Container* container = object.asContainer())
        for (DisplayObject* child : container->children()) {
            // The child itself is tried before anything below it. The result is null when nothing
            // matches, and it stays owned by its container.
            if (auto* found = dynamic_cast<T*>(child))
                return found;
            if (T* found = firstBelow<T>(*child))
                return found;
        }
    return nullptr;
}

// Counts the back presses that get through to the scene, which shows whether a dialog has kept the
// key or given it back.
struct BlankScene final : Scene {
    static constexpr const char* NAME = "BlankScene";
    static constexpr int ID = 99;

    void initScene() override {
        setBackHandler([this] { ++backPresses; });
    }

    int backPresses = 0;
};

/// The real game, started as far as the title menu and then shown a screen with nothing on it.
class UiKit : public StageTest {
protected:
    explicit UiKit(int width = 1080, int height = 1920) : StageTest(width, height) {}

    void SetUp() override {
        // Waits at most 600 frames, which is 10 s of stage time, for the login to appear.
        for (int frame = 0; frame < 600 && game.activeScreenName() != "LoginScene"; ++frame)
            run(1.0 / 60);
        game.showScreen("LoadingScene");
        run(3);
        scene = &game.show<BlankScene>();
        run(1);
    }

    void TearDown() override { EXPECT_EQ(clock.uncaughtErrorCount(), expectedErrors); }

    // Must stay above game: members are initialised in this order, and the instance is fetched
    // only after the app has been built.
    QuorvaneAndroid app{screen, {.serverUrl = "http://127.0.0.1:1", .configOverrides = {{"timeOutSec", "5"}}}};
    Game& game = Game::getInstance();
    BlankScene* scene = nullptr;
    int expectedErrors = 0;
};

TEST_F(UiKit, ConfigurationTextsAndOneTimeFlags) {
    EXPECT_EQ(game.config().getNumber("timeOutSec"), 5);
    EXPECT_EQ(Game::cfg("numGamesBetweenAds"), "3");
    // An unknown setting throws, whereas an unknown text only comes back marked, so a missing
    // translation does not stop the game.
    EXPECT_THROW(Game::cfg("nonsense"), std::runtime_error);
    EXPECT_EQ(Game::text(LocalKey::PLEASE_WAIT), "Čekejte prosím");
    EXPECT_EQ(Game::text("nonsense"), "!#nonsense");

    // With true the flag is only looked at; the second call uses it up and the third finds it
    // gone.
    EXPECT_TRUE(game.once<BlankScene>(2, true));
    EXPECT_TRUE(game.once<BlankScene>(2));
    EXPECT_FALSE(game.once<BlankScene>(2));
    EXPECT_NE(readFile(folder / "QuorvanePrefs.json")->find("Bl99n2"), std::string::npos);
}

TEST_F(UiKit, AQuestionIgnoresItsVeilAnswersOnceAndGivesTheBackKeyBack) {
    auto& dialog = scene->showDialog<YesNoDialog>(450, "Really?", game.assets());
    std::string answers;
    dialog.on(YesNoDialog::EVENT_YES, *scene, [&] { answers += "yes "; });
    dialog.on(YesNoDialog::EVENT_NO, *scene, [&] { answers += "no "; });
    run(1);
    // Taken while the dialog is at rest, because the tap on it comes when the dialog is already
    // closing.
    const Point tick = dialog.childAt(2).stageBounds().center();
    tap({10, 10});
    // This press answers "no". The tap after it must not add a "yes", and the second press must
    // already reach the scene although the dialog is still fading.
    screen.pressKey(KeyCode::Back);
    tap(tick);
    screen.pressKey(KeyCode::Back);
    run(0.25);

    EXPECT_EQ(answers, "no ");
    EXPECT_EQ(scene->backPresses, 1);
    EXPECT_EQ(scene->numChildren(), 0);
}

TEST_F(UiKit, AnErrorWordsABrokenConnectionAndClosesSilentlyOnItsVeil) {
    ErrorDialog& dialog = scene->showError("Error 7: Stream Error at /packs");
    EXPECT_EQ(dialog.text(), Game::text(LocalKey::SERVER_CONNECTION_FAILED));
    // A tap on the veil closes the dialog without this event, so hearing it is a failure.
    dialog.on(ErrorDialog::COMPLETE, *scene, [] { ADD_FAILURE() << "completed"; });
    run(1);
    EXPECT_EQ(dialog.y(), 735);
    tap({10, 10});
    run(0.25);
    EXPECT_EQ(scene->numChildren(), 0);
}

TEST_F(UiKit, TheWaitIndicatorCanComeBackWhileTheOldOneFades) {
    scene->showWait();
    // Showing it twice must not call for clearing it twice.
    scene->showWait();
    scene->clearWait();
    scene->showWait();
    run(1);
    // An old indicator that had not gone, or a second new one, would raise this count.
    EXPECT_EQ(scene->numChildren(), 2);
    scene->clearWait();
    run(0.25);
    EXPECT_FALSE(scene->isWaiting());
}

TEST_F(UiKit, OnlyTheFirstThreeUncaughtErrorsAreShown) {
    // All four errors are counted and checked in TearDown(), though only three dialogs may appear.
    expectedErrors = 4;
    for (int i = 0; i < expectedErrors; ++i)
        delayedCall(game, 0, [] { throw std::runtime_error("broken"); });
    run(1);
    EXPECT_EQ(std::ranges::count_if(root.children(), [](auto* child) { return dynamic_cast<ErrorDialog*>(child); }), 3);
}

TEST_F(UiKit, ToastsStackAndFreeTheirRoom) {
    // A Ref turns null when its object is destroyed, which is how the test sees below that both
    // toasts are gone.
    const Ref<Announcement> first = root.add<SmallInfoAnnouncement>("one");
    const Ref<Announcement> second = root.add<SmallInfoAnnouncement>("two");
    run(1.5);
    EXPECT_EQ(second->y(), first->height());
    run(2.25);
    EXPECT_FALSE(first || second);
    const Ref<Announcement> third = root.add<SmallInfoAnnouncement>("three");
    run(1.5);
    // The third toast stands at the top again, so the room of the first two has been given back.
    EXPECT_EQ(third->y(), 0);
}

TEST_F(UiKit, AHintLetsTouchesThroughItsHoleOnly) {
    auto bubble = std::make_unique<BubbleButton>(300, 200, "Play");
    // The button is placed by its centre: at (500, 300) it covers x from 350 to 650 and y from 200
    // to 400.
    bubble->setPosition(500, 300);
    std::string heard;
    scene->addChild(std::move(bubble)).on(BubbleButton::TRIGGERED, *scene, [&] { heard += "button "; });
    // The hole spans x from 350 to 500, the left half of the button. The tap at 450 therefore
    // reaches the button, while the one at 550 hits the hint, which then disappears.
    HelpHint::showHint(*scene, "Tap here", {350, 200, 150, 200}).on(HelpHint::HINT_OVER, *scene, [&] {
        heard += "hint ";
        HelpHint::disappearCurrent();
    });
    run(1);
    tap({450, 300});
    tap({550, 300});
    run(0.5);
    // The finger is let go far below the button, so this must not trigger it; the plain tap after
    // it does, now that the hint is gone.
    drag({550, 300}, {550, 900});
    tap({550, 300});
    EXPECT_EQ(heard, "button hint button ");
}

TEST_F(UiKit, AHintsTextFillsItsBubbleFromTopToBottom) {
    // One text far shorter than a line and one of 121 characters without a space, to try both ends
    // of the sizing.
    for (const std::string& text : {std::string("Tap here"), std::string(121, 'x')}) {
        SCOPED_TRACE(text.size());
        HelpHint& hint = HelpHint::showHint(*scene, text);
        run(1);
        const Rect bubble = firstBelow<SlicedImage>(hint)->stageBounds();
        const Rect field = firstBelow<TextField>(hint)->stageBounds();
        EXPECT_EQ(field.y, bubble.y);
        EXPECT_EQ(field.height, bubble.height);
        EXPECT_EQ(field.center().x, bubble.center().x);
        // Removed before the next text, so that the search for the first bubble starts from a
        // stage without the old hint.
        hint.destroy();
    }
}

struct HintText {
    std::string edition;
    std::string key;
    std::string text;
};

/// The tutorial hints of every edition.
std::vector<HintText> allHintTexts() {
    std::vector<HintText> hints;
    for (const std::string edition : {"cs_CZ", "de_DE", "pl"}) {
        pugi::xml_document file;
        const auto path = installedFilesDir("quorvane") / ("assets/localization_" + edition + ".xml");
        EXPECT_TRUE(file.load_file(path.c_str())) << path;
        for (const pugi::xml_node text : file.child("Localization").children("text"))
            if (const std::string key = text.attribute("key").value();
                key.starts_with("hint") || key.starts_with("correctorHint"))
                hints.push_back({edition, key, text.text().get()});
    }
    return hints;
}

/// A stage of each density class, and the default window.
class HintsAtSize : public UiKit, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    HintsAtSize() : UiKit(GetParam().first, GetParam().second) {}
};

TEST_P(HintsAtSize, KeepTheirTextAStrokeClearOfTheBubblesOutline) {
    // The bubble's outline is 5 of its picture's 100 pixels, and its corners are drawn at the picture's size.
    const double stroke = 0.05 * game.assets().getTextureFromAtlas(Key::matchsame_skin9).width();
    const std::vector<HintText> hints = allHintTexts();
    // Guards the loop below against passing with too few texts: 17 hints in each of three
    // editions. A new hint has to raise this number.
    ASSERT_EQ(hints.size(), 3 * 17u);
    for (const auto& [edition, key, text] : hints) {
        SCOPED_TRACE(edition + " " + key);
        HelpHint& hint = HelpHint::showHint(*scene, text);
        run(1);
        // Two strokes inwards from the edge: one is the outline itself, the other the gap the text
        // has to keep from it.
        const Rect clear = firstBelow<SlicedImage>(hint)->stageBounds().inflated(-2 * stroke);
        const TextField& field = *firstBelow<TextField>(hint);
        const Rect place = field.stageBounds();
        const Rect lines = field.textBounds();
        // The text's bounds are relative to its field, so the field's place on the stage is added
        // before comparing.
        const Rect drawn{place.x + lines.x, place.y + lines.y, lines.width, lines.height};
        EXPECT_GE(drawn.x, clear.x);
        EXPECT_LE(drawn.right(), clear.right());
        EXPECT_GE(drawn.y, clear.y);
        EXPECT_LE(drawn.bottom(), clear.bottom());
        EXPECT_FALSE(field.isClipped());
        hint.destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(, HintsAtSize,
                         testing::Values(std::pair{320, 480}, std::pair{480, 800}, std::pair{540, 960},
                                         std::pair{720, 1280}, std::pair{1080, 1920}),
                         [](const auto& test) {
                             // Turns the pair 320 and 480 into the test name "320x480".
                             return std::to_string(test.param.first) + "x" + std::to_string(test.param.second);
                         });

TEST_F(UiKit, ALongLabelStaysInsideItsEllipse) {
    auto made = std::make_unique<BubbleButton>(470, 290, "Zgłoszone błędy");
    made->fontSize = QuorvaneTheme::mediumFontSize;
    BubbleButton& bubble = scene->addChild(std::move(made));
    const TextField& label = *firstBelow<TextField>(bubble);
    const Rect field = label.bounds();
    const Rect text = label.textBounds();
    // The corners of the lines' box, in halves of the ellipse inside the bubble's outline.
    const double outline = std::trunc(5 * bubble.w / 569 + 1.2);
    // The bubble's origin is its centre, so the left edge counts as a negative distance. The
    // larger of the two sides is taken, which covers a text that is off centre.
    const double across = std::max(-(field.x + text.x), field.x + text.right()) / (bubble.w / 2 - outline);
    const double down = std::max(-(field.y + text.y), field.y + text.bottom()) / (bubble.h / 2 - outline);
    // A corner lies within the ellipse when its squared shares add up to at most 1: 0.8 across and
    // 0.6 down would just touch it.
    EXPECT_LE(across * across + down * down, 1) << across << " " << down;
}

} // namespace
} // namespace quorvane

/*
 * Drives a stage through the pilot's protocol of JSON lines and checks both the answers and what
 * the requests did to the stage. Each request goes through ask(), which parses the answer and
 * throws if it is not JSON. The fixture's screen name and transition flag stand for the game's
 * state: the tests change them, and the pilot reads them through callbacks.
 */
#include "engine/controls/TextInput.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/runtime/Files.h"
#include "engine/text/TextField.h"
#include "tests/render/Studio.h"
#include "tools/pilot/Pilot.h"

#include <nlohmann/json.hpp>

using namespace engine;
using nlohmann::json;

class PilotProtocol : public Studio {
protected:
    json ask(const std::string& line) { return json::parse(driver.answerLine(line)); }

    std::string screen = "First";
    bool inTransition = false;
    // The callbacks read the two fields above at each call, so a test may change them at any time.
    // The shot size is twice the stage's, which keeps the two from being confused.
    pilot::Pilot driver{stage, {[this] { return screen; }, [this] { return inTransition; }, [] { return json(); }}, {2 * SIDE, 2 * SIDE}, 1};
};

TEST_F(PilotProtocol, ABadRequestIsAnsweredWithAnErrorAndChangesNothing) {
    for (const char* line : {"", "{", "[]", "\xFF", R"({"do":7})", R"({"do":"fly"})", R"({"do":"wait"})", R"({"do":"wait","seconds":-1})",
             R"({"do":"wait","seconds":1e300})", R"({"do":"tap","x":"1","y":1})", R"({"do":"tap","x":-5,"y":1})",
             R"({"do":"tap","x":1,"y":1,"finger":1e99})", R"({"do":"move","x":1,"y":1})", R"({"do":"release","x":1,"y":1})",
             R"({"do":"key","name":"F13"})", R"({"do":"type","text":"nobody listens"})", R"({"do":"until"})",
             R"({"do":"shot","file":"/proc/none/a.png"})", R"({"do":"monkey","events":-1})"}) {
        const json answer = ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer.value("error", ""), "") << line;
    }
    // Time still at zero shows that no refused request, such as a wait of -1 or 1e300 seconds, let
    // the game run. The valid wait after it shows that the pilot still works.
    EXPECT_EQ(runtime.time(), 0);
    EXPECT_EQ(ask(R"({"do":"wait","seconds":1.5})"), json({{"ok", true}}));
    EXPECT_NEAR(runtime.time(), 1.5, 1e-9);
}

TEST_F(PilotProtocol, LookListsWhatIsVisibleOnBothLayers) {
    stage.nativeLayer().add<TextField>(10, 10, "Far too long for its field", TextFormat{"sans", 20});
    auto& group = stage.content().add<Container>();
    group.setPosition(10, 20);
    group.setAlpha(0.5);
    group.setName("group");
    group.setClipRect(Rect{0, 0, 30, 100});
    auto& image = group.add<Image>(Texture::fromBitmap(Bitmap(20, 10), "coin.png"));
    image.setScale(2);
    image.setAlpha(0.5);
    group.add<Quad>(5, 5).setVisible(false);

    const json answer = ask(R"({"do":"look"})");
    EXPECT_EQ(answer["stage"], json({SIDE, SIDE}));
    // The image is 20 x 10 at scale 2, so its box is 40 x 20, of which the group's clip shows a
    // width of 30. Its alpha is the product 0.5 * 0.5. The invisible quad is missing, and the
    // native layer comes last although it was filled first.
    EXPECT_EQ(answer["nodes"], R"([
        {"path": "Container", "box": [10, 20, 30, 20], "alpha": 0.5, "name": "group"},
        {"path": "Container/Image", "box": [10, 20, 40, 20], "shown": [10, 20, 30, 20], "alpha": 0.25, "texture": "coin.png"},
        {"path": "NativeLayer/TextField", "box": [0, 0, 10, 10], "alpha": 1, "text": "Far too long for its field", "clipped": true}
    ])"_json);
}

TEST_F(PilotProtocol, UntilWaitsForTheScreenAndItsTransitionOrFails) {
    runtime.delayedCall(stage, 1, [this] {
        screen = "Second";
        inTransition = true;
    });
    runtime.delayedCall(stage, 2, [this] { inTransition = false; });
    // The screen is right from second 1, but its transition lasts until 2, so a limit of 1.5
    // fails. The next request must return as soon as the transition ends, not after its 30
    // seconds.
    EXPECT_EQ(ask(R"({"do":"until","screen":"Second","seconds":1.5})")["ok"], false);
    EXPECT_EQ(ask(R"({"do":"until","screen":"Second","seconds":30})")["ok"], true);
    EXPECT_NEAR(runtime.time(), 2, 0.02);
}

TEST_F(PilotProtocol, TapsAndKeysReachTheInputAndTheShotHasTheAskedSize) {
    const auto& input = stage.content().add<TextInput>(100, 30, TextInputStyle{{"sans", 20}});
    ask(R"({"do":"tap","x":50,"y":15})");
    ask(R"({"do":"type","text":"kůň"})");
    ask(R"({"do":"key","name":"backspace"})");
    // The last two letters take two bytes each in UTF-8, so backspace has to remove a whole
    // character, not a byte.
    EXPECT_EQ(input.text(), "ků");

    const auto file = folder.path() / "shot.png";
    driver.answer({{"do", "shot"}, {"file", file}});
    EXPECT_EQ(Bitmap::decode(readFile(file).value()).value().width, 2 * SIDE);
}

TEST_F(PilotProtocol, ThePlayerCanEndTheGameButTheMonkeyCannot) {
    int backPresses = 0;
    stage.on(Stage::BACK, stage, [&] {
        ++backPresses;
        runtime.requestExit();
    });
    EXPECT_EQ(ask(R"({"do":"monkey","events":500})"), json({{"ok", true}}));
    // Without at least one back press among the 500 events, the next check would prove nothing: it
    // is the listener's requestExit() that must not end the game here.
    EXPECT_GT(backPresses, 0);
    EXPECT_FALSE(driver.hasGameEnded());
    EXPECT_EQ(ask(R"({"do":"key","name":"back"})")["ended"], true);
}

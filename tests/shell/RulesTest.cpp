/*
 * Checks small rules that need no store: screen scaling and asset folders, saved settings,
 * alignment, week numbers, object printing and the word filter. Most tests are tables of inputs
 * and expected results computed without an engine. The settings and alignment tests use the
 * StageTest fixture, because they work with stored records and display objects. The word filter
 * reads the global Game::LANG, so its test has to leave the language as it found it.
 */
#include "core/Game.h"
#include "core/ScreenMetrics.h"
#include "core/Settings.h"
#include "core/path/IPath.h"
#include "engine/runtime/NamedStore.h"
#include "tests/engine/StageTest.h"
#include "utils/PositionSetter.h"
#include "utils/QuorUtils.h"
#include "utils/SwearWordsFilter.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quorvane {
namespace {

using Shell = engine::StageTest;

// Widths of 800 and 1200 both get the design width 1080, so the class decides that number and the
// scales absorb the difference.
TEST(ScreenMetricsTest, GivesTheScalesAndFontSizesOfKnownDevices) {
    const struct {
        int width, height, dpi, designWidth;
        double scaleFromSet, gfxScale;
        std::array<int, 3> fonts;
    } devices[] = {
        {1080, 1920, 440, 1080, 1, 1, {100, 62, 45}},
        {720, 1280, 320, 720, 1, 2.0 / 3, {66, 41, 30}},
        {1200, 1920, 320, 1080, 1.05, 0.966, {96, 59, 43}},
        {800, 1280, 160, 1080, 0.7037, 0.6474, {64, 39, 28}},
    };
    for (const auto& device : devices) {
        SCOPED_TRACE(device.width);
        const ScreenMetrics metrics(device.width, device.height, device.dpi);
        EXPECT_EQ(metrics.densityClass.designWidth, device.designWidth);
        EXPECT_NEAR(metrics.scaleFromSet, device.scaleFromSet, 1e-4);
        EXPECT_NEAR(metrics.gfxScale, device.gfxScale, 1e-4);
        EXPECT_EQ((std::array{metrics.bigFontSize, metrics.mediumFontSize, metrics.smallFontSize}), device.fonts);
    }
    // These widths sit on both sides of each limit. A width equal to a limit stays in its class,
    // and one pixel more moves up: 480 pixels still count as 480, while 481 gets 720.
    for (const auto& [width, designWidth] : {std::pair{320, 320}, {321, 480}, {481, 720}, {721, 1080}})
        EXPECT_EQ(DensityClass::forStageWidth(width).designWidth, designWidth);
}

TEST(ScreenMetricsTest, EachDensityClassHasItsOwnPicturesAndFontsAndSharesTheRest) {
    for (const auto& [width, folder] : {std::pair{320, "LDPI/"}, {480, "MDPI/"}, {720, "HDPI/"}, {1200, "XDPI/"}}) {
        SCOPED_TRACE(width);
        const IPath& path = DensityClass::forStageWidth(width).path;
        const auto resolved = [&path](const AssetListItem& item) { return path.getPath(item.name, item.type); };
        EXPECT_EQ(resolved(AssetList::SHEET_1), std::string("assets/gfx/") + folder + "atlas1.png");
        EXPECT_EQ(resolved(AssetList::BARON_FONT_FNT), std::string("assets/font/") + folder + "baron.fnt");
        EXPECT_EQ(resolved(AssetList::LOAD_IMAGE), "assets/gfx/Loading/brain_loading.png");
        EXPECT_EQ(resolved(AssetList::WAIT_IMAGE_ATLAS_512), "assets/gfx/NODPI/waitImageAtlas512.atf");
        EXPECT_EQ(resolved(AssetList::CONFIG), "assets/config.xml");
        // A sound has no path here, and asking for one throws. The message carries the number of
        // the type, so reordering AssetType changes the text.
        EXPECT_THAT(
            [&] {
                resolved({"tap.mp3", AssetType::SOUND_TYPE});
            },
            testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Unknown type:3")));
    }
}

TEST_F(Shell, SettingsSurviveARestartAndIgnoreValuesOfTheWrongKind) {
    Settings settings;
    settings.load();
    settings.showHelp = false;
    settings.showMinigameHelp[2] = false;
    settings.miniGameHighscore[3] = 4.5;
    settings.once = {"Lo14n2"};
    settings.save();

    const engine::NamedStore store(Settings::PREFS);
    nlohmann::json record = store.read();
    // Looks at the raw record, because a renamed key would pass a round trip through Settings and
    // yet lose what players have already saved.
    EXPECT_EQ(record["minigame_catch_brain"], false);
    // A text, a null and a number too large for an int. After the restart the affected fields must
    // hold their defaults, while the rest of the record still loads.
    record.update({{"iuy", "three"}, {"b2", nullptr}, {"sk", 1e30}});
    store.write(record);

    Settings restarted;
    restarted.load();
    EXPECT_FALSE(restarted.showHelp || restarted.firstStart);
    EXPECT_EQ(restarted.showMinigameHelp, settings.showMinigameHelp);
    EXPECT_EQ(restarted.miniGameHighscore, settings.miniGameHighscore);
    EXPECT_EQ(restarted.once, settings.once);
    EXPECT_EQ(restarted.roundsWithoutAd, 1);
    EXPECT_EQ(restarted.lastSavedAmountOfCoin, 0);
    EXPECT_TRUE(restarted.showPackageHelp);
}

TEST_F(Shell, MarginsAreFractionsOfTheObjectsOwnSize) {
    const PositionSetter& setter = PositionSetter::getInstance(1080, 1920);
    engine::Quad box(200, 100);
    // The margin is a fraction of the box, not of the stage: x = 1080 - 200 - 0.1 * 200 = 860 and
    // y = 0.1 * 100 = 10.
    setter.setPosition(box, Align::RIGHT, Align::TOP, 0.1);
    EXPECT_NEAR(box.x(), 860, 1e-9);
    EXPECT_NEAR(box.y(), 10, 1e-9);
    // TOP means nothing horizontally, so x falls back to 0 without a margin. CENTER ignores the
    // margin too: y = (1920 - 100) / 2 = 910.
    setter.setPosition(box, Align::TOP, Align::CENTER, 0.5);
    EXPECT_EQ(box.position(), (engine::Point{0, 910}));
}

TEST(QuorUtilsTest, WeeksRunFromSundayInUtc) {
    // Week 1 is whatever part of a week precedes the first Sunday. In 2000 it was 1 January alone,
    // so Sundays fell on days 2, 9 and so on up to day 366, which opens week 2 + 364 / 7 = 54.
    const std::pair<std::int64_t, int> weeks[] = {
        {1577836800, 1}, // Wednesday 1 January 2020
        {1578182399, 1}, // the last second of that Saturday
        {1578182400, 2},
        {978220800, 54}, // 31 December 2000, of a leap year that began on a Saturday
    };
    for (const auto& [time, week] : weeks)
        EXPECT_EQ(QuorUtils::getWeek(time), week) << time;
}

TEST(QuorUtilsTest, DescribingAnObjectThatHoldsItselfComesToAnEnd) {
    struct Loop final : Describable {
        std::string className() const override { return "Loop"; }
        std::vector<Property> properties() const override { return {{"id", "7"}, {"self", this}}; }
    };
    // The object is written twice, and the next reference to it becomes a dash.
    EXPECT_EQ(QuorUtils::getObjectAsStrinf(Loop(), 4), "Loop {id:7 , self:Loop {id:7 , self:- , }\n , }\n");
}

TEST(SwearWordsFilterTest, SeesThroughCaseAccentsAndAsterisksOfTheEditionOnly) {
    EXPECT_TRUE(SwearWordsFilter::containsSwearWords("Ty KRE*TÉNE!"));
    EXPECT_FALSE(SwearWordsFilter::containsSwearWords("kre tén"));
    // The last word counts in the Polish edition, so it must pass while Czech is selected.
    EXPECT_FALSE(SwearWordsFilter::containsSwearWords("Kolik trvá sekunda podle Picassa? Gówno."));
    Game::LANG = &Ct_LanguageVO::POLISH;
    EXPECT_TRUE(SwearWordsFilter::containsSwearWords("GÓWNO"));
    // The language is global and would otherwise stay Polish for the tests that follow in this
    // process.
    Game::LANG = &Ct_LanguageVO::CZECH;
}

} // namespace
} // namespace quorvane

/*
 * Drives the advertisement and rating features through the native interface and checks what then
 * stands on the stage or which address was opened. Most tests let the scripted server offer one
 * ad, show it and look for its picture or its dimmer. The last two call the choice of an ad and
 * the naming of cache files directly, without a game.
 */
#include "core/LocalKey.h"
#include "mobile/OwnAdChoice.h"
#include "nat/INative.h"
#include "net/loader/LocalCacheSettings.h"
#include "tests/rig/GameRig.h"

using namespace support;

namespace quorvane {
namespace {

class DeviceBridgeTest : public GameRig {
protected:
    void showAd() {
        game().nativeInterface().showAd(AdType::LARGE);
        run(1.5);
    }

    void offerAd(const std::string& picture, const std::string& target) {
        // The limit of 99 views lies far above the three showings a test makes at most.
        const nlohmann::json ad = {{"id", 1}, {"maxViews", 99}, {"url", picture}, {"redirect_android", target}};
        scripted.answer("/cz/ads", 200, nlohmann::json{{"ads", {ad}}}.dump());
    }

    const Query picture = withName("adPicture");
    const Query dimmer = withName("adDimmer");
};

TEST_F(DeviceBridgeTest, TheOwnAdvertisementLeadsToTheCoinsAndWearsOut) {
    start();
    enterGame();
    for (int view = 0; view < 2; ++view) {
        showAd();
        shot("own-advertisement");
        tap(withTexture("close"));
        run(0.5);
        EXPECT_FALSE(look().has(dimmer));
        EXPECT_EQ(look().screen, "TitleScene");
    }
    // The third view is ended by a tap on the picture instead of the close button. With three
    // views used up, the fourth showAd() below must show nothing.
    showAd();
    tap(picture);
    runUntil("CoinsScene");
    showAd();
    EXPECT_FALSE(look().has(dimmer));
}

TEST_F(DeviceBridgeTest, ACachedPictureIsShownAndOnlyAWebTargetOpens) {
    const auto copy = folder.path() / "ads.invalid/a/900150983cd24fb0d6963f7d28e17f72";
    create_directories(copy.parent_path());
    copy_file(engine::installedFilesDir("quorvane") / "assets/gfx/NODPI/close.png", copy);
    startScripted();
    // With the web target last, the two refused ones are checked while nothing has been opened
    // yet.
    for (const std::string target : {"file:///etc/passwd", "httpx://example.com", "https://example.com/"}) {
        offerAd("https://ads.invalid/a/abc", target);
        showAd();
        tap(picture);
        EXPECT_EQ(look().openedUrl, target.starts_with("https:") ? target : "");
    }
}

TEST_F(DeviceBridgeTest, AServerMayNameAnInstalledPictureButNoOtherFile) {
    const std::string installed = "assets/gfx/NODPI/close.png";
    startScripted();
    for (const std::string& address :
         {(engine::installedFilesDir("quorvane") / installed).string(), "../quorvane/" + installed, installed}) {
        offerAd(address, "default");
        showAd();
        EXPECT_EQ(look().has(picture), address == installed) << address;
    }
}

TEST_F(DeviceBridgeTest, APictureThatDoesNotComeFreesTheScreen) {
    startScripted();
    offerAd(scripted.url() + "/ad.png", "default");
    showAd();
    EXPECT_FALSE(look().has(dimmer)) << "JSON is no picture";

    scripted.answer("/ad.png", ScriptedServer::HANG);
    showAd();
    // Together with the 1.5 s in showAd() this makes 14.5 s, when the screen is still dimmed; at
    // 16 s the wait must be over.
    run(13);
    EXPECT_TRUE(look().has(dimmer));
    run(1.5);
    EXPECT_FALSE(look().has(dimmer));
}

TEST_F(DeviceBridgeTest, TheFifthSignificantEventAsksForARating) {
    options.configOverrides["storeURL"] = "https://store.example.com/";
    start();
    enterGame();
    // The check comes before each signal, so it also proves that the fourth event brought no
    // dialog.
    for (int event = 0; event < 5; ++event) {
        EXPECT_FALSE(look().has(ofClass("RatingDialog")));
        game().nativeInterface().signalSignificantEvent();
        run(1);
    }
    shot("rating");
    tap(withText(Game::text(LocalKey::RATE_YES)));
    EXPECT_EQ(look().openedUrl, "https://store.example.com/" + Game::cfg("storeIdAndroid"));
}

TEST(OwnAdTest, AnIdThatCannotBeCountedAllocatesNothing) {
    engine::Random random(1);
    std::vector<int> shown;
    // A negative id, an id that would need two billion counters, and an ad with no views to give
    // are all passed over.
    EXPECT_FALSE(chooseOwnAd({{-1, 5}, {2'000'000'000, 5}, {3, 0}}, shown, random));
    EXPECT_TRUE(shown.empty());
}

TEST(OwnAdTest, NoAddressLeadsOutOfTheCache) {
    for (const char* url : {"http://../x", "http://host/../../x", "http:///etc/x", "http://host", "http"})
        EXPECT_EQ(LocalCacheSettings::encode(url), std::nullopt) << url;
}

} // namespace
} // namespace quorvane

/*
 * Plays the end of a round from made-up answer lists and checks the ring, the cards, the referee
 * and the posters, along with the coins, achievements and advertisement count that a round leaves
 * behind. Time passes through run(), so the seconds in these tests are tied to the length of the
 * scene's animations. Rewinding and hurrying both work through the global time scale, which the
 * tests expect back at 1 afterwards. The Accountant tests drive the coin animation on its own.
 */
#include "core/AchievementService.h"
#include "core/Key.h"
#include "part/AccountantAnim.h"
#include "tests/ending/EndingRig.h"

#include <set>

using namespace support;

namespace quorvane {
namespace {

class Match : public EndingRig {
protected:
    void SetUp() override { launch(); }

    /// Where every picture of the ring that can be seen is, to the pixel.
    std::multiset<std::tuple<std::string, long, long>> ring() {
        // A multiset ignores the order of the pictures but still counts two equal ones at the same
        // spot. Rounding absorbs the tiny differences that rewinding may leave.
        std::multiset<std::tuple<std::string, long, long>> pictures;
        for (const Node& node : look().all(ofClass("Image").inside(ofClass("BoxingRing"))))
            if (node.alpha > 0)
                pictures.emplace(node.texture, std::lround(node.box.x), std::lround(node.box.y));
        return pictures;
    }

    // Holds the finger at the right for the given time before lifting it. The scene runs backwards
    // while it is held.
    void dragRight(double seconds) {
        touch("press", 0.1);
        touch("move", 0.9);
        run(seconds);
        touch("release", 0.9);
    }

    double cardX(int number) { return look().find(withName("card" + std::to_string(number))).box.x; }
};

TEST_F(Match, TheRingLooksTheSameWhetherWatchedTappedThroughOrRewound) {
    const std::vector<int> answers{0, 2, 0, -1, 0, 0};
    showEnd(answers);
    run(24);
    const auto watched = ring();
    const View view = look();
    // The four zeros earn a glove each; the 2 and the -1 each leave a band aid.
    EXPECT_EQ(view.count(withTexture(Key::glove)), 4);
    EXPECT_EQ(view.count(withTexture(Key::band_aid)), 2);
    EXPECT_TRUE(view.has(withTexture(Key::oponent_loser)));

    dragRight(10);
    EXPECT_EQ(engine::globalTimeScale(), 1);
    EXPECT_EQ(cardX(2), 0);
    run(12);
    dragRight(3);
    // The limit of eight taps keeps the test from hanging if the posters do not come.
    for (int taps = 0; taps < 8 && !look().has(ofClass("ScorePosters")); ++taps)
        touch("tap");
    EXPECT_EQ(ring(), watched);

    dragRight(1);
    run(1);
    EXPECT_FALSE(look().has(ofClass("CardStrip"))) << "There is no way back from the posters";
}

TEST_F(Match, RewindingTakesBackAPointAndTheOpponentsMood) {
    showEnd({0, 0, 0, 0, 0, 0});
    run(0.5);
    const auto atFirst = ring();
    run(3.5);
    EXPECT_TRUE(look().has(withTexture(Key::oponent_loser)));
    touch("press", 0.1);
    touch("move", 0.9);
    // Runs frame by frame until the rewind stops of its own accord, for at most 200 frames, or
    // about 3.3 seconds. The finger stays down.
    for (int frame = 0; frame < 200 && engine::globalTimeScale() < 0; ++frame)
        run(1.0 / 60);
    EXPECT_EQ(ring(), atFirst);
}

TEST_F(Match, ATapGoesToTheNextCard) {
    showEnd({0, 0, 0, 1, 1, 1});
    run(10);
    EXPECT_EQ(cardX(3), 0);
    touch("tap");
    run(1.6);
    EXPECT_EQ(cardX(4), 0);
}

TEST_F(Match, TheRefereeAndThePostersTellTheResult) {
    // The left number counts the zeros, the right one the other answers: three zeros with 1, 2 and
    // -1 make 3 to 3, a draw.
    const struct {
        std::vector<int> answers;
        const char* referee;
        const char* left;
        const char* right;
    } cases[] = {{{0, 0, 0, 0, 0, 1}, Key::referee_left, Key::number_5, Key::number_1},
                 {{0, 0, 0, 1, 2, -1}, Key::mascot_pause, Key::number_3, Key::number_3},
                 {{1, 1, 1, 1, 1, 1}, Key::referee_right, Key::number_0, Key::number_6}};
    for (const auto& [answers, referee, left, right] : cases) {
        showEnd(answers);
        run(1);
        shot("end-start");
        run(16.5);
        shot("end-card");
        run(10);
        shot(std::string("end-") + referee);
        const View view = look();
        EXPECT_TRUE(view.has(withTexture(referee))) << referee;
        // In a draw both halves show the same texture, so the left one is asked for by its index.
        EXPECT_LT(view.find(withTexture(left).nth(0)).box.right(), view.stage.center().x);
        EXPECT_GT(view.find(withTexture(right)).box.x, view.stage.center().x);
        runUntil("CreateGameScene");
    }
}

TEST_F(Match, APerfectRoundWaitsForItsAchievementAndAnyOtherEndsTheStreak) {
    AchievementService& achievements = game().achievements();
    showEnd({0, 0, 0, 0, 0, 0});
    run(30);
    shot("end-coins");
    run(3.5);
    shot("end-sign");
    run(10);
    back();
    // Even after 43.5 seconds and a back key the scene is still there; the tap on the cross lets
    // it go on.
    EXPECT_EQ(look().screen, EndGameScene::NAME);
    tap(withTexture(Key::cross_btn));
    runUntil("CreateGameScene");
    EXPECT_EQ(achievements.getProgress(Key::sixInRow), 1);
    EXPECT_EQ(achievements.getProgress(Key::correctQuestions), 6);
    EXPECT_EQ(achievements.getProgress(Key::coinHoarding), 8);

    showEnd({0, 0, 0, 0, 0, -1});
    // The streak is already broken 0.2 seconds in, long before the round has been shown to its
    // end.
    run(0.2);
    EXPECT_EQ(achievements.getProgress(Key::sixInRow), 0);
}

TEST_F(Match, LeavingAtAnyMomentLeavesNothingRunning) {
    // The moments are spread over the scene. Each time a finger is down when the scene goes, and
    // its release comes too late.
    for (const double seconds : {0.02, 2.5, 24.5, 27.8, 29.5, 32.5}) {
        showEnd({0, 0, 0, 0, 0, 1});
        run(seconds);
        touch("press", 0.9);
        touch("move", 0.5);
        game().showScreen("TitleScene");
        // Read after leaving, so coins paid earlier are fine but none may follow.
        const int coins = user().coins;
        touch("release");
        EXPECT_EQ(engine::globalTimeScale(), 1) << seconds;
        run(40);
        EXPECT_EQ(look().screen, "TitleScene") << seconds;
        EXPECT_EQ(user().coins, coins) << seconds;
    }
}

TEST_F(Match, EveryFourthRoundBringsAnAdvertisementUntilThePlayerOwnsFivePacks) {
    const auto playAndCount = [this] {
        showEnd({1, 1, 1, 1, 1, 1});
        runUntil(EndGameScene::NAME);
        back();
        runUntil("CreateGameScene");
        return game().settings().roundsWithoutAd;
    };
    // The count stands at 1 before the first round and falls from 3 to 0 on the round with the
    // advertisement. With five packs owned it then stays at 1.
    for (const int expected : {2, 3, 0, 1, 2, 3, 0, 1})
        EXPECT_EQ(playAndCount(), expected);
    game().achievements().updateProgress(Key::openedPackages, 5, true);
    EXPECT_EQ(playAndCount(), 1);
}

class Accountant : public Match {
protected:
    // Orders the coins while the animation is still off the stage, so nothing is paid yet. The
    // caller owns it until addChild() takes it over.
    std::unique_ptr<AccountantAnim> hire(int amount) {
        auto anim = std::make_unique<AccountantAnim>(engine::stage().width(), engine::stage().height());
        anim->on(AccountantAnim::EVENT_ANIM_ENDED, *this, [this] { ++endings; });
        anim->addCoinsToUser(amount, {{"Prize", amount}}, 0.9);
        return anim;
    }

    int endings = 0;
};

TEST_F(Accountant, PaysOnceOnReachingTheStageAndEndsOnTime) {
    auto anim = hire(8);
    EXPECT_EQ(user().coins, START_COINS);
    // Joining the stage pays the 8 coins at once, and the second order of 50 adds nothing.
    game().activeScene()->addChild(std::move(anim)).addCoinsToUser(50, {});
    EXPECT_EQ(user().coins, START_COINS + 8);
    run(8.1);
    EXPECT_EQ(endings, 0);
    run(0.2);
    EXPECT_EQ(endings, 1);
}

TEST_F(Accountant, TapsHurryItAndFinallyEndIt) {
    game().show<EndGameScene>().addChild(hire(8));
    // Taps raise the speed up to 4.8, where a further tap changes nothing.
    for (const double scale : {2.3, 3.795, 4.8, 4.8}) {
        touch("tap");
        EXPECT_DOUBLE_EQ(engine::globalTimeScale(), scale);
    }
    run(1.7);
    EXPECT_EQ(engine::globalTimeScale(), 1);
    EXPECT_EQ(endings, 0);
    // With the speed back at 1, one more tap ends the animation. Later time and taps must not
    // report the end again.
    touch("tap");
    EXPECT_EQ(endings, 1);
    run(3);
    touch("tap");
    EXPECT_EQ(endings, 1);
}

} // namespace
} // namespace quorvane

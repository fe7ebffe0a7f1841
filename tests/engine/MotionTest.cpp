/*
 * Checks that timelines and tweens depend on the time reached and not on the way there. Show
 * builds a small animation, and one test brings it to the same position by several routes and
 * compares state(). The others cover steps that jump or destroy their timeline, tweens changed in
 * flight, overlong frames and the easing curves.
 */
#include "engine/motion/Timeline.h"
#include "tests/engine/StageTest.h"

namespace engine {
namespace {

using Motion = StageTest;

/// Items that slide in and then join a rising stack, with tweens that overlap on one property.
struct Show {
    explicit Show(Container& parent) : scene(parent.add<Container>()), stack(scene.add<Container>()), timeline(scene) {
        for (int i = 0; i < 3; ++i) {
            auto& item = scene.add<Quad>(10, 10);
            items.push_back(&item);
            timeline.tweenAt(i, item, 1).x(100).easing(ease::sineInOut);
            // Takes 1.7 seconds but the next one starts after 1, so two tweens compete for y for
            // 0.7 seconds.
            timeline.tweenAt(i, stack, 1.7).y(-50.0 * (i + 1)).easing(ease::backOut);
            // The item changes parent 0.2 seconds before its slide ends. The second function
            // undoes the step when time runs backwards. Both capture this, so a Show must stay
            // where it was built.
            timeline.callAt(
                i + 0.8, [this, &item] { stack.adopt(item); }, [this, &item] { scene.adopt(item); });
        }
    }

    std::vector<double> state() const {
        std::vector<double> values{stack.y(), static_cast<double>(stack.numChildren())};
        for (const Quad* item : items)
            values.push_back(item->x());
        return values;
    }

    Container& scene;
    Container& stack;
    std::vector<Quad*> items;
    Timeline timeline;
};

TEST_F(Motion, ATimelineReachesTheSameStatePlayedJumpedOrReversedAndReplayed) {
    const auto stateAfter = [&](const std::function<void(Timeline&)>& way) {
        Show show(root);
        way(show.timeline);
        EXPECT_NEAR(show.timeline.position(), 2.5, 1e-6);
        return show.state();
    };
    const auto played = stateAfter([&](Timeline&) { run(2.5); });
    // At 2.5 the steps at 0.8 and 1.8 have run, but the one at 2.8 has not.
    ASSERT_EQ(played[1], 2);

    const std::function<void(Timeline&)> ways[] = {
        [&](Timeline&) { run(2.5, 144); },
        [&](Timeline& timeline) { timeline.playFrom(2.5); },
        [&](Timeline& timeline) {
            timeline.playFrom(3.6);
            timeline.playFrom(2.5);
        },
        [&](Timeline&) {
            // Forward to 3, back by 2 times 1.25 to 0.5, then forward by 2 to 2.5 again.
            run(3);
            setGlobalTimeScale(-2);
            run(1.25);
            setGlobalTimeScale(1);
            run(2);
        },
    };
    for (const auto& way : ways) {
        const auto state = stateAfter(way);
        for (std::size_t i = 0; i < state.size(); ++i)
            EXPECT_NEAR(state[i], played[i], 1e-4) << "way " << &way - ways << ", value " << i;
    }
}

TEST_F(Motion, AStepMayJumpOrDestroyItsOwnTimeline) {
    auto timeline = std::make_unique<Timeline>(root);
    std::string steps;
    // Jumping from 0.1 to 5 still runs the step at 2. The first step at 5.1 destroys the timeline,
    // so the second must not run.
    timeline->callAt(0.1, [&] { timeline->playFrom(5); });
    timeline->callAt(2, [&] { steps += "passed "; });
    timeline->callAt(5.1, [&] { timeline.reset(); });
    timeline->callAt(5.1, [&] { steps += "after the end"; });
    run(1);
    EXPECT_FALSE(timeline);
    EXPECT_EQ(steps, "passed ");
}

TEST_F(Motion, ATweenBendsToANewEndAndYieldsToANewerTween) {
    auto& box = root.add<Quad>(1, 1);
    const Ref<Tween> slide = tween(box, 1).x(100).y(100).delay(0.5);
    run(1);
    EXPECT_NEAR(box.x(), 50, 1e-4);

    // The new end starts from the present 50 and uses the half second left: halfway through it x
    // is 50 + 75 = 125. The newer tween takes y for good, though slide runs on.
    slide->x(200);
    tween(box, 0.1).y(-5);
    run(0.25);
    EXPECT_NEAR(box.x(), 125, 1e-4);
    run(0.25);
    EXPECT_EQ(box.position(), (Point{200, -5}));
    EXPECT_FALSE(slide);
}

TEST_F(Motion, OneLongFrameMovesNothingFar) {
    auto& box = root.add<Quad>(1, 1);
    tween(box, 1).x(100);
    // A single frame of five seconds would finish the tween if its length were not capped.
    clock.advance(5);
    EXPECT_LT(box.x(), 10);
}

TEST(Easings, MatchTheStandardCurves) {
    // Expected values follow from the usual formulas; elasticOut, for one, gives 1 + 2^-1.5 at its
    // first peak.
    EXPECT_NEAR(ease::backOut(0.5), 1.0877, 1e-4);
    EXPECT_NEAR(ease::bounceOut(0.5), 0.765625, 1e-9);
    EXPECT_NEAR(ease::elasticOut(0.15), 1.35355, 1e-4);
    EXPECT_NEAR(ease::quadInOut(0.75), 0.875, 1e-9);
}

} // namespace
} // namespace engine

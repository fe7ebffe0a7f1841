/*
 * Checks the rules behind a round without starting the game: how answers are shuffled, which slot
 * a question gets and how long the poster stays. Each test calls the functions directly and
 * compares them with worked results.
 */
#include "engine/runtime/Random.h"
#include "game/RoundLoading.h"
#include "game/effects/QuestionShuffle.h"

#include <gmock/gmock.h>

#include <set>

namespace quorvane {
namespace {

using testing::ElementsAre;

TEST(QuestionShuffle, ShowsEveryOrderAndTheCorrectAnswerEverywhereAlike) {
    const QuestionVO question{.correctAnswer = "0", .answer2 = "1", .answer3 = "2", .answer4 = "3"};
    engine::Random random(1);
    QuestionShuffle shuffle;
    std::set<std::string> orders;
    std::array<int, 4> timesCorrect{};
    for (int draw = 0; draw < 8000; ++draw) {
        shuffle.init(question, random);
        std::string order;
        for (int position = 0; position < 4; ++position) {
            order += shuffle.getAnswer(position);
            ASSERT_EQ(shuffle.getAnswer(position), std::to_string(shuffle.codeAt(position)));
        }
        orders.insert(order);
        ++timesCorrect.at(shuffle.correctAnswer());
        // With the correct answer second, the wrong ones counted from the top are at 0, 2 and 3.
        if (order[1] == '0') {
            ASSERT_THAT(shuffle.topmostWrong(1), ElementsAre(0));
            ASSERT_THAT(shuffle.topmostWrong(2), ElementsAre(0, 2));
            ASSERT_THAT(shuffle.topmostWrong(3), ElementsAre(0, 2, 3));
        }
    }
    // Four answers have 24 orders. The correct one should be at each position in 2000 of 8000
    // draws, with a standard deviation of about 39, so 150 allows nearly four of them.
    EXPECT_EQ(orders.size(), 24);
    for (const int count : timesCorrect)
        EXPECT_NEAR(count, 2000, 150);
}

TEST(RoundLoading, AQuestionWithoutAFreeSlotOfItsLevelTakesTheFirstEmptyOne) {
    std::vector<QuestionPtr> slots(6);
    int id = 0;
    // Question 1 takes slot 4. Question 2 finds it taken and goes to slot 0, and question 3 goes
    // to slot 1 because level 6 has no slot. Question 4 fits slot 2, question 5 with level -1 gets
    // slot 3, and question 6 fits slot 5.
    for (const int level : {4, 4, 6, 2, -1, 5})
        placeByLevel(slots, std::make_shared<QuestionVO>(QuestionVO{.id = ++id, .difficultyLevel = level}));
    std::vector<int> ids;
    for (const QuestionPtr& question : slots)
        ids.push_back(question->id);
    EXPECT_THAT(ids, ElementsAre(2, 3, 4, 5, 1, 6));
}

TEST(RoundLoading, ThePosterStaysLongerForNewPlayersAndMessages) {
    // The rows sit on both sides of the steps from 1 to 2 packs and from 6 to 7. In the row with a
    // message the stay grows by 5 seconds, and a slideLeft of 0.65 adds 1.15, more than the slide
    // itself.
    const struct {
        int packs;
        bool message;
        double slideLeft, seconds;
    } cases[] = {{1, false, 0, 3.2}, {2, false, 0, 2},  {6, false, 0, 2},
                 {7, false, 0, 0.5}, {7, true, 0, 5.5}, {1, false, 0.65, 4.35}};
    for (const auto& [packs, message, slideLeft, seconds] : cases)
        EXPECT_DOUBLE_EQ(autoStartSeconds(packs, message, slideLeft), seconds) << packs;
}

} // namespace
} // namespace quorvane

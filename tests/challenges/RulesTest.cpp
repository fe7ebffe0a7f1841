/*
 * Checks the rules of a challenge without starting the game: how a score is counted, what a turn
 * asks of the player, when a reminder is due, how packs fill the slots and how friends are sorted.
 * Most tests run a table of cases through plain functions, and the failure output names the case.
 * Many cases sit right at a limit or hold input that a peer could have garbled.
 */
#include "engine/runtime/Random.h"
#include "game/PackChoice.h"
#include "multiplayer/ChallangeContext.h"
#include "multiplayer/ChallangeState.h"
#include "multiplayer/ChallengeRules.h"
#include "multiplayer/ChallengeScore.h"
#include "part/fb/FriendOrder.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using Ids = std::vector<int>;
const Ids SIX{12, 7, 90, 3, 44, 5};

// A score is two sides of the form key_count, and "xxxx" marks a side whose player is not known
// yet. H takes over such a side: a win turns "G_2:xxxx_1" into "G_2:H_2". If both sides belong to
// others, nothing is counted and the result is false. A count that is negative, unreadable or too
// large for an int is read as 0, and the largest int stays as it is instead of overflowing.
TEST(ChallengeScore, CountsASetOnTheRightSideWhateverAPeerWrote) {
    const struct {
        const char* before;
        bool won;
        const char* after;
        bool matches;
    } cases[] = {
        {"G_2:xxxx_1", true, "G_2:H_2", true},  {"G_2:xxxx_1", false, "G_3:H_1", true},
        {"H_0:G_4", false, "H_0:G_5", true},    {"H_0:xxxx_0", true, "H_1:xxxx_0", true},
        {"G_1:K_1", true, "G_1:K_1", false},    {"", true, "xxxx_0:H_1", true},
        {"G_many:H_-4", true, "G_0:H_1", true}, {"H_2147483647:G_99999999999", true, "H_2147483647:G_0", true},
    };
    for (const auto& [before, won, after, matches] : cases) {
        auto score = ChallengeScore::parse(before);
        EXPECT_EQ(score.count("H", won), matches) << before;
        EXPECT_EQ(score.text(), after) << before;
    }
    // The player's own count comes first, although it stands on the right in the text.
    EXPECT_EQ(ChallengeScore::parse("G_2:xxxx_1").countsFor("H"), (std::array{1, 2}));
}

TEST(ChallengeRules, RowAndRecordDecideTheStepOfATurn) {
    // Parentheses make this six zeros. Braces would make a list with the single number 6.
    const Ids six(6);
    const struct {
        // A received set can be played if it has six questions and at least five answers; five
        // questions or four answers lead to a new set. Once the player has answered the row's own
        // set, at least five entries in answersForLastTime lead to the comparison first, and fewer
        // lead straight to the received set.
        Ids rowQuestions, rowAnswers, recordQuestions, recordAnswers;
        TurnStep step;
        // Expected from sameQuestions(). A seventh question in the record does not matter, but a
        // different sixth one does.
        bool same;
        Ids recordAnswersForLastTime = {};
    } cases[] = {
        {{}, {}, {1, 2, 3, 4}, six, TurnStep::BuildNextSet, false},
        {{}, {}, {1, 2, 3, 4, 5}, six, TurnStep::BuildNextSet, false},
        {{}, {}, SIX, six, TurnStep::PlayReceivedSet, false},
        {{}, {}, SIX, Ids(5), TurnStep::PlayReceivedSet, false},
        {{}, {}, SIX, Ids(4), TurnStep::BuildNextSet, false},
        {{}, {}, SIX, {}, TurnStep::BuildNextSet, false},
        {SIX, {}, {12, 7, 90, 3, 44, 5, 8}, six, TurnStep::PlayReceivedSet, true},
        {SIX, {}, SIX, Ids(3), TurnStep::BuildNextSet, true},
        {SIX, Ids(6), {12, 7, 90, 3, 44, 6}, six, TurnStep::ViewOwnLastSet, false, six},
        {SIX, Ids(6), {12, 7, 90, 3, 44, 6}, six, TurnStep::ViewOwnLastSet, false, Ids(5)},
        // The opponent answered no set of the player's, and sent one of their own instead.
        {SIX, Ids(6), {12, 7, 90, 3, 44, 6}, six, TurnStep::PlayReceivedSet, false, Ids(4)},
        {SIX, Ids(6), {12, 7, 90, 3, 44, 6}, six, TurnStep::PlayReceivedSet, false},
        {SIX, Ids(6), {12, 7, 90, 3, 44}, six, TurnStep::BuildNextSet, false, six},
    };
    for (const auto& each : cases) {
        const ChallangeContext context(std::make_shared<ChallangeVOPlus>(), std::make_shared<Challenge>());
        context.challange()->setQuestionsA(each.rowQuestions);
        context.challange()->setAnswersA(each.rowAnswers);
        context.floxChallange->questions = each.recordQuestions;
        context.floxChallange->answers = each.recordAnswers;
        context.floxChallange->answersForLastTime = each.recordAnswersForLastTime;
        EXPECT_EQ(nextTurnStep(*context.challange(), context.floxChallange.get()), each.step) << &each - cases;
        // The end of the round compares exactly the records that the list has the player answer, and sends the rest.
        EXPECT_EQ(holdsSetToAnswer(context.floxChallange.get()), each.step != TurnStep::BuildNextSet) << &each - cases;
        EXPECT_EQ(context.sameQuestions(), each.same) << &each - cases;
    }
    // No record at all is a valid input too: there is nothing to answer, so the player builds a
    // set.
    EXPECT_EQ(nextTurnStep(ChallangeVOPlus(), nullptr), TurnStep::BuildNextSet);
    EXPECT_FALSE(holdsSetToAnswer(nullptr));
}

TEST(ChallengeRules, APokeWaitsSixHoursForTheTurnAndADayAfterTheLastOne) {
    constexpr int NOW = 1'750'000'000;
    // Both limits must be passed, not just reached: exactly six hours after the turn, or exactly
    // 24 after the last poke, is still too early.
    for (const auto& [turnHours, pokeHours, due] : {std::tuple{7, 25, true}, {6, 25, false}, {30, 24, false}}) {
        ChallangeVOPlus row;
        row.state = ChallangeState::WAITING;
        row.lastUpdateAt = NOW - turnHours * 3600;
        row.lastPokedAt = NOW - pokeHours * 3600;
        EXPECT_EQ(isPokeDue(row, NOW), due) << turnHours << ", " << pokeHours;
    }
}

TEST(ChallengeRules, EveryPackFillsASlotBeforeAnyFillsASecond) {
    std::vector<PackPtr> packs(4);
    std::ranges::generate(packs, [] { return std::make_shared<PackVO>(); });
    // A fixed seed makes the twenty draws the same on every run.
    engine::Random random(1);
    for (int draw = 0; draw < 20; ++draw) {
        const auto slots = spreadOverSlots(packs, random);
        ASSERT_EQ(slots.size(), 6U);
        // Compares the first four slots only, so each of the four packs must appear there once.
        // The last two slots repeat packs, and those must differ from each other.
        EXPECT_TRUE(std::is_permutation(packs.begin(), packs.end(), slots.begin()));
        EXPECT_NE(slots[4], slots[5]);
    }
    // A single pack has to fill all six slots, so the rule about different packs gives way here.
    EXPECT_EQ(spreadOverSlots({packs[0]}, random), std::vector(6, packs[0]));
}

TEST(FriendOrder, AccentedCapitalsStandWithTheirLetterAndSmallLettersLast) {
    std::vector<FacebookFriend> friends;
    for (const char* name : {"Dana", "čmelák", "Čeněk", "Zora", "", "Bára"})
        friends.push_back({.name = name});
    sortByInitialDescending(friends);
    std::string names;
    for (const FacebookFriend& each : friends)
        names += each.name + ",";
    // The order is descending, so the small "č" that sorts last comes first here. "Čeněk" stands
    // between D and B as if it began with a plain C, and the empty name ends the list, which
    // leaves the two commas.
    EXPECT_EQ(names, "čmelák,Zora,Dana,Čeněk,Bára,,");
}

} // namespace
} // namespace quorvane

/*
 * Checks the rules for questions that players send in and review: the first fault a question is
 * refused for, the number shown per day, and whether a rewording changes more than whitespace.
 */
#include "scene/community/ReviewRules.h"

#include "core/Settings.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ReviewRules, AQuestionFailsItsFirstUnmetCheck) {
    // A null fault means that the question passes. The order of the checks matters: "Čím?" also
    // lacks an answer but is reported as too short, and one more letter makes the missing answer
    // the fault.
    const struct {
        const char* text;
        const char* lastAnswer;
        const char* fault;
    } cases[] = {
        {"Čím se živí žížala?", "d", nullptr},
        {"Čím se živí žížala? ", "d", nullptr},
        {"Čím se živí žížala?  ", "d", "submitValidatorBadFormat"},
        {"Čím?", "", "submitValidatorTextTooShort"},
        {"Čímž?", "", "submitValidatorFewAnswers"},
        {"čím se živí žížala?", "d", "submitValidatorBadFormat"},
        {"3 a 4 je kolik?", "d", nullptr},
        {"Čím se živí žížala?", "HOV*NO", "swearWordsDetected"},
        {"Čím? A proč?", "d", "submitValidatorBadFormat2"},
        {"ŽLUŤOUČKÝ KŮŇ?", "d", "submitValidatorBadFormat2"},
        {"ÚPĚL ŽLUŤOUČKÝ KŮŇ?", "d", nullptr},
    };
    for (const auto& [text, lastAnswer, fault] : cases) {
        QuestionSubmittedVO question{
            .text = text, .correctAnswer = "a", .answer2 = "b", .answer3 = "c", .answer4 = lastAnswer};
        // EXPECT_STREQ takes two null pointers as equal, so valid questions need no case of their
        // own.
        EXPECT_STREQ(checkQuestion(question), fault) << text;
    }
}

TEST(ReviewRules, TheDailyCountBelongsToADateNotAWeekday) {
    Settings settings;
    const auto questionsShownAt = [&](std::int64_t now) {
        int shown = 0;
        // The bound of 100 turns a limit that never takes effect into a wrong count instead of an
        // endless loop.
        for (; shown < 100 && !isDailyLimitReached(settings, now); ++shown)
            countQuestionShown(settings, now);
        return shown;
    };
    constexpr std::int64_t NOON = 1'700'049'600;
    EXPECT_EQ(questionsShownAt(NOON), 22);
    EXPECT_EQ(questionsShownAt(NOON + 1), 0);
    // A week later the weekday is the same but the date is not, so the count starts again.
    EXPECT_EQ(questionsShownAt(NOON + 7 * 86'400), 22);
}

TEST(ReviewRules, ARewordingMustChangeMoreThanWhitespace) {
    // Whitespace is ignored altogether, not just shortened: "Praha ?" equals "Praha?".
    EXPECT_FALSE(differBeyondWhitespace("Kde je\nPraha ?", " Kde je Praha?"));
    EXPECT_TRUE(differBeyondWhitespace("Kde je Praha?", "Kde je praha?"));
}

} // namespace
} // namespace quorvane

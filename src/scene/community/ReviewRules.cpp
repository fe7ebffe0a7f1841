/*
 * Holds the rules for contributions: how a state looks, which texts may be sent and how many
 * questions a corrector sees in a day. The checks answer with the key of a message, or null when
 * there is no objection. The daily limit works on a pair of settings, a date and a count, which
 * countQuestionShown() writes and isDailyLimitReached() reads.
 */
#include "scene/community/ReviewRules.h"

#include "core/Key.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "db/vo/Ct_SubmittedStateVO.h"
#include "engine/runtime/Unicode.h"
#include "utils/SwearWordsFilter.h"

#include <algorithm>
#include <ctime>

namespace unicode = engine::unicode;

namespace quorvane {
namespace {

using State = Ct_SubmittedStateVO;

constexpr int SHORTEST_TEXT = 5;
/// The first question of a day is counted as 0 and the limit may be passed by one, so 22 are shown.
constexpr int CORRECT_DAILY_LIMIT = 20;

struct StateLook {
    int state;
    const char* icon;
    const char* labelKey;
};

// Answers null for a state without an entry, such as NEWLY_SUBMITTED; the callers then fall back
// to the icon or label for a new row.
const StateLook* lookOf(int state) {
    static constexpr StateLook LOOKS[] = {
        {State::SEND.stateId, Key::state_sent, LocalKey::SEND_FLAGGED},
        {State::EDITTED.stateId, Key::state_editted, LocalKey::EDITTED},
        {State::CONFIRMED.stateId, Key::state_accepted, LocalKey::ACCEPTED},
        {State::REJECTED.stateId, Key::state_rejected, LocalKey::REJECTED},
    };
    const auto* found = std::ranges::find(LOOKS, state, &StateLook::state);
    return found == std::end(LOOKS) ? nullptr : found;
}

/// Several question marks, or next to nothing but capitals.
bool isShouted(const std::u32string& characters) {
    // Counts the characters that lower case leaves unchanged, question marks aside, so spaces and
    // digits count as calm too. "WHY NOT?" has only its space and is shouted; "Why not?" has six
    // and is not.
    const auto calm = std::ranges::count_if(characters, [](char32_t character) {
        const std::string text = unicode::encode({&character, 1});
        return character != U'?' && unicode::toLower(text) == text;
    });
    return std::ranges::count(characters, U'?') > 1 || calm <= 1;
}

std::tm localDay(std::time_t time) {
    std::tm day{};
    localtime_r(&time, &day);
    return day;
}

int dateNumber(const std::tm& day) {
    // tm_year counts from 1900 and tm_mon from 0, so year 100, month 2 and day 9 give 20000309.
    // Two times yield the same number only on the same day.
    return (day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday;
}

} // namespace

bool isEditableState(int state) {
    return state == State::NEWLY_SUBMITTED.stateId || state == State::EDITTED.stateId;
}

const char* stateIcon(int state) {
    const StateLook* look = lookOf(state);
    return look ? look->icon : Key::state_new;
}

const char* stateLabelKey(int state, const char* newKey) {
    const StateLook* look = lookOf(state);
    return look ? look->labelKey : newKey;
}

const char* checkQuestion(QuestionSubmittedVO& question) {
    // Goes before the length and question mark checks, which would otherwise see the space. "Who?
    // " becomes "Who?" and is too short with 4 characters. The change stays in the caller's
    // question.
    if (question.text && question.text->ends_with(' '))
        question.text->pop_back();
    const std::string text = question.text.value_or("");
    if (unicode::length(text) < SHORTEST_TEXT)
        return LocalKey::SUBMIT_VALIDATOR_TEXT_TOO_SHORT;

    // Gathers the question and its answers, so that one search for swear words covers them all.
    std::string everything = text;
    for (const auto& answer : {question.correctAnswer, question.answer2, question.answer3, question.answer4}) {
        // A missing answer and an empty one are treated alike; past this check `*answer` can be
        // read.
        if (answer.value_or("").empty())
            return LocalKey::SUBMIT_VALIDATOR_FEW_ANSWERS;
        everything += " " + *answer;
    }

    const std::string initial = unicode::left(text, 1);
    // A first character without an upper case form, such as a digit, passes; "who is it?" does
    // not.
    if (unicode::toUpper(initial) != initial || !text.ends_with('?'))
        return LocalKey::SUBMIT_VALIDATOR_BAD_FORMAT;
    if (SwearWordsFilter::containsSwearWords(everything))
        return LocalKey::SWEAR_WORDS_DETECTED;
    return isShouted(unicode::decode(text)) ? LocalKey::SUBMIT_VALIDATOR_BAD_FORMAT_2 : nullptr;
}

const char* checkComment(std::string_view comment) {
    if (unicode::length(comment) < SHORTEST_TEXT)
        return LocalKey::FLAG_VALIDATOR_TEXT_TOO_SHORT;
    return SwearWordsFilter::containsSwearWords(comment) ? LocalKey::SWEAR_WORDS_DETECTED : nullptr;
}

std::string numberedList(const std::vector<std::string>& texts) {
    std::string list;
    for (std::size_t i = 0; i < texts.size(); ++i)
        list += std::to_string(i + 1) + ") " + texts[i] + "\n\n";
    return list;
}

bool differBeyondWhitespace(std::string_view first, std::string_view second) {
    const auto squeezed = [](std::string_view text) {
        std::u32string characters = unicode::decode(text);
        // Dropping the whitespace altogether makes "New York" and "NewYork" equal, while a change
        // of case still counts as a difference.
        std::erase_if(characters, unicode::isWhitespace);
        return characters;
    };
    return squeezed(first) != squeezed(second);
}

bool isDailyLimitReached(const Settings& settings, std::int64_t now) {
    // A count from another day is ignored, so the limit lifts at local midnight without a reset.
    // After the 21st question the count is 20 and one more may come; after the 22nd it is 21 and
    // the limit is reached.
    return settings.lastCorrectDate == dateNumber(localDay(now)) && settings.correctedToday > CORRECT_DAILY_LIMIT;
}

void countQuestionShown(Settings& settings, std::int64_t now) {
    const std::tm today = localDay(now);
    // Has to compare with the old date before the next line replaces it. The settings are changed
    // in memory only; saving them is left to the caller.
    settings.correctedToday = settings.lastCorrectDate == dateNumber(today) ? settings.correctedToday + 1 : 0;
    settings.lastCorrectDate = dateNumber(today);
    // Holds the weekday, from 0 for Sunday to 6, and not a time.
    settings.lastCorrectAt = today.tm_wday;
}

} // namespace quorvane

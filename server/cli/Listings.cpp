/*
 * Turns waiting rows into plain text for the operator's terminal. Both lists write one block per
 * row, begun by the same heading, and close with a count, so an empty list still gives one line.
 * Text columns go through shown() first; ids are printed as numbers.
 */
#include "server/cli/Listings.h"

#include "engine/runtime/Unicode.h"

#include <fmt/core.h>

#include <algorithm>

namespace server {

namespace {

/// Players wrote these texts, and must not be able to forge lines or steer the terminal with them.
std::string shown(const engine::sql::Value& value) {
    // Works on code points, not bytes: in UTF-8 the bytes 0x80 to 0x9F also occur inside ordinary
    // accented letters, which a bytewise filter would ruin.
    std::u32string text = engine::unicode::decode(value.asText());
    std::ranges::replace_if(
        text, [](char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }, U' ');
    return engine::unicode::encode(text);
}

std::string heading(const Row& row) {
    return fmt::format("#{} [{}] by {}", row["id"].asInt(), shown(row["edition"]), shown(row["playerId"]));
}

const char* flagTypeName(int type) {
    if (type == 1)
        return "typo";
    // An unknown number falls to "other", so its flag is still listed.
    return type == 2 ? "error" : "other";
}

} // namespace

std::string listSubmissions(const std::vector<Moderation::WaitingSubmission>& waiting) {
    std::string text;
    for (const auto& [submission, votes] : waiting) {
        text += fmt::format("{}\n  {}\n  correct: {}\n  wrong: {} | {} | {}\n", heading(submission),
                            shown(submission["text"]), shown(submission["correctAnswer"]), shown(submission["answer2"]),
                            shown(submission["answer3"]), shown(submission["answer4"]));
        // A null altText drops the colon after the player's id.
        for (const Row& vote : votes)
            text += fmt::format("  vote: {} by {}{}{}\n", shown(vote["type"]), shown(vote["playerId"]),
                                vote["altText"].isNull() ? "" : ": ", shown(vote["altText"]));
    }
    return fmt::format("{}Waiting submissions: {}", text, waiting.size());
}

std::string listFlags(const engine::sql::Rows& flags) {
    std::string text;
    for (const Row& flag : flags)
        text += fmt::format("{}\n  question {}: {}\n  {}: {}\n", heading(flag), flag["questionId"].asInt(),
                            shown(flag["question"]), flagTypeName(flag["type"].asInt()), shown(flag["text"]));
    return fmt::format("{}Waiting flags: {}", text, flags.size());
}

} // namespace server

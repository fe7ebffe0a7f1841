/*
 * Keeps the two scores of a shared challenge, both stored as text that is parsed, counted and
 * written back at a change. The all-time score names its sides by player hash, so it reads the
 * same for both players. The weekly score names them by who holds the record, so flipScore() has
 * to swap it at a handover.
 */
#include "flx/Challenge.h"

#include "core/Game.h"
#include "flx/UserProxy.h"
#include "multiplayer/ChallengeScore.h"
#include "utils/QuorUtils.h"

namespace quorvane {
namespace {

std::string myHash() {
    return Game::getInstance().userProxy().getHash();
}

} // namespace

const std::string& Challenge::getScore() {
    if (!score) {
        const auto weekly = WeeklyScore::parse(weeklyScore.value_or(""));
        const ChallengeScore::Side mine{myHash(), weekly.holder};
        // Just the local player's hash is at hand here, so the opponent's side starts under a
        // placeholder.
        const ChallengeScore::Side theirs{std::string(ChallengeScore::UNCLAIMED_HASH), weekly.other};
        score = ChallengeScore{{mine, theirs}}.text();
    }
    return *score;
}

std::array<std::string, 2> Challenge::getScoreAr() {
    const auto [mine, theirs] = ChallengeScore::parse(getScore()).countsFor(myHash());
    return {std::to_string(mine), std::to_string(theirs)};
}

void Challenge::incScore(bool won) {
    constexpr const char* NO_MATCH = "No userhash matches";
    auto counted = ChallengeScore::parse(getScore());
    // A miss is logged and the text is still written back. getScore() has filled `score` by now,
    // so it can be dereferenced.
    if (!counted.count(myHash(), won))
        Game::getInstance().backend().logError(NO_MATCH, NO_MATCH, {{"score", *score}});
    score = counted.text();
}

void Challenge::updateScore(int myCorrect, int opponentCorrect) {
    auto weekly = WeeklyScore::parse(weeklyScore.value_or(""));
    if (myCorrect != opponentCorrect) {
        const bool won = myCorrect > opponentCorrect;
        // Runs while `weeklyScore` still holds the old text, because a first use seeds the
        // all-time score from it. Were the new text stored earlier, this set would count twice.
        incScore(won);
        ++(won ? weekly.holder : weekly.other);
    }
    // Also reached after a draw, which changes neither score but renews the week.
    week = QuorUtils::getWeek(QuorUtils::getUnixTime());
    weeklyScore = weekly.text();
}

void Challenge::flipScore() {
    if (!weeklyScore)
        return;
    const auto weekly = WeeklyScore::parse(*weeklyScore);
    weeklyScore = WeeklyScore{.holder = weekly.other, .other = weekly.holder}.text();
}

void Challenge::listFields(kits::Fields& field) {
    field("questions", questions);
    field("helpId", helpId);
    field("answers", answers);
    field("answersForLastTime", answersForLastTime);
    field("numRounds", numRounds);
    field("weeklyScore", weeklyScore);
    field("score", score);
    field("week", week);
    field("message", message);
    field("player", player);
    field("deleted", deleted);
    field("numStarts", numStarts);
    field("numStartsLastTime", numStartsLastTime);
}

} // namespace quorvane

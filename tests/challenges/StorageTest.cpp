/*
 * Checks what the game keeps on the device: cached challenge records, their scores and the contact
 * list. Records are built from JSON fields and handed to the cache, which has to decide between an
 * old and a new record with the same id. A second cache or contact list made in the same test
 * reads back what the first one stored.
 */
#include "engine/runtime/Files.h"
#include "engine/runtime/Runtime.h"
#include "mobile/ContactList.h"
#include "multiplayer/ChallengeCache.h"
#include "tests/rig/GameRig.h"

#include <gmock/gmock.h>

#include <limits>

namespace quorvane {
namespace {

class ChallengeStorage : public GameRig {
protected:
    void SetUp() override { start(); }

    static ChallengePtr record(const nlohmann::json& fields) {
        auto made = std::make_shared<Challenge>();
        made->setFromJson(fields);
        return made;
    }
};

TEST_F(ChallengeStorage, TheCacheKeepsAnUnsentComparisonAndTakesALaterTurn) {
    const auto compared = record({{"id", "a"}, {"ownerId", "me"}, {"numRounds", 3}, {"answersForLastTime", {0, -1}}});
    const auto later = record({{"id", "b"}, {"numRounds", 4}, {"message", "Ahoj"}});
    ChallengeCache cache;
    // A null entry in the list must be passed over without losing its neighbours.
    cache.addCache({record({{"id", "b"}, {"numRounds", 2}}), nullptr, compared});
    // For "a" the round is the same, so the held record with its answersForLastTime stays and only
    // takes over the deleted mark, not the questions. For "b" round 4 follows round 2, so the new
    // record replaces the old one.
    cache.addCache({record({{"id", "a"}, {"numRounds", 3}, {"questions", {1, 2}}, {"deleted", true}}), later});
    EXPECT_THAT(cache.challenges(), testing::ElementsAre(later, compared));
    EXPECT_TRUE(compared->deleted && compared->questions.empty());

    cache.save();
    const ChallengeCache reread;
    EXPECT_EQ(reread.getChallenge("a")->toJson(), compared->toJson());
    EXPECT_EQ(reread.getChallenge("b")->toJson(), later->toJson());
    EXPECT_EQ(reread.getChallenge(std::nullopt), nullptr);
}

TEST_F(ChallengeStorage, AtTheLargestCountOfSetsTheHolderTellsTurnsApart) {
    // The count cannot grow beyond this, so two turns in a row may carry the same number. The same
    // owner then means the same turn, and a different owner a later one.
    constexpr int LAST = std::numeric_limits<int>::max();
    const auto sent = record({{"id", "c"}, {"ownerId", "bob"}, {"numRounds", LAST}, {"questions", {1, 2, 3, 4, 5, 6}}});
    ChallengeCache cache;
    cache.addCache({sent});
    cache.addCache({record({{"id", "c"}, {"ownerId", "bob"}, {"numRounds", LAST}, {"deleted", true}})});
    EXPECT_EQ(cache.getChallenge("c"), sent);
    EXPECT_TRUE(sent->deleted);

    const auto answered = record({{"id", "c"}, {"ownerId", "me"}, {"numRounds", LAST}, {"questions", {7, 8, 9}}});
    cache.addCache({answered});
    EXPECT_EQ(cache.getChallenge("c"), answered);
}

TEST_F(ChallengeStorage, TheAllTimeScoreStartsFromTheWeeklyOneWhichAloneIsTurnedRound) {
    enterGame();
    const auto challenge = record({{"weeklyScore", "3:1"}});
    challenge->updateScore(2, 5);
    challenge->updateScore(4, 4);
    challenge->flipScore();
    // From 3:1 the lost round makes 3:2 and the tie adds nothing. Only the weekly score is then
    // turned round.
    EXPECT_EQ(challenge->score, game().userProxy().getHash() + "_3:xxxx_2");
    EXPECT_EQ(challenge->weeklyScore, "2:3");
}

TEST_F(ChallengeStorage, AnOpponentsNameIsNeitherCutNorAbleToAddContacts) {
    const auto file = engine::runtime().directories().documents / "quorvane_contacts";
    // The file holds one id:name pair per line. A line without a colon is skipped, and the later
    // of two entries for "ann" wins.
    engine::writeFileAtomically(file, "no colon\nann:Old\n\nann:Ann\n");
    ContactList contacts;
    // Each line break character becomes a space, so the text cannot start a new entry. Colons in a
    // name do no harm, as only the first one on a line divides it.
    contacts.saveContact("bob", "Bob: the\r\nevil:Eve");
    // An id with a colon or a line break could not be read back, so the contact is not saved, and
    // neither is one with an empty name.
    contacts.saveContact("x:y\nz", "Forged");
    contacts.saveContact("nameless", "");

    EXPECT_EQ(ContactList().getContacts(), (ContactList::Contacts{{"ann", "Ann"}, {"bob", "Bob: the  evil:Eve"}}));
    EXPECT_TRUE(contacts.hasUnchallanged({"ann"}));
    // Both saved contacts are in this list, so nobody is left; the unknown "cid" does not count.
    EXPECT_FALSE(contacts.hasUnchallanged({"bob", "ann", "cid"}));
}

} // namespace
} // namespace quorvane

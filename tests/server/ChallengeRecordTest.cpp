/*
 * Checks how a challenge record moves between two players. A save names the next holder in
 * ownerId, so once Ann has saved turn(bob, 1) the record is Bob's and it is his turn to save. Each
 * test starts from such a save, then tries repeats, strangers, the deleted mark or destruction.
 * Results are read back through both players' lists, the record itself or a dump of the database.
 */
#include "tests/server/ServerTest.h"

namespace server::test {

class ChallengeRecordTest : public ServerTest {
protected:
    static Json turn(const Device& owner, int numRounds, bool deleted = false) {
        return {{"ownerId", owner.playerId}, {"numRounds", numRounds}, {"message", nullptr}, {"deleted", deleted}};
    }

    // Round counts stand in for the records: [1] means the device holds one record, saved with one
    // round.
    static Json roundsOwnedBy(const Device& device) {
        return pluck(device.get("/challenges").json()["records"], "numRounds");
    }

    const Device ann = install("Ann");
    const Device bob = install("Bob");
    const std::string path = "/challenges/" + padded("Duel");
};

TEST_F(ChallengeRecordTest, PassesBackAndForthAndARepeatedSaveChangesNothing) {
    EXPECT_EQ(ann.put(path, turn(bob, 1)).json()["id"], padded("Duel"));
    EXPECT_EQ(ann.put(path, turn(bob, 1)).status, 200) << "the first reply was lost";
    // The identical repeat above gets 200, but changed content is refused, since Bob now holds the
    // record.
    EXPECT_EQ(ann.put(path, turn(bob, 2)).status, 403);
    EXPECT_EQ(roundsOwnedBy(ann), "[]"_json);
    EXPECT_EQ(roundsOwnedBy(bob), "[1]"_json);
    EXPECT_EQ(game(bob).get("/players/" + bob.playerId).json()["waitingChallenges"], true);
    game(bob).post("/players", {{"playerId", bob.playerId}, {"waitingChallenges", false}});
    EXPECT_EQ(game(bob).get("/players/" + bob.playerId).json()["waitingChallenges"], false);

    EXPECT_EQ(bob.put(path, turn(ann, 2)).status, 200);
    EXPECT_EQ(ann.put(path, turn(bob, 1)).status, 403) << "a late copy of the first save";
    EXPECT_EQ(roundsOwnedBy(ann), "[2]"_json);
}

TEST_F(ChallengeRecordTest, StaysBetweenItsTwoPlayers) {
    ann.put(path, turn(bob, 1));
    const Device eve = install("Eve");
    Device impostor = eve;
    impostor.headers["X-Player-Id"] = bob.playerId;
    // Taken after Eve is installed, so that only the refused requests below could make a
    // difference.
    const std::string before = dumpDatabase();

    for (const Device& stranger : {eve, impostor}) {
        EXPECT_EQ(stranger.get(path).status, 403);
        EXPECT_EQ(stranger.put(path, turn(ann, 2)).status, 403);
        EXPECT_EQ(stranger.put(path, turn(bob, 1, true)).status, 403);
        EXPECT_EQ(stranger.send("DELETE", path).status, 403);
    }
    EXPECT_EQ(impostor.get("/challenges").status, 403);
    EXPECT_EQ(bob.put(path, turn(eve, 2)).status, 403);
    EXPECT_EQ(dumpDatabase(), before);
}

TEST_F(ChallengeRecordTest, TheWaitingPlayerMayOnlyMarkItDeleted) {
    ann.put(path, turn(bob, 1));
    EXPECT_EQ(ann.send("DELETE", path).status, 403);
    EXPECT_EQ(ann.put(path, turn(ann, 9, true)).status, 200);
    // Only the mark is kept from Ann's save: her ownerId and 9 rounds are dropped, so Bob still
    // holds it with 1 round.
    Json expected = turn(bob, 1, true);
    expected["id"] = padded("Duel");
    EXPECT_EQ(bob.get(path).json(), expected);

    EXPECT_EQ(bob.put(path, turn(ann, 2)).json()["deleted"], true) << "the holder had not seen the mark";
}

TEST_F(ChallengeRecordTest, ADestroyedOneDoesNotComeBack) {
    ann.put(path, turn(bob, 1));
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(bob.send("DELETE", path).status, 200);
    // While the record existed, this same repeat would get 200.
    EXPECT_EQ(ann.put(path, turn(bob, 1)).status, 403);
    EXPECT_EQ(bob.get(path).status, 404);
    EXPECT_EQ(roundsOwnedBy(bob), "[]"_json);
}

} // namespace server::test

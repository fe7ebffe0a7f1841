/*
 * Follows submitted and flagged questions from the player's app to the server's moderator and
 * back. A test sends something, gives the verdict with moderate, and calls returnLater so that the
 * restarted app asks the server again. The reward is paid in the app when the player confirms an
 * accepted row, so coins are compared around that tap and once more after a further return. Server
 * and player are new for each test, which is why the first submission or flag can be addressed as
 * number 1.
 */
#include "tests/play/CommunitySteps.h"
#include "tests/play/ProfileVisit.h"
#include "tests/play/StoredQuestions.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace support {
namespace {

const std::string QUESTION = "Jakou barvu má zralý citron z Ústí?";
const Query OK = withTexture("ok_btn.png");
const Query DELETE = withTexture("delete_icon.png");

/// Long enough for a list to ask the server again.
constexpr int NEXT_REFRESH_SECONDS = 120;

class Community : public testing::Test {
protected:
    int coins() { return player.record()["coins"]; }
    void openOwnQuestions() { openFromProfile(player, "myQuestions", "SubmitQScene"); }
    void openFlags() { openFromProfile(player, "flaggedQuestions", "FlaggedQScene"); }

    // Time passes while the app is closed, so the lists are due for a refresh when it opens. A
    // verdict given before this call is visible after it.
    void returnLater(int seconds = NEXT_REFRESH_SECONDS) {
        player.restart(seconds);
        goToProfile(player);
        dismissHints(player);
    }

    // The wait lets dialogs and lists come to rest, since the layout check and the picture would
    // otherwise catch them moving.
    void check(const std::string& shot) {
        player.wait(0.6);
        player.expectTidy();
        player.shot(shot);
    }

    void submit(const std::string& text) {
        writeQuestion(player, text);
        sendAndConfirm(player);
        player.waitForScreen("SubmitQScene");
    }

    /// Ends on the list of flags, and answers the flagged question's text.
    std::string sendAFlag() {
        const std::string question = flagAQuestion(player);
        openFlags();
        openRow(player, question);
        check("flag-kind");
        player.tapText(player.text("flaggedTypeError"));
        player.waitForText(player.text("flaggedTypeErrorMessage"));
        player.tap(OK);

        // Four letters are refused with a message, and the input stays open for the longer text.
        player.fill(ofClass("TextInput"), "čtyř");
        player.tapText(player.text("send"));
        player.waitForText(player.text("flagValidatorTextTooShort"));
        player.tap(OK);
        player.fill(ofClass("TextInput"), "Správně je něco jiného.");
        check("flag-detail");
        sendAndConfirm(player);
        player.waitForScreen("FlaggedQScene");
        // Waiting for the sent mark makes sure that the flag is on the server before a caller
        // passes a verdict on it.
        player.waitFor(withTexture("state_sent.png"));
        return question;
    }

    // Has to stay above the player, whose options take the server's url. It is also destroyed
    // after the player for the same reason.
    StandaloneServer server;
    Player player{{.serverUrl = server.url()}};
};

TEST_F(Community, AQuestionIsVotedOnAcceptedPaidOnceAndArrivesWithTheUpdate) {
    becomeCorrector(player, server, "author@example.com");
    openOwnQuestions();
    check("own-questions-empty");
    submit(QUESTION);
    check("own-questions");

    // A second player with a seed of its own casts the vote, while the author's app stays open
    // beside it.
    Player voter({.serverUrl = server.url(), .seed = 2});
    becomeCorrector(voter, server, "voter@example.com");
    openFromProfile(voter, "correction", "CorrectScene");
    dismissHints(voter);
    voter.waitForText(QUESTION);
    voter.shot("corrector");
    voter.tapText(voter.text("correctorRephrase"));
    voter.fill(ofClass("TextInput"), "Jakou barvu má citron?");
    voter.expectTidy();
    voter.shot("corrector-rephrase");
    voter.tapText(voter.text("send"));
    voter.waitFor(ofClass("FlyingCoin"));
    voter.waitForText(voter.text("correctedNoMoreSubmitted"));
    voter.wait(1);
    // One coin for the vote on top of the initial 100.
    EXPECT_EQ(voter.record()["coins"], 101);
    EXPECT_THAT(moderate(server, {"submissions"}), HasSubstr("Jakou barvu má citron?"));

    moderate(server, {"accept-submission", "1", "--pack", "7", "--level", "1"});
    // About 55 hours, far more than a list refresh needs, so that the question update is due too.
    // The question arrives in the author's wording, not in the voter's rephrasing.
    returnLater(200'000);
    EXPECT_EQ(countStoredQuestions(player.dataDir(), "text = '" + QUESTION + "'"), 1);

    openOwnQuestions();
    openRow(player, QUESTION);
    check("question-accepted");
    player.tap(OK);
    player.waitFor(ofClass("ReviewReward"));
    player.wait(0.3);
    // Leaves 0.3 s into the reward, while it is still being shown; the full 15 coins must be there
    // all the same, 100 + 15 = 115.
    player.back();
    player.waitForScreen("SubmitQScene");
    EXPECT_EQ(coins(), 115);

    // Deleted here, the row comes back from the server, closed.
    returnLater();
    openOwnQuestions();
    openRow(player, QUESTION);
    player.tap(DELETE);
    player.waitForText(player.text("youHaveNoSubmitted"));
    returnLater();
    openOwnQuestions();
    openRow(player, QUESTION);
    // With no button to confirm, the returned row cannot pay again, so the sum below stays at 115.
    EXPECT_FALSE(player.sees(OK));
    EXPECT_EQ(coins(), 115);
    EXPECT_THAT(player.record()["achievementProgresses"], Contains("6p1"));
}

TEST_F(Community, ADraftSurvivesBackAFailedSendAndARestartAndARejectionPaysNothing) {
    // A text already in the catalogue, so that sending it brings up the list of duplicates.
    const std::string known = catalogue("cs_CZ").front().text;
    becomeCorrector(player, server, "author@example.com");
    openOwnQuestions();
    writeQuestion(player, "Rozepsaná");
    player.back();
    player.waitForScreen("SubmitQScene");
    openRow(player, "Rozepsaná");
    player.fill(ofClass("TextInput").nth(0), known);
    check("question-editor");
    // Stopped only now, after the draft is written, so that it is the sending that fails. It must
    // run again before returnLater, as the next attempt needs it.
    server.stop();
    sendAndConfirm(player);
    player.waitForText(player.text("serverConnectionFailed"));
    server.start();

    returnLater();
    openOwnQuestions();
    openRow(player, known);
    // One of the answers from the first writing, which shows that the draft kept more than the
    // question's text.
    EXPECT_TRUE(player.sees(withText("Šedá")));
    sendAndConfirm(player);
    player.waitFor(withTextContaining("1) " + known));
    check("question-duplicates");
    // Confirming sends the question despite the match. The failed attempt stored nothing, so this
    // one is submission 1.
    player.tap(OK.inside(ofClass("DuplicatesDialog")));
    player.waitForScreen("SubmitQScene");

    moderate(server, {"reject-submission", "1", "--reason", "Tu už máme."});
    returnLater();
    openOwnQuestions();
    openRow(player, known);
    EXPECT_TRUE(player.sees(withText(player.text("submitRejectedReason") + "\nTu už máme.")));
    // Inside the rejected question there is nothing to delete with; the icon appears in the list
    // once the reason has been seen.
    EXPECT_FALSE(player.sees(DELETE));
    player.back();
    player.waitFor(DELETE);
    // Leaves time for a payment, so that the unchanged 100 means none came.
    player.wait(2);
    EXPECT_EQ(coins(), 100);
}

TEST_F(Community, ClosedSubmissionsAndABanGetTheirMessages) {
    becomeCorrector(player, server, "author@example.com");
    moderate(server, {"close-submissions"});
    openOwnQuestions();
    player.tapText(player.text("submitNewQuestion"));
    player.waitForText(player.text("submittedClosed1"));
    player.tap(OK);
    dismissHints(player);

    moderate(server, {"open-submissions"});
    moderate(server, {"ban", player.record()["id"]});
    returnLater(1000);
    openOwnQuestions();
    player.tapClass("ReviewRow");
    player.waitForText(player.text("userBanned"));
    player.tap(OK);
    player.waitForScreen("SubmitQScene");
}

TEST_F(Community, WhenTheServerHoldsTooManyWaitingTheEditorAndTheFlagSayTheirOwnText) {
    becomeCorrector(player, server, "author@example.com");
    const std::string id = player.record()["id"];
    // The lists have counted nothing waiting, and the player's other device sends its own.
    openOwnQuestions();
    // Added after the list was opened, so the app still counts none and lets the question be
    // written. The refusal has to come from the server's answer.
    addWaiting(server, "Submission", id, 10);
    writeQuestion(player, QUESTION);
    sendAndConfirm(player);
    player.waitForText(player.text("submitTooManySent"));
    check("question-too-many");
    player.tap(OK);
    player.back();
    player.waitForScreen("SubmitQScene");
    // The refused question must not be marked as sent; it stays a draft.
    EXPECT_FALSE(player.sees(withTexture("state_sent.png")));

    // Flagging starts from launch or the title menu, not from the list of questions.
    player.restart();
    const std::string question = flagAQuestion(player);
    openFlags();
    // Again after the list has loaded, for the same reason as with the submissions.
    addWaiting(server, "Flag", id, 15);
    openRow(player, question);
    player.tapText(player.text("flaggedTypeTypo"));
    player.fill(ofClass("TextInput"), "Správně je něco jiného.");
    sendAndConfirm(player);
    player.waitForText(player.text("flaggedTooManySent"));
    check("flag-too-many");
    EXPECT_THAT(moderate(server, {"flags"}), Not(HasSubstr("Správně je něco jiného.")));
}

TEST_F(Community, AGuestsAcceptedFlagPaysEightCoinsOnce) {
    const std::string question = sendAFlag();
    moderate(server, {"accept-flag", "1"});
    // Read after the verdict but before the app learns of it, since flagging began with a round
    // that may have changed the coins.
    const int before = coins();
    returnLater();
    openFlags();
    check("flags");
    openRow(player, question);
    player.tap(OK);
    player.waitFor(ofClass("ReviewReward"));
    // Long enough for the reward to play out before the picture and the sum.
    player.wait(5);
    player.shot("flag-reward");
    EXPECT_EQ(coins(), before + 8);

    returnLater();
    openFlags();
    openRow(player, question);
    EXPECT_FALSE(player.sees(OK));
    EXPECT_EQ(coins(), before + 8);
    EXPECT_THAT(player.record()["achievementProgresses"], Contains("5p1"));
}

TEST_F(Community, AFlagSentAsAGuestIsStillClosedAndPaidAfterASocialLogin) {
    const std::string question = sendAFlag();
    const auto guest = player.record()["id"];
    moderate(server, {"accept-flag", "1"});
    returnLater();
    openFlags();
    // The guest sees the accepted flag but leaves without confirming it, so the reward is still
    // open when the account changes.
    player.waitFor(withTexture("state_accepted.png"));
    player.back();
    player.waitForScreen("ProfileScene");
    player.tapText(player.text("doLogin"));
    player.waitForScreen("LoginScene");
    player.tapTexture("fbIconBig.png");
    player.waitForText(player.text("loginSuccessful"));
    player.waitForScreen("TitleScene");
    // If the login kept the guest's id, the rest would prove nothing about carrying a flag over.
    ASSERT_NE(player.record()["id"], guest);

    // Read after the login, because the new account may hold a different sum from the guest's.
    const int before = coins();
    goToProfile(player);
    openFlags();
    openRow(player, question);
    player.tap(OK);
    player.waitFor(ofClass("ReviewReward"));
    player.wait(5);
    player.expectTidy();
    EXPECT_EQ(coins(), before + 8);
}

TEST_F(Community, ARejectedFlagShowsItsReasonAndCanThenBeDeleted) {
    const std::string question = sendAFlag();
    moderate(server, {"reject-flag", "1", "--reason", "Odpověď sedí."});
    const int before = coins();
    returnLater();
    openFlags();
    openRow(player, question);
    // The reason has to be confirmed first; only then does the delete icon appear.
    player.tap(OK);
    player.waitFor(DELETE);
    check("flag-rejected");
    EXPECT_TRUE(player.sees(withText("Odpověď sedí.")));
    player.tap(DELETE);
    player.waitForText(player.text("youHaveNoFlagged"));
    // Neither confirming the rejection nor deleting the flag pays anything.
    EXPECT_EQ(coins(), before);
}

} // namespace
} // namespace support

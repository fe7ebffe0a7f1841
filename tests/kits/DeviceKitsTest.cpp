#include "engine/http/Client.h"
#include "tests/kits/KitsRig.h"

#include <nlohmann/json.hpp>

namespace kits {
namespace {

/// How many tenths of a second a request from another device may wait for its reply.
constexpr int REPLY_TRIES = 50;

class DeviceKitsTest : public KitsRig {
protected:
    /// Starts a run, plays that many rounds and answers how often the prompt came.
    int promptsAfter(int events, std::optional<std::string> storeAddress) {
        launch("ann");
        int prompts = 0;
        kits->rating->on(RatingKit::PROMPT_DUE, *this, [&] { ++prompts; });
        kits->rating->initialise({.eventsUntilPrompt = 5, .storeIdAndroid = "a.b", .storeAddress = storeAddress});
        kits->rating->applicationLaunched();
        while (events-- > 0)
            kits->rating->significantEvent();
        return prompts;
    }
};

TEST_F(DeviceKitsTest, TheRatingPromptCountsAcrossRunsAndNeedsAStore) {
    const std::string store = "https://store.example.com/?id=";
    EXPECT_EQ(promptsAfter(4, store), 0);
    EXPECT_EQ(promptsAfter(1, store), 1);
    kits->rating->answer(RatingAnswer::RemindLater);
    EXPECT_EQ(promptsAfter(4, store), 0);
    EXPECT_EQ(promptsAfter(9, std::nullopt), 0);
    EXPECT_EQ(promptsAfter(1, store), 1);
    kits->rating->answer(RatingAnswer::Rate);
    EXPECT_EQ(runtime->device().lastOpenedUrl(), store + "a.b");
    EXPECT_EQ(promptsAfter(20, store), 0);
}

TEST_F(DeviceKitsTest, NoTextCanAddAFieldToAMail) {
    launch("ann");
    kits->mail->compose("a?cc=x@example.com\n", "Tom &\nJerry", "č\nb");
    EXPECT_EQ(runtime->device().lastOpenedUrl(),
              "mailto:a%3Fcc%3Dx@example.com?subject=Tom%20%26%20Jerry&body=%C4%8D%0D%0Ab");
}

TEST_F(DeviceKitsTest, ANotificationArrivesOnceUnderATokenThatNeverChanges) {
    std::vector<std::string> tokens;
    int notifications = 0;
    for (int runs = 0; runs < 2; ++runs) {
        launch("ann");
        kits->push->on(PushKit::REGISTERED, *this, [&](const std::string& token) { tokens.push_back(token); });
        kits->push->on(PushKit::NOTIFICATION, *this, [&] { ++notifications; });
        kits->push->registerDevice("sender");
        run(0.1);
    }
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0], tokens[1]);

    // An opponent on another device, who has a challenge with the player, asks for the notice.
    engine::http::Client opponent;
    const std::string opponentId(20, 'B');
    const auto send = [&](const std::string& path, const nlohmann::json& body) {
        // Owned by this one send, so a reply that comes after it has given up writes into nothing.
        engine::Scope reply;
        int status = 0;
        opponent.send({.method = path.starts_with("/backend/cz/challenges") ? "PUT" : "POST",
                       .url = address + path,
                       .headers = {{"X-Api-Token", server::DEFAULT_API_TOKEN},
                                   {"Content-Type", "application/json"},
                                   {"Authorization", "Bearer " + std::string(40, 'b')},
                                   {"X-Player-Id", opponentId}},
                       .body = body.dump()},
                      {reply, [&status](const engine::http::Response& response) { status = response.status; }});
        for (int tries = 0; status == 0 && tries < REPLY_TRIES; ++tries)
            run(0.1);
        return status;
    };
    ASSERT_EQ(send("/backend/cz/players", {{"id", opponentId}}), 200);
    ASSERT_EQ(send("/backend/cz/challenges/" + opponentId, {{"ownerId", player().id}, {"numRounds", 1}}), 200);
    ASSERT_EQ(send("/api/cz/players/notify", {{"newGame", true}, {"playerId", player().id}}), 200);
    run(20);
    EXPECT_EQ(notifications, 1);
}

} // namespace
} // namespace kits

#pragma once

#include "engine/runtime/EventDispatcher.h"

#include <optional>
#include <string>

namespace kits {

struct RatingPrompt {
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string declineLabel;
    std::string remindLabel;
};

struct RatingSetup {
    int eventsUntilPrompt = 0;
    /// Days since the first launch; negative for no such wait.
    int daysUntilPrompt = -1;
    std::string storeIdAndroid;
    std::string storeIdIOS;
    /// The game's page is this address followed by the store id. Without it the player is never asked.
    std::optional<std::string> storeAddress;
    RatingPrompt prompt;
};

enum class RatingAnswer { Rate, Decline, RemindLater };

/// Decides when to ask the player to rate the game, and leads to the store.
class RatingKit : public engine::EventDispatcher {
public:
    /// The listener shows the prompt and calls answer().
    static constexpr engine::Event<RatingPrompt> PROMPT_DUE{"rating-prompt-due"};

    virtual bool isSupported() const = 0;
    virtual void initialise(RatingSetup setup) = 0;
    virtual void applicationLaunched() = 0;
    virtual void significantEvent() = 0;
    virtual void answer(RatingAnswer answer) = 0;
};

} // namespace kits

#pragma once

#include "minigame/CtMiniGame.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

/// What the device remembers between runs, apart from the question database. Whoever changes a field calls save().
/// The initial values are those of a new installation; times are Unix seconds.
class Settings {
public:
    static constexpr const char* PREFS = "QuorvanePrefs";

    /// A value that is absent, null or of the wrong kind keeps its default.
    void load();
    /// On disk when this returns. A failure goes to the uncaught-error handler, and the caller carries on.
    void save() const;

    /// Sets the whole-number field of that name, if there is one; achievement progress is mirrored this way.
    bool setByName(std::string_view field, int value);

    bool enableSound = true;
    bool firstStart = true;
    std::string lastMailEntered;
    std::string lastAppVersion;
    int lastQuestionUpdate = 0;
    int lastSubmittedRefresh = 0;
    int lastFlaggedRefresh = 0;
    int lastChallengeRefresh = 0;

    bool showHelp = true;
    bool showPackageHelp = true;
    bool showStandartExhausted = true;
    bool showSubmitQTutorial = true;
    /// By minigame id; entry 0 is unused.
    std::array<bool, CtMiniGame::length + 1> showMinigameHelp{true, true, true, true, true};
    /// Best times in seconds, by minigame id.
    std::array<std::optional<double>, CtMiniGame::length + 1> miniGameHighscore;
    /// The one-time flags that are used up.
    std::vector<std::string> once;

    bool xmaxBonus = false;
    int numApprovedQuestions = 0;
    int lastSavedAmountOfCoin = 0;
    bool userBanned = false;

    int correctedToday = 0;
    /// The local day of the week (0 is Sunday) and the local date (as YYYYMMDD, 0 for none) of that count.
    int lastCorrectAt = 0;
    int lastCorrectDate = 0;

    /// The players for whom the push token has been posted.
    std::vector<std::string> pushTokenSend;
    int roundsWithoutAd = 1;
    /// Showings of each own advertisement, by its id.
    std::vector<int> adsShown;
    /// The packs whose answer log has been posted.
    std::vector<int> packLogSent;

    // Counted anew in each run and never stored.
    int numOfSentSubmitted = 0;
    int numOfSentFlagged = 0;
};

} // namespace quorvane

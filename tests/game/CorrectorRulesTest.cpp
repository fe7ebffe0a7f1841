/*
 * Checks the conditions for becoming a corrector: enough play, a high enough mean rate over four
 * packs, and a standing in which a single merit suffices unless the player is a guest.
 */
#include "game/CorrectorRules.h"

#include <gtest/gtest.h>

#include <array>

namespace quorvane {
namespace {

TEST(CorrectorRules, PlayCountsFromFourPacksAndThreeHundredAnswers) {
    EXPECT_TRUE(hasPlayedEnoughToCorrect(4, 300));
    // Both thresholds must be met: 1000 answers do not make up for a missing pack, nor 8 packs for
    // a missing answer.
    EXPECT_FALSE(hasPlayedEnoughToCorrect(3, 1000));
    EXPECT_FALSE(hasPlayedEnoughToCorrect(8, 299));
}

TEST(CorrectorRules, TheMeanRateMustExceedTheMinimumAndUnplayedPacksPullItDown) {
    // The mean must lie above 0.76: three rates of 0.8 with 0.64 give exactly that and fail, with
    // 0.641 they pass. A rate of exactly 1 is not taken as perfect play: 0.95 three times and a 1
    // fail, although their plain mean is 0.9625.
    const struct {
        std::array<double, 4> rates;
        bool enough;
    } cases[] = {
        {{0.9, 0.8, 0.7, 0.7}, true},   {{0.76, 0.76, 0.76, 0.76}, false},
        {{0.8, 0.8, 0.8, 0.64}, false}, {{0.8, 0.8, 0.8, 0.641}, true},
        {{1, 1, 1, 1}, false},          {{0.95, 0.95, 0.95, 1}, false},
        {{0.99, 0.99, 0.99, 1}, true},
    };
    for (const auto& [rates, enough] : cases)
        EXPECT_EQ(playsWellEnoughToCorrect(rates), enough) << testing::PrintToString(rates);
}

TEST(CorrectorRules, AnyOneMeritIsEnoughExceptForAGuest) {
    EXPECT_FALSE(CorrectorStanding{.isGuest = false}.isCorrector());
    for (CorrectorStanding standing : {CorrectorStanding{.isSuperUser = true},
                                       {.playsWell = true},
                                       {.approvedOnRecord = 1},
                                       {.approvedOnDevice = 1}}) {
        // The same standing is asked as a guest and then not, so that only the guest flag can
        // explain the different answers.
        standing.isGuest = true;
        EXPECT_FALSE(standing.isCorrector());
        standing.isGuest = false;
        EXPECT_TRUE(standing.isCorrector());
    }
}

} // namespace
} // namespace quorvane

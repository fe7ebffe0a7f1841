#pragma once

#include "game/Bout.h"
#include "game/GameProgress.h"
#include "scene/Scene.h"

namespace engine {
class Timeline;
}

namespace kits {
struct BackendError;
}

namespace quorvane {

class AchievementDialog;
class BoxingRing;
class ChallangeContext;
class Comparison;
class HandOver;
class MatchShow;
class ScorePosters;

/// The screen that closes every round. A single round, and a set that both players of a challenge have answered, are
/// retold as a boxing match and then paid; a new set of a challenge is sent to the opponent.
class EndGameScene final : public Scene {
public:
    static constexpr const char* NAME = "EndGameScene";
    static constexpr int ID = 6;

    EndGameScene();
    ~EndGameScene() override;

    /// Once, right after the screen has been shown. Without a context it ends a single round.
    void showEnd(GameProgress progress, std::shared_ptr<ChallangeContext> ctx = nullptr);

private:
    void initScene() override;
    void onDispose() override;
    void addSkipControl();
    ScorePosters& addOwnScore(const Bout& bout);

    void showEndSingle();
    void showEndChallenge();
    void playMatch(const Bout& bout, ScorePosters& posters, const std::vector<int>& opponentAvatar);
    void showReward(int amount, double time);
    void payReward(int amount);
    void skipHandler();

    void finish();
    /// Returns the first dialog that announces a new tier, if any.
    AchievementDialog* advanceAchievements();
    bool writesProgress(int value) const;
    void creditReward();
    void finishSingleGame();
    void goToCreateGameScreen();
    void finishChallange();

    void showPartialResultAndSend();
    void sendToFriend();
    void addSendAgainButton();
    void doSubmit(const std::optional<std::string>& message);
    void sendAgain();
    /// What the back key does after a failed send: leaves for the list without the set, as quitting the game would.
    void giveUpSend();
    void sent();
    void sendFailed(const kits::BackendError& error);

    GameProgress _progress;
    std::shared_ptr<ChallangeContext> _currentChallange;
    std::unique_ptr<MatchShow> _show;
    std::unique_ptr<Comparison> _comparison;
    std::unique_ptr<HandOver> _handOver;
    std::unique_ptr<engine::Timeline> _sendTimeline;

    int _targetUserCoinAmount = 0;
    std::vector<const char*> _achievementsToIncrement;
    std::map<std::string, int> _achievementsToUpdate;
    bool _isFinished = false;

    BoxingRing* _ring = nullptr;
    engine::DisplayObject* _skipButton = nullptr;
    engine::DisplayObject* _skipText = nullptr;
    /// Shown after a failed send, which leaves the set on this screen.
    engine::DisplayObject* _sendAgainButton = nullptr;
};

} // namespace quorvane

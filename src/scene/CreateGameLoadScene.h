#pragma once

#include "db/vo/PackVO.h"
#include "game/GameProgress.h"
#include "scene/Scene.h"

namespace quorvane {

class ChallangeContext;
class Challenge;
class FightPoster;

/// The way into a round: gathers its six questions and picks its minigame behind a fight poster, then hands them to the
/// round screen.
class CreateGameLoadScene final : public Scene {
public:
    static constexpr const char* NAME = "CreateGameLoadScene";
    static constexpr int ID = 4;

    /// Once, right after the screen has been shown. Six packs, one for each question, draw a new set: a single round,
    /// or the player's own set of a challenge. No packs load the set that the challenge's record holds.
    void loadGame(const std::vector<PackPtr>& packs, std::shared_ptr<ChallangeContext> ctx = nullptr);

private:
    /// Null in a single round and in the first set of a challenge.
    Challenge* record() const;
    void drawSet(const std::vector<PackPtr>& packs);
    void readReceivedSet();
    void drawPoster();

    void questionReadyCallback(const QuestionPtr& question);
    void noQuestionFound();
    void storeHasAnswered();
    void qread(const std::vector<QuestionPtr>& set);
    void qfault();
    void askForUpdate();

    void gameReady();
    void touchHandler(const engine::TouchEvent& event);
    void startGame();
    void showHelpAvatar();
    void startGameReal();

    /// Its questions are six slots, empty until they are filled.
    GamePackage _gamePackage;
    std::shared_ptr<ChallangeContext> _challange;
    bool _createFromFlox = false;
    /// Answers of the question store to the draws of a new set, failures included.
    int _callbacksCounter = 0;
    bool _isInError = false;
    /// The start of the round is committed.
    bool _pastThisPoint = false;

    FightPoster* _poster = nullptr;
};

} // namespace quorvane

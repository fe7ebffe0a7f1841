#pragma once

#include "game/GameProgress.h"
#include "game/effects/QuestionShuffle.h"
#include "scene/Scene.h"

namespace quorvane {

class ChallangeContext;
class FlagQButton;
class PauseDialog;
class RoundBoard;

/// The round: six questions against the clock, each followed by its verdict, with the bomb that swaps a question, the
/// minigame that removes wrong answers, and the pause. It holds the rules and the state; RoundBoard is the view.
class GameScene final : public Scene {
public:
    static constexpr const char* NAME = "GameScene";
    static constexpr int ID = 9;

    enum State {
        STATE_PLAYING = 1, ///< The question may be answered.
        STATE_PAUSE,       ///< The pause dialog, the minigame, or the moment before the tutorial.
        STATE_ANIM,        ///< An answer, a time-out or a bomb is shown.
        STATE_DIALOG,      ///< The verdict is open.
        STATE_HELP         ///< The tutorial hints are shown.
    };

    /// Once, right after the screen has been shown. A single round has no challenge.
    void startGame(GameProgress progress, std::shared_ptr<ChallangeContext> challange = nullptr);

    /// A set received from an opponent must be played as it is, so it allows no bombs.
    bool isPlayingPremadeSet() const { return _isPlayingPremadeSet; }
    void setIsPlayingPremadeSet(bool premade);

    State state() const { return _state; }

protected:
    void initScene() override;

private:
    QuestionPtr& currentQuestion();
    void showCurrentQuestion();
    void refreshBombBtn();

    void answerPressed(int position);
    void timeUpHandler();
    void showNote(const std::string& note);
    void levelEnd();
    void flagCurrentQuestion();
    void nextLevel();

    void bombBtnTriggeredHandler();
    void changeBombs(int change);
    void replaceQuestion();
    void bombQuestionCallback(const QuestionPtr& drawn);
    void giveBombBack();

    void showHelp();
    void helpFinished(int stars);

    void pauseGame();
    void resumeGame();
    void onBackButton();
    void showHelpUI();

    State _state = STATE_PLAYING;
    GameProgress _currentGame;
    std::shared_ptr<ChallangeContext> _currentChallange;
    QuestionShuffle _shuffle;
    bool _isPlayingPremadeSet = false;
    /// Draws of the current bomb that brought the same question again.
    int _bombFailCounter = 0;
    /// The runtime's seconds when the question was shown or the round last resumed.
    double _lastDisplayTime = 0;
    std::optional<int> _helpUsedInLevel;

    RoundBoard* _board = nullptr;
    FlagQButton* _flagBtn = nullptr;
    engine::Ref<PauseDialog> _pauseDialog;
};

} // namespace quorvane

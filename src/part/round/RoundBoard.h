#pragma once

#include "engine/display/Container.h"
#include "game/effects/QuestionShuffle.h"

namespace engine {
class Tween;
}

namespace quorvane {

class AnswerButton;
class Assets;
class BrainTimer;
class ButtonWCounter;
class LevelPanel;
class QuestionBar;
class SButton;
class StarParticles;

/// All that is seen of a question: lays the round's widgets out and animates them together. It decides nothing.
class RoundBoard final : public engine::Container {
public:
    /// Carries the position of the answer.
    static constexpr engine::Event<int> ANSWER_TAPPED{"event-answer-tapped"};

    RoundBoard(Assets& assets, double width, double height, double timeLimitSeconds);

    BrainTimer& timer() { return *_timer; }
    SButton& pauseBtn() { return *_pauseBtn; }
    ButtonWCounter& bombBtn() { return *_bombBtn; }
    SButton& helpBtn() { return *_helpBtn; }
    void showHelpIcon(int helpId);

    void showQuestion(const QuestionVO& question, const QuestionShuffle& shuffle);
    /// Disables the answers and marks the correct one, and as wrong the chosen one or, without a choice, all others.
    void showOutcome(int correct, std::optional<int> chosen);

    // The three stages of a bomb; a new question is shown between the last two.
    void burstBomb();
    void blowTextsAway();
    void bringLabelsBack();

    /// Makes room for the minigame, and returns afterwards.
    void slideAway();
    void slideBack();
    /// Marks the answers as wrong and, a little later, fades them out.
    void removeAnswers(const std::vector<int>& positions);
    /// Lets answers that are still fading out vanish at once.
    void finishRemovals();
    void shakeHelpBtn();

private:
    /// A widget that leaves the screen for the minigame.
    struct Slide {
        engine::DisplayObject* widget;
        engine::Point home;
        engine::Point away;
    };
    struct Removal {
        AnswerButton* answer;
        engine::Ref<engine::Tween> fade;
    };

    void addAnswers(double width, double height);
    void addHeading(double width, double height);
    void addTools(double width, double height, double timeLimitSeconds);
    void placeSliding(engine::DisplayObject& widget, engine::Point home, engine::Point way);

    Assets& _assets;
    std::array<AnswerButton*, QuestionShuffle::NUM_ANSWERS> _answers{};
    QuestionBar* _questionBar = nullptr;
    LevelPanel* _levelPanel = nullptr;
    SButton* _pauseBtn = nullptr;
    ButtonWCounter* _bombBtn = nullptr;
    SButton* _helpBtn = nullptr;
    BrainTimer* _timer = nullptr;
    StarParticles* _particles = nullptr;
    std::vector<Slide> _slides;
    std::vector<Removal> _hideButtonsTweens;
};

} // namespace quorvane

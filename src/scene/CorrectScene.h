#pragma once

#include "db/vo/QuestionSubmittedVO.h"
#include "scene/Scene.h"

namespace engine {
class SkinnedButton;
class TextField;
} // namespace engine

namespace quorvane {

/// Where a corrector judges other players' questions, one at a time, for a coin each. The next question is fetched
/// while the player reads.
class CorrectScene final : public Scene {
public:
    static constexpr const char* NAME = "CorrectScene";
    static constexpr int ID = 3;

protected:
    void initScene() override;

private:
    struct Verdict;

    double addSkipControl();
    double addVerdictButtons();
    void addTextAreas(double top, double bottom);
    void addLoadingIcon();
    void setVerdictsEnabled(bool enabled);

    void moveOn(double delaySeconds);
    void loadQuestion();
    void takeNextQuestion();
    void showQuestion(QuestionSubmittedVO question);
    void prefetch();

    void choose(const Verdict& verdict);
    void vote(std::string_view verdict, const std::optional<std::string>& improvedText);

    std::optional<QuestionSubmittedVO> _current;
    std::optional<QuestionSubmittedVO> _prefetched;
    bool _isPrefetching = false;

    engine::TextField* _questionArea = nullptr;
    engine::TextField* _answersArea = nullptr;
    engine::DisplayObject* _loadingIcon = nullptr;
    std::vector<engine::SkinnedButton*> _verdictButtons;
};

} // namespace quorvane

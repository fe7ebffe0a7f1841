#pragma once

#include "db/vo/QuestionSubmittedVO.h"
#include "scene/community/ReviewListScene.h"

namespace quorvane {

/// The questions that the player has written, and the button for a new one.
class SubmitQScene final : public ReviewListScene {
public:
    static constexpr const char* NAME = "SubmitQScene";
    static constexpr int ID = 19;

protected:
    void initScene() override;
    void requestRows() override;
    void readRows() override;

private:
    void fill(const std::vector<QuestionSubmittedPtr>& rows);
    void startNewQuestion();
    void open(const QuestionSubmittedPtr& row);
};

} // namespace quorvane

#pragma once

#include "db/vo/QuestionFlaggedVO.h"
#include "scene/community/ReviewDetailScene.h"

namespace engine {
class TextField;
class TextInput;
} // namespace engine

namespace quorvane {

struct QuestionVO;

/// One of the player's flags: the question, the kind of fault and a comment, to complete and send, or to see its
/// decision.
class FlaggedQDetailScene final : public ReviewDetailScene {
public:
    static constexpr const char* NAME = "FlaggedQDetailScene";
    static constexpr int ID = 7;

    FlaggedQDetailScene();

    /// Called right after the screen has been shown.
    void show(const QuestionFlaggedPtr& flag, const QuestionVO& question);

protected:
    void initScene() override;
    void send() override;
    void copyInputs() override;

private:
    void showReason(const std::string& reason);
    void showKind();
    void askForKind();
    void post();

    QuestionFlaggedPtr _flag;
    engine::SkinnedButton* _kindButton = nullptr;
    engine::TextField* _questionBlock = nullptr;
    engine::TextInput* _comment = nullptr;
    engine::Container* _reason = nullptr;
};

} // namespace quorvane

#pragma once

#include "db/vo/QuestionSubmittedVO.h"
#include "scene/community/ReviewDetailScene.h"

#include <array>

namespace engine {
class TextInput;
}

namespace quorvane {

/// The question editor: one of the player's own questions, to write, check and send, or to see its decision.
class SubmitQDetailScene final : public ReviewDetailScene {
public:
    static constexpr const char* NAME = "SubmitQDetailScene";
    static constexpr int ID = 18;

    SubmitQDetailScene();

    /// Called right after the screen has been shown.
    void edit(const QuestionSubmittedPtr& question);

protected:
    void initScene() override;
    void send() override;
    void copyInputs() override;

private:
    void addInputs();
    const char* refusal();
    void checkForDuplicates();
    void post();

    QuestionSubmittedPtr _question;
    /// The question, the correct answer and the three wrong ones.
    std::array<engine::TextInput*, 5> _inputs{};
    /// The game server takes no submissions now.
    bool _closed = false;
};

} // namespace quorvane

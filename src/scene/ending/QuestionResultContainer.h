#pragma once

#include "db/vo/QuestionVO.h"
#include "engine/display/Container.h"

namespace engine {
class Timeline;
}

namespace quorvane {

/// The result card of one question, as wide as the stage: the question, its correct answer on green and the wrong ones
/// that were chosen on red. In a challenge two small avatars show who chose what, and a coin marks a question that only
/// the player knew. It is drawn when it reaches the stage.
class QuestionResultContainer final : public engine::Container {
public:
    struct Opponent {
        int answerCode = 0;
        std::vector<int> avatar;
    };

    /// The card number counts from 1.
    QuestionResultContainer(int cardNumber, QuestionVO question, int answerCode,
                            std::optional<Opponent> opponent = std::nullopt);

    static double containerWidth();
    static double containerHeight();
    int result() const { return _result; }

    /// Hides the coloured strips, and fades them in once a card that starts at `time` has arrived.
    void addToTimeline(engine::Timeline& timeline, double time);

protected:
    void onFirstAddedToStage() override;

private:
    std::string getQuestionAnswer(int code) const;
    /// The codes that get a line, from the top.
    std::vector<int> shownAnswers() const;

    void drawQuestion(const engine::Rect& band);
    /// Returns the top of each line.
    std::vector<double> drawAnswers(const std::vector<int>& codes, const engine::Rect& area, double textRight);
    void drawAvatar(std::optional<std::vector<int>> parts, double centerX, double lineTop);
    engine::DisplayObject& drawCoin();

    QuestionVO _question;
    int _result;
    std::optional<Opponent> _opponent;
    std::vector<engine::DisplayObject*> _strips;
};

} // namespace quorvane

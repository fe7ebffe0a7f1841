#pragma once

#include "db/vo/QuestionVO.h"
#include "part/dialog/BaseDialog.h"

namespace engine {
class TextField;
}

namespace quorvane {

class SButton;

/// The verdict on one question (correct, wrong or too late), with a button that shares the question. The arrow and the
/// picture of the first two verdicts dispatch COMPLETE; nothing else closes it.
class QEndDialog final : public BaseDialog {
public:
    QEndDialog(int answerCode, Assets& assetService, QuestionPtr question);

protected:
    void draw() override;

private:
    void drawCorrect();
    void drawIncorrect();
    void drawTimeUp();
    engine::TextField& addVerdict(const char* textKey, double fontSize, double height);
    SButton& addNextButton(const char* textureName, double scale);
    void addStar(engine::Point place, double delaySeconds, double seconds);
    void addShareButton();
    void share();

    int _result;
    QuestionPtr _question;
};

} // namespace quorvane

#pragma once

#include "engine/controls/ButtonBase.h"
#include "engine/display/SlicedImage.h"

namespace engine {
class TextField;
}

namespace quorvane {

class Assets;

/// One of the four answers of a question: a letter and a text on a skin that turns green or red with the outcome.
class AnswerButton final : public engine::ButtonBase {
public:
    AnswerButton(Assets& assets, double width, double height);

    /// 0 to 3 show "A" to "D"; any other id shows no letter.
    void setLetterID(int id);
    void setLabel(std::string label);

    // The first two disable the button, and the third makes it fit for a new question.
    void showCorrect();
    void showIncorrect();
    void showNormal();

    /// Blows the label off the right edge of the screen, and brings the next one in from there.
    void bombAnimation(double delaySeconds);
    void setLabelAfterBombAnimation(double delaySeconds = 0);

protected:
    void refresh() override;

private:
    void show(const char* skinName, bool enabled);

    Assets& _assets;
    const char* _skinName;
    double _labelX;
    engine::SlicedImage& _skin;
    engine::TextField& _letter;
    engine::TextField& _label;
};

} // namespace quorvane

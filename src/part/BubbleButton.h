#pragma once

#include "engine/display/Container.h"
#include "part/Wobble.h"

namespace engine {
class Image;
}

namespace quorvane {

/// The large soft button of the menus: a white ellipse around a text or an icon, which drifts and breathes about its
/// centre and dispatches TRIGGERED. It is built when it reaches the stage, at the x and y that it has then.
class BubbleButton final : public engine::Container {
public:
    /// -1 stands for the default width or height. Throws without both a label and an image name.
    BubbleButton(double width, double height, std::string label, std::string imageName = "");

    /// The resting rotation, to which the wobble is added.
    double rotation() const override { return _restingRotation; }
    void setRotation(double radians) override;

    double w;
    double h;
    /// To be set before the button reaches the stage.
    double fontSize;
    /// The resting place. Once on the stage the button is moved through these, as x and y change every frame.
    double baseX = 0;
    double baseY = 0;
    engine::Image* img = nullptr;

protected:
    void onFirstAddedToStage() override;

private:
    engine::DisplayObject& addCaption();
    void wobble(double seconds);
    void handleTouch(const engine::TouchEvent& event);

    std::string _label;
    std::string _imageName;
    engine::DisplayObject* _caption = nullptr;
    engine::Point _restingScale;
    double _restingRotation = 0;
    Wobble _wobble;
};

} // namespace quorvane

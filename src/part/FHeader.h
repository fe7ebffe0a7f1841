#pragma once

#include "engine/display/Container.h"

namespace quorvane {

class PositionSetter;

/// The title band at the top of a screen, with the title as text or as a picture, and an optional back arrow.
class FHeader final : public engine::Container {
public:
    /// With `isImage`, the title is the name of a texture.
    FHeader(std::string title, const PositionSetter& positionSetter, bool isImage = false, bool showBackground = true);

    /// Only a header that has a handler when it reaches the stage gets an arrow; an empty handler hides it.
    void setBackButtonHandler(engine::Callback<> handler);
    /// The band's height: content goes below it.
    static double realHeight();

protected:
    void onFirstAddedToStage() override;

private:
    engine::DisplayObject& addTitleImage();
    engine::DisplayObject& addTitleText();

    std::string _title;
    double _screenWidth;
    bool _isImage;
    bool _showBackground;
    engine::Callback<> _backButtonHandler;
    engine::DisplayObject* _backButton = nullptr;
};

} // namespace quorvane

#pragma once

#include "engine/controls/TextureButton.h"

namespace quorvane {

/// The plain picture button of the screens: crosses, ticks, arrows.
class SButton : public engine::TextureButton {
public:
    using TextureButton::TextureButton;
};

} // namespace quorvane

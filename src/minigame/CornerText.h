#pragma once

#include "engine/text/TextField.h"

namespace quorvane {

/// A short text in a bottom corner of a minigame, such as its clock. It takes no touches.
class CornerText final : public engine::TextField {
public:
    CornerText(double areaWidth, double areaHeight, engine::HAlign side, std::string text);
};

} // namespace quorvane

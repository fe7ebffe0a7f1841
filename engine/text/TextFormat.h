#pragma once

#include "engine/render/Geometry.h"

#include <string>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    /// The name of an outline face or a bitmap font known to the asset manager.
    std::string font;
    double size = 12;
    Color color = 0x000000;
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace engine

#pragma once

#include "engine/render/ColorMatrix.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

#include <optional>

namespace engine {

/// What was asked of a painter, kept so that it can be drawn again elsewhere.
struct Recording {
    struct Stroke {
        Matrix transform;
        double alpha;
        BlendMode blendMode;
        std::optional<ColorMatrix> filter;
        std::optional<Rect> clip;
        /// None for a plain rectangle.
        Texture texture;
        Rect source;
        Rect area;
        Color color;
    };

    std::vector<Stroke> strokes;
};

} // namespace engine

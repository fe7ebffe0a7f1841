#pragma once

#include "engine/render/Geometry.h"

namespace engine {

struct ColorMatrix;
class Texture;

enum class BlendMode { Inherit, Normal, Add, Opaque };

/// How an object is drawn, with everything it takes from its ancestors worked in.
struct DrawState {
    /// From the object's own coordinates to the stage's.
    Matrix transform;
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;
    const ColorMatrix* filter = nullptr;
};

/// Gathers what the display list draws in one frame into as few batches as it can.
class Painter {
public:
    void fill(const DrawState& state, const Rect& area, Color color);
    /// Stretches `source`, in the texture's own pixels, over `area`.
    void draw(const DrawState& state, const Texture& texture, const Rect& source, const Rect& area, Color tint);

    /// Until the matching popClip(), nothing is drawn outside this rectangle of the stage.
    void pushClip(const Rect& area);
    void popClip();
};

} // namespace engine

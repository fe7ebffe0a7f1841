#pragma once

#include "engine/render/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

struct ColorMatrix;
class Frame;
struct Recording;
class Texture;

/// Opaque draws at full strength, whatever the alpha.
enum class BlendMode { Inherit, Normal, Add, Opaque };

/// How an object is drawn, with everything it takes from its ancestors worked in.
struct DrawState {
    /// From the object's own coordinates to the pixels of the target.
    Matrix transform;
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;
    const ColorMatrix* filter = nullptr;
};

/// Turns what the display list draws into the triangles of a frame. Clipping and blend modes are worked into the
/// triangles themselves, so only a change of texture page can cost a draw call.
class Painter {
public:
    explicit Painter(Frame& frame);

    void fill(const DrawState& state, const Rect& area, Color color);
    /// Stretches `source`, in the texture's own pixels, over `area`.
    void draw(const DrawState& state, const Texture& texture, const Rect& source, const Rect& area, Color tint);

    /// Until the matching popClip(), nothing is drawn outside this rectangle of the target.
    void pushClip(const Rect& area);
    void popClip() { _clips.pop_back(); }
    /// Whether any of `area` could show.
    bool canShow(const DrawState& state, const Rect& area) const;

    /// Keeps what `paint` asks of the painter it is given.
    static Recording record(const std::function<void(Painter&)>& paint);
    void replay(const DrawState& state, const Recording& recording);

private:
    explicit Painter(Recording& recording) : _recording(&recording) {}

    void keep(const DrawState& state, const Texture& texture, const Rect& source, const Rect& area, Color color);
    void addQuad(const DrawState& state, const Texture& texture, const Rect& source, const Rect& area, Color color);

    Frame* _frame = nullptr;
    Recording* _recording = nullptr;
    std::vector<Rect> _clips;
};

} // namespace engine

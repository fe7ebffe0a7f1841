#pragma once

#include "engine/render/Geometry.h"

namespace engine {

class Frame;
class Stage;

/// Where the stage lies on a target of real pixels: as large as it fits, in the middle, with bars at the sides.
class Viewport {
public:
    Viewport(Stage& stage, Size target);

    Point toStage(Point pixel) const { return _toTarget.inverted().apply(pixel); }
    /// Replaces the frame's content by the stage as it is now.
    void paint(Frame& frame) const;

private:
    Stage& _stage;
    Size _target;
    Matrix _toTarget;
};

} // namespace engine

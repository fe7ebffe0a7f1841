#pragma once

#include "engine/render/Geometry.h"

#include <functional>
#include <vector>

namespace quorvane {

class Scene;

struct HintStep {
    const char* textKey;
    /// Left clear of the shade; empty for none.
    engine::Rect focus = {};
};

/// Shows hints one after another, each until it is tapped; then the layer fades away and `done` runs, unless the scene
/// has been left.
void showHintChain(Scene& scene, std::vector<HintStep> steps, std::function<void()> done);

} // namespace quorvane

#pragma once

#include "engine/render/Geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {
class DisplayObject;
class Stage;
} // namespace engine

namespace pilot {

/// A visible display object, as the pilot sees it.
struct Node {
    engine::DisplayObject* object;
    engine::Rect box;
    /// What the stage's edges and the clipping of its ancestors leave of the box.
    engine::Rect shown;
    double alpha;
};

/// Those of both layers, in drawing order.
std::vector<Node> visibleNodes(engine::Stage& stage);

/// Class names from the root down, joined by "/". The root of the native layer is called "NativeLayer".
std::string pathOf(const engine::DisplayObject& object, engine::Stage& stage);

nlohmann::json describe(const Node& node, engine::Stage& stage);

} // namespace pilot

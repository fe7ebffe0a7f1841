#pragma once

#include "engine/display/Container.h"

namespace quorvane {

class Assets;

/// The backdrop of the brain catcher: clouds, and grass and earth from the ground line down.
class Landscape final : public engine::Container {
public:
    Landscape(double areaWidth, double areaHeight, double groundY, const Assets& assets);
};

} // namespace quorvane

#pragma once

#include "engine/display/Container.h"

namespace quorvane {

/// A chequered flag planted in a finish marker, which tells the player that this is where to go.
class FinishFlag final : public engine::Container {
public:
    /// Takes its place and size from the marker's box.
    explicit FinishFlag(const engine::Rect& marker);

private:
    void fill(const engine::Rect& area, engine::Color color);
};

} // namespace quorvane

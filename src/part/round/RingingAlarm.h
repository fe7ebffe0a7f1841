#pragma once

#include "engine/display/Container.h"

namespace quorvane {

class Assets;

/// An alarm clock that swings for a moment while ringing marks grow around it. It is centred on its origin, and drawn in
/// the pixels of the texture set.
class RingingAlarm final : public engine::Container {
public:
    explicit RingingAlarm(const Assets& assets);

    double clockHeight() const { return _clock.localBounds().height; }

private:
    void swing(int swingsLeft);

    engine::DisplayObject& _clock;
};

} // namespace quorvane

#pragma once

#include "db/vo/PackVO.h"
#include "engine/controls/PressTracker.h"
#include "engine/display/Image.h"

namespace quorvane {

/// Shows whether a pack is ticked. It takes no touches itself: a tap anywhere on the tile or row that holds it turns
/// the pack's `selected` over, and the box is dimmed while that is pressed.
class PackCheckBox final : public engine::Image {
public:
    PackCheckBox(PackPtr pack, engine::DisplayObject& tapArea);

private:
    void handleTouch(const engine::TouchEvent& event, const engine::DisplayObject& tapArea);

    PackPtr _pack;
    engine::PressTracker _tracker;
};

} // namespace quorvane

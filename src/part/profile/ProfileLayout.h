#pragma once

#include "engine/render/Geometry.h"

namespace quorvane {

/// Where the profile's ring and its two rows of bubbles stand on a stage. All in stage pixels; the points are centres.
struct ProfileLayout {
    ProfileLayout() = default;
    ProfileLayout(double stageWidth, double stageHeight, double ringRadius);

    engine::Point ring;
    engine::Point leftBubble;
    engine::Point rightBubble;
    engine::Point lowerBubble;
    double bubbleWidth = 0;
    double bubbleHeight = 0;
};

} // namespace quorvane

/*
 * Stacks the profile from the top down: the ring goes under the header, and two rows of bubbles
 * share the height left above the bottom margin, the pair centred in it.
 */
#include "part/profile/ProfileLayout.h"

#include "core/Assets.h"
#include "part/FHeader.h"

namespace quorvane {
namespace {

constexpr double RING_BELOW_HEADER = 150;
/// Room for the identity line.
constexpr double BOTTOM_MARGIN = 70;

constexpr double BUBBLE_WIDTH_SHARE = 0.42;
constexpr double MAX_BUBBLE_CENTIMETERS = 3.5;
constexpr double BUBBLE_ASPECT = 0.62;
/// From one row to the next, in bubble heights, where there is room.
constexpr double ROW_PITCH = 1.2;

} // namespace

ProfileLayout::ProfileLayout(double stageWidth, double stageHeight, double ringRadius)
    : ring{stageWidth / 2, FHeader::realHeight() + RING_BELOW_HEADER * Assets::gfxScale + ringRadius} {
    const double top = ring.y + ringRadius;
    const double room = stageHeight - BOTTOM_MARGIN * Assets::gfxScale - top;
    const double widest =
        std::min(BUBBLE_WIDTH_SHARE * stageWidth, MAX_BUBBLE_CENTIMETERS * Assets::pixelsToCentimeter);
    // Half the room at most, so that two rows fit.
    bubbleHeight = std::min(BUBBLE_ASPECT * widest, room / 2);
    bubbleWidth = bubbleHeight / BUBBLE_ASPECT;

    // When room is short the rows close up: with 200 left and bubbles 100 high the pitch is
    // min(120, 100) = 100, and the rows fill the room exactly.
    const double pitch = std::min(ROW_PITCH * bubbleHeight, room - bubbleHeight);
    const double firstRow = top + (room - pitch) / 2;
    leftBubble = {stageWidth / 4, firstRow};
    rightBubble = {3 * stageWidth / 4, firstRow};
    lowerBubble = {stageWidth / 2, firstRow + pitch};
}

} // namespace quorvane

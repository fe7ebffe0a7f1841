/*
 * Derives one scale and shift from the sizes of the stage and the target, then uses it to paint
 * and, inverted, to turn pixels into stage points. It is computed once, so a changed size needs a
 * new Viewport.
 */
#include "engine/window/Viewport.h"

#include "engine/display/Stage.h"
#include "engine/render/Frame.h"

#include <cmath>

namespace engine {
namespace {

constexpr Color BAR_COLOR = 0x1B1B21;
/// A gap this narrow comes from rounding; the stage is enlarged to cover it.
constexpr double NARROWEST_BARS_PIXELS = 2;

} // namespace

Viewport::Viewport(Stage& stage, Size target) : _stage(stage), _target(target) {
    const Point size{1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()};
    const auto [fitting, covering] = std::minmax({target.width / size.x, target.height / size.y});
    const double gap = std::max(target.width - size.x * fitting, target.height - size.y * fitting);
    // A 320x480 stage on 700x960 pixels gets scale 2 and side bars of 30. On 641x960 the gap is 1,
    // so the scale becomes 641/320.
    const double scale = gap < NARROWEST_BARS_PIXELS ? covering : fitting;
    const auto margin = [](double spare) { return std::floor(std::max(spare, 0.0) / 2); };
    _toTarget = {scale, 0, 0, scale, margin(target.width - size.x * scale), margin(target.height - size.y * scale)};
}

void Viewport::paint(Frame& frame) const {
    const bool hasBars = _toTarget.tx > 0 || _toTarget.ty > 0;
    frame.reset(_target, hasBars ? BAR_COLOR : _stage.backgroundColor());
    Painter painter(frame);
    const DrawState state{_toTarget};
    if (hasBars) {
        // Keeps whatever lies outside the stage's bounds off the bars.
        painter.pushClip(_toTarget.apply(_stage.localBounds()));
        painter.fill(state, _stage.localBounds(), _stage.backgroundColor());
    }
    _stage.render(painter, state);
}

} // namespace engine

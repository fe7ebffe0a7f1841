/*
 * Builds both arrows from one picture and passes their clicks on as EVENT_LEFT and EVENT_RIGHT.
 */
#include "part/avatar/ArrowPair.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "part/SButton.h"

namespace quorvane {

ArrowPair::ArrowPair(double rowWidth, double size, double edgeMargin) {
    const auto addArrow = [&](const char* name, int direction, engine::Event<> event) {
        auto& arrow = add<SButton>(Game::getInstance().assets().getTextureFromAtlas(Key::arrow_next));
        arrow.setName(name);
        arrow.centerPivot();
        arrow.setScale(size * Assets::scaleFromSet);
        // A negative x scale mirrors the picture for the left arrow; the centred pivot keeps it in
        // place.
        arrow.setScaleX(direction * arrow.scaleY());
        // In a row of 600 with arrows 80 wide and no margin, the centres stand at 40 and 560.
        arrow.setX(rowWidth / 2 + direction * ((rowWidth - arrow.width()) / 2 - edgeMargin * Assets::gfxScale));
        arrow.on(TRIGGERED, *this, [this, event] { dispatch(event); });
    };
    addArrow("L", -1, EVENT_LEFT);
    addArrow("R", 1, EVENT_RIGHT);
}

} // namespace quorvane

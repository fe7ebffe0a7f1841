/*
 * Keeps a check box picture in step with the pack it points to: a tap reported by the tracker
 * writes `selected` first and then picks the texture from it, so picture and record agree.
 */
#include "part/renderer/PackCheckBox.h"

#include "core/Assets.h"
#include "core/Game.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double PRESSED_ALPHA = 0.7;

Texture lookOf(const PackVO& pack) {
    return Game::getInstance().assets().getTextureFromAtlas(pack.selected ? Key::checkBoxChecked
                                                                          : Key::checkBoxUnchecked);
}

} // namespace

// The base reads `pack` before the member moves it away, as base classes are initialised first.
PackCheckBox::PackCheckBox(PackPtr pack, DisplayObject& tapArea) : Image(lookOf(*pack)), _pack(std::move(pack)) {
    setTouchable(false);
    tapArea.on(TOUCH, *this, [this, &tapArea](const TouchEvent& event) { handleTouch(event, tapArea); });
}

void PackCheckBox::handleTouch(const TouchEvent& event, const DisplayObject& tapArea) {
    if (_tracker.update(event, tapArea, tapArea.stageBounds())) {
        _pack->selected = !_pack->selected;
        setTexture(lookOf(*_pack));
    }
    setAlpha(_tracker.isPressed() ? PRESSED_ALPHA : 1);
}

} // namespace quorvane

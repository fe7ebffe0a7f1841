#include "part/ButtonWCounter.h"

#include "core/Assets.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr Color COUNT_COLOR = 0xFF0000;

} // namespace

ButtonWCounter::ButtonWCounter(const Texture& up, int count, Texture down) : TextureButton(up, std::move(down)) {
    // The counter is scaled with the button, so it is measured in the picture's pixels rather than the stage's.
    const double scale = Assets::gfxScale / Assets::scaleFromSet;
    TextFormat format =
        QuorvaneTheme::semibold(QuorvaneTheme::smallFontSize / Assets::scaleFromSet, COUNT_COLOR, HAlign::Right);
    format.vAlign = VAlign::Top;
    _counter = &face().add<TextField>(80 * scale, 75 * scale, std::to_string(count), format);
    _counter->setName("count");
    _counter->setWordWrap(false);
    // 13 and 7 pixels further in than a plain picture would need: our button pictures have a thick frame, on
    // which a count placed 85 and 65 in from the corner ends.
    _counter->setPosition(up.width() - 98 * scale, up.height() - 72 * scale);
}

void ButtonWCounter::setCount(int count) {
    _counter->setText(std::to_string(count));
}

} // namespace quorvane

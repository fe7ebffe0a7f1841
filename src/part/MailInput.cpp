/*
 * Judges the text again on each CHANGE event and shows the verdict through the skin of the frame
 * behind it, while holdsAddress gives callers the same test for an address.
 */
#include "part/MailInput.h"

#include "core/Assets.h"
#include "engine/runtime/Unicode.h"
#include "utils/MailAddress.h"

namespace quorvane {
namespace {

constexpr int SHORTEST_JUDGED_TEXT = 5;
constexpr double PADDING = 24;

} // namespace

// Child index 0 puts the frame beneath what the base class has added by then.
MailInput::MailInput(double width, double height, const engine::TextFormat& format, Assets& assets, std::string example)
    : TextInput(width, height, {.format = format, .padding = PADDING * Assets::gfxScale}), _assets(assets),
      _example(std::move(example)),
      _frame(addChildAt(
          std::make_unique<engine::SlicedImage>(assets.getScale9Texture(Key::skin9_grey_round), width, height), 0)) {
    on(CHANGE, *this, [this] { updateFrame(); });
}

bool MailInput::holdsAddress() const {
    return text() != _example && looksLikeMailAddress(text());
}

void MailInput::updateFrame() {
    // The example has to be neutral as well: holdsAddress rejects it, so it would otherwise turn
    // dark grey. Four characters are still neutral, five are judged.
    const bool neutral = engine::unicode::length(text()) < SHORTEST_JUDGED_TEXT || text() == _example;
    const char* skin = neutral          ? Key::skin9_grey_round
                       : holdsAddress() ? Key::skin9_green_round
                                        : Key::skin9_grey2_round;
    _frame.setSkin(_assets.getScale9Texture(skin));
}

} // namespace quorvane

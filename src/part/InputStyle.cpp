/*
 * Fills in a text input style from a text format, a padding in design units and the number of
 * lines.
 */
#include "part/InputStyle.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/Key.h"

namespace quorvane {

engine::TextInputStyle inputStyle(engine::TextFormat format, double designPadding, bool multiline) {
    Assets& assets = Game::getInstance().assets();
    // Replaces whatever vertical alignment the caller's format had; the caller's own copy is
    // untouched.
    format.vAlign = multiline ? engine::VAlign::Top : engine::VAlign::Center;
    return {.format = std::move(format),
            .background = assets.getScale9Texture(Key::skin9_grey_round),
            .focusedBackground = assets.getScale9Texture(Key::skin9_yellow_round),
            .padding = designPadding * Assets::gfxScale,
            .multiline = multiline};
}

} // namespace quorvane

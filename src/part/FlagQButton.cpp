/*
 * Builds a tinted tab whose icon and label are centred together as one row.
 */
#include "part/FlagQButton.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "engine/text/TextField.h"
#include "theme/QuorvaneTheme.h"
#include "utils/PositionSetter.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr Color SKIN_COLOR = 0xFFF370;
constexpr Color TEXT_COLOR = 0x282828;
/// Design units. The tab's lower end stays below the screen, so its content is centred in the part that shows.
constexpr double HEIGHT = 132;
constexpr double CONTENT_HEIGHT = 116;
constexpr double GAP = 24;

} // namespace

FlagQButton::FlagQButton(Game& game, double width) : ButtonBase(width, HEIGHT * Assets::gfxScale) {
    const double scale = Assets::gfxScale;
    add<SlicedImage>(game.assets().getScale9Texture(Key::skin9_grey_round), width, height()).setColor(SKIN_COLOR);

    Image& icon = addChild(game.assets().makeImage(Key::flagQuestionExcl));
    icon.setScale(scale);
    auto& label = add<TextField>(width, CONTENT_HEIGHT * scale, Game::text(LocalKey::FLAG_QUESTION),
                                 QuorvaneTheme::semibold(QuorvaneTheme::smallFontSize, TEXT_COLOR));
    // Shrinks the field to its text, since the row below is centred by the label's real width.
    label.setAutoSize(AutoSize::Horizontal);

    // With a scale of 1, a width of 500, an icon of 40 and a label of 200, 236 remain beside the
    // gap of 24. The icon then starts at 118 and the label at 182, which leaves 118 on the right
    // as well.
    icon.setPosition(wholeHalf(width - icon.width() - GAP * scale - label.width()),
                     wholeHalf(label.height() - icon.height()));
    label.setX(std::trunc(icon.bounds().right() + GAP * scale));
}

} // namespace quorvane

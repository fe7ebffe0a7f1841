/*
 * Draws one friend as a white strip with the name at once and the picture later. The constructor
 * does all the work and ties the picture's callback to the row, while the height is available
 * without a row, so that a list can plan its length first.
 */
#include "part/fb/FbFriendsRendererNative.h"

#include "core/Assets.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "net/loader/LocalCacheLoader.h"
#include "theme/QuorvaneTheme.h"

#include <cmath>

using namespace engine;

namespace quorvane {
namespace {

constexpr double GAP_DESIGN_LENGTH = 10;
constexpr double NAME_INDENT_ROW_HEIGHTS = 1.5;

// Rounded down to whole pixels: 63.8 pixels to the centimetre give a row of 63.
double rowHeight() {
    return std::floor(Assets::pixelsToCentimeter);
}

} // namespace

FbFriendsRendererNative::FbFriendsRendererNative(const FacebookFriend& shown, LocalCacheLoader& pictures)
    : Panel(QuorvaneTheme::stageWidth, rowHeight()) {
    add<Quad>(width(), height());
    // Keeps the picture's place free: in a row 60 high the name starts at 90, and a square picture
    // scaled to that height ends at 60.
    const double indent = NAME_INDENT_ROW_HEIGHTS * height();
    add<TextField>(width() - indent, height(), shown.name,
                   QuorvaneTheme::regular(QuorvaneTheme::mediumFontSize, QuorvaneTheme::DARK_TEXT_COLOR, HAlign::Left))
        .setX(indent);

    // The loader would take any other address for a file on this device.
    if (shown.pic_square.starts_with("http://") || shown.pic_square.starts_with("https://"))
        pictures.load(shown.pic_square,
                      {*this, [this](const Texture& picture) { add<Image>(picture).scaleToHeight(height()); }}, {});
}

double FbFriendsRendererNative::getRequiredHeight() {
    return rowHeight() + GAP_DESIGN_LENGTH * Assets::gfxScale;
}

} // namespace quorvane

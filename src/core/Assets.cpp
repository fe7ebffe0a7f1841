/*
 * Works out the scale factors for the current stage, then loads asset files and hands out textures
 * and images. The constructor copies the metrics into static members and the theme's font sizes,
 * which other code reads without an Assets object. Files are loaded under the path of the density
 * class chosen for the stage width. Sliced textures are built at the first request and kept by
 * name.
 */
#include "core/Assets.h"

#include "core/ScreenMetrics.h"
#include "core/path/BasePath.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double WEB_DOTS_PER_INCH = 220;

} // namespace

Assets::Assets(Platform platform)
    : screenRatio(stage().height() / stage().width()), _path(DensityClass::forStageWidth(stage().stageWidth()).path) {
    // On the web a fixed density is used in place of the one the runtime reports.
    const ScreenMetrics metrics(stage().stageWidth(), stage().stageHeight(),
                                platform == Platform::WEB ? WEB_DOTS_PER_INCH : runtime().dotsPerInch());
    graphicsType = metrics.densityClass.designWidth;
    // The static factors are 1 until this runs, so layout code such as the achievement dialog's
    // must come after it. Building another Assets would overwrite them for everyone.
    gfxScale = metrics.gfxScale;
    gfxScaleSet = metrics.gfxScaleSet;
    scaleFromSet = metrics.scaleFromSet;
    scaleFromSetWidth = metrics.scaleFromSetWidth;
    scaleFromSetHeight = metrics.scaleFromSetHeight;
    pixelsToCentimeter = metrics.pixelsToCentimeter;
    dpiCorrection = metrics.dpiCorrection;
    QuorvaneTheme::bigFontSize = metrics.bigFontSize;
    QuorvaneTheme::mediumFontSize = metrics.mediumFontSize;
    QuorvaneTheme::smallFontSize = metrics.smallFontSize;

    manager.addOutlineFont(Key::fontRegularName, BasePath::ASSET_FONT_PATH + Key::fontRegular);
    manager.addOutlineFont(Key::fontSemiBoldName, BasePath::ASSET_FONT_PATH + Key::fontSemiBold);
}

void Assets::loadAssets(Callback<double> progress, const std::vector<AssetListItem>& items) {
    if (items.empty())
        return;
    std::vector<std::string> files;
    for (const AssetListItem& item : items)
        files.push_back(_path.getPath(item.name, item.type));
    manager.load(std::move(files), std::move(progress),
                 {manager, [](const std::string& message) { runtime().fail(message); }});
}

Texture Assets::getTexure(const std::string& fileName) const {
    // Cuts at the first dot, so "a.b.png" looks up "a". Without a dot, find gives npos and the
    // whole name is used.
    return manager.texture(fileName.substr(0, fileName.find('.')));
}

Texture Assets::getPackTexture(const std::string& codename) const {
    const Texture icon = manager.texture(Key::packIconPrefix + codename);
    return icon ? icon : manager.texture(Key::packIconStandart);
}

const SlicedTexture& Assets::getScale9Texture(const std::string& name, double borderRatio, std::optional<Rect> grid) {
    if (!_s9Textures.contains(name)) {
        const Texture texture = required(name);
        const double border = texture.width() * borderRatio;
        const double middle = texture.width() - 2 * border;
        // A picture 200 wide with ratio 0.15 gets a border of 30 and a middle of 140. The height
        // is not consulted, so the default grid suits square pictures; others need their own grid.
        _s9Textures[name] = {texture, grid.value_or(Rect{border, border, middle, middle})};
    }
    // A std::map does not move its elements when it grows, so references handed out earlier stay
    // valid.
    return _s9Textures[name];
}

const SlicedTexture& Assets::getScale3Texture(const std::string& name, double first, double second,
                                              Direction direction) {
    if (!_s3Textures.contains(name)) {
        const Texture texture = required(name);
        // `first` and `second` are design lengths; gfxScaleSet turns them into pixels of the
        // loaded picture.
        _s3Textures[name] = SlicedTexture::threeSlice(texture, first * gfxScaleSet, second * gfxScaleSet, direction);
    }
    return _s3Textures[name];
}

std::unique_ptr<Image> Assets::makeImage(const std::string& name) const {
    auto image = std::make_unique<Image>(required(name));
    image->setScale(scaleFromSet);
    return image;
}

// Turns an absent texture into an exception that names it, so a sliced texture is not cached
// without a picture.
Texture Assets::required(const std::string& name) const {
    if (Texture texture = manager.texture(name))
        return texture;
    throw std::invalid_argument("No texture is named " + name);
}

} // namespace quorvane

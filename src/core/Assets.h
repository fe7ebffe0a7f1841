#pragma once

#include "core/Platform.h"
#include "core/path/IPath.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"

#include <map>

namespace quorvane {

/// The asset service: picks the density class and the scale factors for this stage, loads files and hands out
/// textures by their Key names.
class Assets {
public:
    /// From a design length, given for a screen 1080 wide, to the stage.
    static inline double gfxScale = 1;
    /// From a design length to the pixels of the density class's pictures.
    static inline double gfxScaleSet = 1;
    /// From those pictures to the stage: by width, by height, and the mean of the two, which is at most 1.05.
    static inline double scaleFromSetWidth = 1;
    static inline double scaleFromSetHeight = 1;
    static inline double scaleFromSet = 1;
    static inline double pixelsToCentimeter = 1;
    /// Below 1 on tablets; gfxScale includes it.
    static inline double dpiCorrection = 1;

    /// Sets the factors above and the theme's font sizes. Throws when a text face is missing.
    explicit Assets(Platform platform);

    /// `progress` gets exactly 1 the last time, and is never called for an empty list. A file that cannot be loaded
    /// ends the program with an error that names it.
    void loadAssets(engine::Callback<double> progress, const std::vector<AssetListItem>& items);

    // These two give no texture for an unknown name.
    engine::Texture getTexure(const std::string& fileName) const;
    engine::Texture getTextureFromAtlas(const std::string& name) const { return manager.texture(name); }
    /// The standard icon for a pack without one of its own.
    engine::Texture getPackTexture(const std::string& codename) const;

    // The first request for a name fixes its grid for the whole run. The name must exist.
    const engine::SlicedTexture& getScale9Texture(const std::string& name, double borderRatio = 0.15,
                                                  std::optional<engine::Rect> grid = std::nullopt);
    const engine::SlicedTexture& getScale3Texture(const std::string& name, double first, double second,
                                                  engine::Direction direction = engine::Direction::Vertical);

    /// An image of an atlas texture at its size on this stage, that is, scaled by scaleFromSet. The name must exist.
    std::unique_ptr<engine::Image> makeImage(const std::string& name) const;

    /// The big brain is one picture for all density classes. This width keeps it in proportion to the title's figures.
    double bigBrainWidth() const { return graphicsType * scaleFromSet; }

    /// The stage's height over its width.
    const double screenRatio;
    /// The design width of the density class.
    int graphicsType = 0;
    engine::AssetManager manager;

private:
    engine::Texture required(const std::string& name) const;

    const IPath& _path;
    std::map<std::string, engine::SlicedTexture> _s9Textures;
    std::map<std::string, engine::SlicedTexture> _s3Textures;
};

} // namespace quorvane

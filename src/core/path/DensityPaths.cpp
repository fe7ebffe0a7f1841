/*
 * Builds the path of a scaled picture or bitmap font from the shared root, the folder of the
 * density class and the file name. PathHDPI turns the font "a.fnt" into "assets/font/HDPI/a.fnt";
 * the other kinds of path come from BasePath.
 */
#include "core/path/DensityPaths.h"

namespace quorvane {
namespace {

// Each folder ends in its own slash, because the methods below join the three parts without adding
// a separator.
constexpr const char* LDPI_FOLDER = "LDPI/";
constexpr const char* MDPI_FOLDER = "MDPI/";
constexpr const char* HDPI_FOLDER = "HDPI/";
constexpr const char* XDPI_FOLDER = "XDPI/";

} // namespace

std::string PathLDPI::getScaledGfxPath(const std::string& name) const {
    return ASSET_GFX_PATH + LDPI_FOLDER + name;
}

std::string PathLDPI::getFont(const std::string& name) const {
    return ASSET_FONT_PATH + LDPI_FOLDER + name;
}

std::string PathMDPI::getScaledGfxPath(const std::string& name) const {
    return ASSET_GFX_PATH + MDPI_FOLDER + name;
}

std::string PathMDPI::getFont(const std::string& name) const {
    return ASSET_FONT_PATH + MDPI_FOLDER + name;
}

std::string PathHDPI::getScaledGfxPath(const std::string& name) const {
    return ASSET_GFX_PATH + HDPI_FOLDER + name;
}

std::string PathHDPI::getFont(const std::string& name) const {
    return ASSET_FONT_PATH + HDPI_FOLDER + name;
}

std::string PathXDPI::getScaledGfxPath(const std::string& name) const {
    return ASSET_GFX_PATH + XDPI_FOLDER + name;
}

std::string PathXDPI::getFont(const std::string& name) const {
    return ASSET_FONT_PATH + XDPI_FOLDER + name;
}

} // namespace quorvane

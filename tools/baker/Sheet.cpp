/*
 * Bakes a set of drawings into one sheet: it measures them, has them packed, then renders each to
 * its place and records that place in the XML. Drawings, sizes and places share the index of
 * `pictures`, so their order must not change in between.
 */
#include "tools/baker/Sheet.h"

#include "tools/baker/BakeError.h"
#include "tools/baker/Drawing.h"
#include "tools/baker/Packing.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>

namespace baker {
namespace {

// The packer reserves this many pixels around each picture, and paste() is given the same number;
// the two must agree.
constexpr int EXTRUSION_PIXELS = 4;

// For example "ok_btn.svg" becomes "ok_btn.png", while "av_1.svg" becomes plain "av_1".
std::string regionName(const Path& picture) {
    const std::string stem = picture.stem().string();
    const bool lookedUpBare = stem.starts_with("av_") || stem.starts_with("packIcon");
    return lookedUpBare ? stem : stem + ".png";
}

BakeError overfull(const std::vector<Path>& pictures, const std::vector<Size>& sizes, const std::string& imageName) {
    // The product is taken as a double, since a huge picture could overflow an int. There is
    // always a largest one, because an empty list packs without failing.
    const auto largest = std::ranges::max_element(sizes, {}, [](Size size) { return 1.0 * size.width * size.height; });
    return {pictures[static_cast<std::size_t>(largest - sizes.begin())],
            fmt::format("the sheet {} is overfull ({}x{} at most); this is its largest picture", imageName,
                        MAX_PAGE_PIXELS, MAX_PAGE_PIXELS)};
}

} // namespace

Sheet bakeSheet(const std::vector<Path>& pictures, double scale, const std::string& imageName) {
    std::vector<Drawing> drawings;
    std::vector<Size> sizes;
    for (const Path& picture : pictures)
        sizes.push_back(drawings.emplace_back(picture).size(scale));

    const auto packing = pack(sizes, EXTRUSION_PIXELS);
    if (!packing)
        throw overfull(pictures, sizes, imageName);

    Bitmap page(packing->page);
    pugi::xml_document description;
    auto atlas = description.append_child("Atlas");
    atlas.append_attribute("image") = imageName.c_str();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The region leaves the margin out: a lone picture of 100 x 50 lies at 4, 4 on a page of
        // 108 x 58 and is listed as 100 x 50.
        page.paste(drawings[i].render(scale), packing->places[i], EXTRUSION_PIXELS);
        auto region = atlas.append_child("Region");
        region.append_attribute("name") = regionName(pictures[i]).c_str();
        region.append_attribute("x") = packing->places[i].x;
        region.append_attribute("y") = packing->places[i].y;
        region.append_attribute("width") = sizes[i].width;
        region.append_attribute("height") = sizes[i].height;
    }
    return {std::move(page), toString(description)};
}

void checkUniqueNames(const std::vector<Path>& pictures) {
    // Keyed by the name without folder and extension, so "ui/a.svg" and "login/a.svg" clash. A
    // failed emplace keeps the earlier entry, which the error then names.
    std::map<Path, Path> sources;
    for (const Path& picture : pictures) {
        if (const auto [first, isNew] = sources.emplace(picture.stem(), picture); !isNew)
            throw BakeError(picture, "the name is already used by " + first->second.string());
    }
}

} // namespace baker

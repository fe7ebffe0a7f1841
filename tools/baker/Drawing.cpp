/*
 * Loads an SVG file through librsvg and renders it at any scale into a premultiplied Bitmap.
 * Loading first checks the references, then hands librsvg an altered text together with a base
 * path that fits it; the two must change together. Failures of either library call on the drawing
 * end as a BakeError that names the source file.
 */
#include "tools/baker/Drawing.h"

#include "tools/baker/BakeError.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace baker {
namespace {

template <typename T>
using GObjectPtr = std::unique_ptr<T, void (*)(void*)>;

// Takes over the error and frees it, so the message is copied out first. A null error gives the
// stock wording.
std::string takeMessage(GError* error) {
    std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    return message;
}

/// librsvg draws nothing for a dangling reference and stays silent, which would ship a figure without its head.
void checkReferences(const Path& file) {
    std::map<Path, pugi::xml_document> documents;
    // A std::map keeps its elements in place, so this reference stays valid while further
    // documents are added below.
    const auto& drawing = documents[file] = readXml(file);
    // Comparing the local name catches both href and xlink:href.
    for (const auto& match : drawing.select_nodes("//@*[local-name() = 'href']")) {
        const std::string reference = match.attribute().value();
        const std::size_t hash = reference.find('#');
        // Without a fragment there is no id to look up, so such a reference passes unchecked.
        if (hash == std::string::npos)
            continue;

        const Path target = hash == 0 ? file : file.parent_path() / reference.substr(0, hash);
        if (!documents.contains(target) && std::filesystem::exists(target))
            documents[target] = readXml(target);
        const std::string id = reference.substr(hash + 1);
        // For a target that does not exist, operator[] creates an empty document, in which no id
        // is found; a missing file thus ends in the same error as a missing id.
        if (!documents[target].find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; }))
            throw BakeError(file, "the reference \"" + reference + "\" leads nowhere");
    }
}

/// librsvg refuses references into a parent folder, so the drawing is loaded as if it lay in art/ itself.
RsvgHandle* load(const Path& file) {
    checkReferences(file);

    constexpr std::string_view PARENT = "../";
    std::string text = readSource(file);
    // Turns "../parts/face.svg" into "parts/face.svg". The search can go on from the same
    // position, because what now stands there no longer begins with the two dots.
    for (std::size_t at = 0; (at = text.find("../parts/", at)) != std::string::npos;)
        text.erase(at, PARENT.size());
    // One folder up from the real one: art/icons/a.svg is presented as art/a.svg. The path is made
    // absolute first, so that a short relative path has enough parents to strip.
    const Path pretendedFile = std::filesystem::absolute(file).parent_path().parent_path() / file.filename();

    const GObjectPtr<GFile> base(g_file_new_for_path(pretendedFile.c_str()), g_object_unref);
    // The stream reads from `text` without copying it, so `text` must live until the synchronous
    // load below has returned.
    const GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr),
                                          g_object_unref);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    if (!handle)
        throw BakeError(file, takeMessage(error));
    return handle;
}

Bitmap toBitmap(cairo_surface_t* surface) {
    // Cairo requires this before its pixels are read directly, as drawing may still be pending.
    cairo_surface_flush(surface);
    Bitmap bitmap({cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)});
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Rows are stepped by the stride, which may be longer than the visible pixels.
    for (int y = 0; y < bitmap.size().height; ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < bitmap.size().width; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + static_cast<std::size_t>(x) * sizeof argb, sizeof argb);
            const auto channel = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
            // Cairo stores each pixel as one native 32-bit number, so shifts give the right
            // channels on any byte order: 0x80402010 is alpha 0x80, red 0x40, green 0x20 and blue
            // 0x10. The values are already premultiplied, as Pixel wants them.
            bitmap.at(x, y) = {channel(16), channel(8), channel(0), channel(24)};
        }
    }
    return bitmap;
}

} // namespace

Drawing::Drawing(Path file) : _file(std::move(file)), _handle(load(_file), g_object_unref) {
    if (!rsvg_handle_get_intrinsic_size_in_pixels(_handle.get(), &_width, &_height) || _width <= 0 || _height <= 0)
        throw BakeError(_file, "the <svg> element needs a width and a height in pixels");
}

Size Drawing::size(double scale) const {
    // Never below one pixel: a length of 30 at scale 0.01 rounds to 0 and becomes 1.
    const auto scaled = [scale](double length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return {scaled(_width), scaled(_height)};
}

Bitmap Drawing::render(double scale) const {
    const auto [width, height] = size(scale);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    // Uses the rounded size instead of `scale`, so the drawing fills the bitmap to its edges. A
    // width of 33 at 0.5 becomes 17 pixels, and the factor is 17/33, not 0.5.
    cairo_scale(canvas.get(), width / _width, height / _height);

    const RsvgRectangle viewport{0, 0, _width, _height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(_handle.get(), canvas.get(), &viewport, &error))
        throw BakeError(_file, takeMessage(error));
    return toBitmap(surface.get());
}

} // namespace baker

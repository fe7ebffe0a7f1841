/*
 * Turns fills and texture draws into clipped, coloured polygons in a frame's batches, or stores
 * them as strokes for later. Which of the two happens depends on whether the painter was made with
 * a Frame or a Recording, and fill and draw branch on it. On a frame, addQuad finds the page to
 * draw from, picks the batch, builds four corners and cuts them to the top of the clip stack. A
 * replay sends strokes back through fill and draw, so it works on either kind of painter.
 */
#include "engine/render/Painter.h"

#include "engine/render/Frame.h"
#include "engine/render/Recording.h"
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

const Texture NO_TEXTURE;

/// A quad, with room for the corner that each of four cuts can add.
struct Polygon {
    std::array<Vertex, 8> corners;
    std::size_t count = 0;

    void add(const Vertex& corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }
};

/// Keeps the part where (coordinate - limit) has the sign of `side`.
Polygon cut(const Polygon& polygon, float Vertex::*coordinate, double limit, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = (from.*coordinate - static_cast<float>(limit)) * side;
        const float toDepth = (to.*coordinate - static_cast<float>(limit)) * side;
        if (fromDepth >= 0)
            kept.add(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            const float t = fromDepth / (fromDepth - toDepth);
            kept.add({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t), from.rgba, std::lerp(from.u, to.u, t),
                      std::lerp(from.v, to.v, t)});
        }
    }
    return kept;
}

// The box is that of the uncut quad, in the same target pixels as the clip; a side on which it
// stays within the clip needs no cut.
void clipTo(Polygon& polygon, const Rect& box, const Rect& clip) {
    if (box.x < clip.x)
        polygon = cut(polygon, &Vertex::x, clip.x, 1);
    if (box.right() > clip.right())
        polygon = cut(polygon, &Vertex::x, clip.right(), -1);
    if (box.y < clip.y)
        polygon = cut(polygon, &Vertex::y, clip.y, 1);
    if (box.bottom() > clip.bottom())
        polygon = cut(polygon, &Vertex::y, clip.bottom(), -1);
}

/// With premultiplied colours, a shape that has no alpha hides nothing and so adds its light.
std::array<std::uint8_t, 4> vertexColor(const DrawState& state, Color color) {
    // Opaque ignores alpha; other modes clamp it to 0 to 1. At alpha 0.5, a channel of 255 becomes
    // 128 after rounding.
    const double alpha = state.blendMode == BlendMode::Opaque ? 1 : std::clamp(state.alpha, 0.0, 1.0);
    const auto scaled = [alpha](Color channel) { return static_cast<std::uint8_t>((channel & 0xFF) * alpha + 0.5); };
    return {scaled(color >> 16), scaled(color >> 8), scaled(color),
            scaled(state.blendMode == BlendMode::Add ? 0 : 255)};
}

/// `region` is where the texture lies on the page, whose pixels are `scale` of the texture's; none for a plain
/// rectangle.
Rect textureCoordinates(const TexturePage* page, const Rect* region, const Rect& source, double scale) {
    if (!page)
        return {};
    const Point perPixel{1.0 / page->sizeOnGpu().width, 1.0 / page->sizeOnGpu().height};
    // A zero-sized rectangle gives all four corners the same white point, so the vertex colour
    // alone shows.
    if (!region)
        return {page->whitePoint().x * perPixel.x, page->whitePoint().y * perPixel.y, 0, 0};
    return {(region->x + source.x * scale) * perPixel.x, (region->y + source.y * scale) * perPixel.y,
            source.width * scale * perPixel.x, source.height * scale * perPixel.y};
}

/// How many pixels of the screen one of the source's covers, along the axis where it covers more.
double drawnScale(const Matrix& m, const Rect& source, const Rect& area) {
    // An empty source would divide by zero below.
    if (source.width == 0 || source.height == 0)
        return 1;
    return std::max(std::sqrt(m.a * m.a + m.b * m.b) * std::abs(area.width / source.width),
                    std::sqrt(m.c * m.c + m.d * m.d) * std::abs(area.height / source.height));
}

} // namespace

// The first clip is the whole frame. addQuad reads the top of the stack without a check, so each
// popClip needs its own pushClip.
Painter::Painter(Frame& frame) : _frame(&frame), _clips{{0, 0, 1.0 * frame.size().width, 1.0 * frame.size().height}} {}

void Painter::fill(const DrawState& state, const Rect& area, Color color) {
    // While recording, the filter is stored rather than applied, since replay applies it; doing
    // both would filter the colour twice.
    if (_recording)
        keep(state, NO_TEXTURE, {}, area, color);
    else
        addQuad(state, NO_TEXTURE, {}, area, state.filter ? state.filter->apply(color) : color);
}

void Painter::draw(const DrawState& state, const Texture& texture, const Rect& source, const Rect& area, Color tint) {
    if (!texture || texture.region().isEmpty())
        return;
    if (_recording)
        keep(state, texture, source, area, tint);
    else if (state.filter)
        addQuad(state, texture.page()->filtered(texture.region(), *state.filter), source, area, tint);
    else
        addQuad(state, texture, source, area, tint);
}

void Painter::pushClip(const Rect& area) {
    // Nested clips can only shrink. The stack is empty only in a recorder, which starts without
    // bounds.
    _clips.push_back(_clips.empty() ? area : _clips.back().intersection(area));
}

bool Painter::canShow(const DrawState& state, const Rect& area) const {
    // Tests the box around the transformed area, so a rotated area may pass though none of it
    // shows. A recorder without a clip accepts everything.
    return _clips.empty() || _clips.back().intersects(state.transform.apply(area));
}

Recording Painter::record(const std::function<void(Painter&)>& paint) {
    Recording recording;
    Painter recorder(recording);
    paint(recorder);
    return recording;
}

void Painter::replay(const DrawState& state, const Recording& recording) {
    for (const Recording::Stroke& stroke : recording.strokes) {
        // The stroke's transform runs first and alphas multiply, 0.5 within 0.5 giving 0.25.
        // Filters do not combine: the stroke's own replaces the one from outside.
        const DrawState own{state.transform * stroke.transform, state.alpha * stroke.alpha,
                            stroke.blendMode == BlendMode::Inherit ? state.blendMode : stroke.blendMode,
                            stroke.filter ? &*stroke.filter : state.filter};
        // The stored clip is in the recording's coordinates, so it is mapped to the target first;
        // under a rotation it becomes the box around it.
        if (stroke.clip)
            pushClip(state.transform.apply(*stroke.clip));
        if (stroke.texture)
            draw(own, stroke.texture, stroke.source, stroke.area, stroke.color);
        else
            fill(own, stroke.area, stroke.color);
        if (stroke.clip)
            popClip();
    }
}

void Painter::keep(const DrawState& state, const Texture& texture, const Rect& source, const Rect& area, Color color) {
    // The filter is copied because the state only points to it. The top clip already holds all
    // outer ones, so each stroke can be replayed on its own.
    _recording->strokes.push_back(
        {state.transform, state.alpha, state.blendMode, state.filter ? std::optional(*state.filter) : std::nullopt,
         _clips.empty() ? std::nullopt : std::optional(_clips.back()), texture, source, area, color});
}

void Painter::addQuad(const DrawState& state, const Texture& texture, const Rect& source, const Rect& area,
                      Color color) {
    const Rect box = state.transform.apply(area);
    const Rect shown = box.intersection(_clips.back());
    // The sum is not finite if any part of the box is infinite or NaN, and such corners could not
    // be cut.
    if (shown.isEmpty() || !std::isfinite(box.right() + box.bottom()))
        return;

    const double scale = texture ? drawnScale(state.transform, source, area) : 1;
    // The spot points into the cache and holds only until the next placement, so it is used up
    // within this call. Without one, the texture's own page is used at scale 1.
    const auto spot = texture ? _frame->regions().place(texture, scale) : std::nullopt;
    // Pixels of the screen to one of the page it is drawn from.
    const bool minified = texture && scale / (spot ? spot->scale : 1) < RegionCache::MINIFIED_SCALE;
    Frame::Batch& batch = _frame->batchFor(spot ? *spot->page : texture.page(), shown);
    // One minified quad marks the whole batch, and later quads never clear the mark.
    batch.isMinified = batch.isMinified || minified;

    const Rect* region = spot ? &spot->region : texture ? &texture.region() : nullptr;
    const Rect uv = textureCoordinates(batch.page.get(), region, source, spot ? spot->scale : 1);
    const auto rgba = vertexColor(state, color);
    const auto corner = [&](double x, double y, double u, double v) {
        const Point at = state.transform.apply(Point{x, y});
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), rgba, static_cast<float>(u),
                      static_cast<float>(v)};
    };
    // The corners go around the quad in order, because cut treats neighbours in the list as edges.
    Polygon polygon;
    polygon.add(corner(area.x, area.y, uv.x, uv.y));
    polygon.add(corner(area.right(), area.y, uv.right(), uv.y));
    polygon.add(corner(area.right(), area.bottom(), uv.right(), uv.bottom()));
    polygon.add(corner(area.x, area.bottom(), uv.x, uv.bottom()));
    // A rotated quad can miss a clip that its box meets, so the cuts may leave no corners at all.
    clipTo(polygon, box, _clips.back());
    batch.addPolygon({polygon.corners.data(), polygon.count});
}

} // namespace engine

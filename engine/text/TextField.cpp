/*
 * Lays text out lazily, answers questions about its box and caret from that layout, and draws it
 * as tinted glyph pictures. Two caches carry the work: the layout, in field units, and the
 * pictures, made for one scale to the screen. Setters that affect the layout drop both, and the
 * next query or draw builds what it needs. Drawing picks a picture scale first, remakes the
 * pictures if it differs from theirs, then maps them back through that scale.
 */
#include "engine/text/TextField.h"

#include "engine/render/ColorMatrix.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextLayout.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

/// A field whose scale has changed within this time counts as being animated.
constexpr double ANIMATION_GAP_SECONDS = 0.1;
// Bounds the scales used during animation from below; a field at rest may use smaller ones.
constexpr double SMALLEST_PICTURE_SCALE = 0.25;

/// The share of the spare room that lies before the text.
template <class Alignment>
double shareBefore(Alignment alignment) {
    // Relies on both alignment enums listing start, centre and end in this order, which gives 0,
    // 0.5 and 1.
    return static_cast<int>(alignment) / 2.0;
}

bool followsWidth(AutoSize autoSize) {
    return autoSize == AutoSize::Horizontal || autoSize == AutoSize::Both;
}

bool followsHeight(AutoSize autoSize) {
    return autoSize == AutoSize::Vertical || autoSize == AutoSize::Both;
}

// The tolerance is relative to the first value, so nothing but zero is close to zero, and a
// negative first value is close to nothing.
bool isClose(double a, double b) {
    return std::abs(a - b) <= 1e-4 * a;
}

} // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : _size{width, height}, _text(std::move(text)), _format(std::move(format)) {}

TextField::~TextField() = default;

void TextField::setText(std::string text) {
    // The exchange returns the old text, which is compared with the new one already in place. An
    // unchanged text thus keeps its layout and pictures.
    if (std::exchange(_text, std::move(text)) != _text)
        invalidate();
}

void TextField::setFormat(TextFormat format) {
    if (std::exchange(_format, std::move(format)) != _format)
        invalidate();
}

void TextField::setFontSize(double size) {
    _format.size = size;
    invalidate();
}

void TextField::setAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    invalidate();
}

void TextField::setShrinkToFit(bool shrink) {
    _shrinkToFit = shrink;
    invalidate();
}

void TextField::setWordWrap(bool wrap) {
    _wordWrap = wrap;
    invalidate();
}

void TextField::setWidth(double width) {
    if (std::exchange(_size.x, width) != width)
        invalidate();
}

void TextField::setHeight(double height) {
    if (std::exchange(_size.y, height) != height)
        invalidate();
}

Rect TextField::localBounds() const {
    // Rounded up to whole units, so a text 57.2 wide gets a box of 58 and is not cut by its own
    // bounds.
    return {0, 0, followsWidth(_autoSize) ? std::ceil(layout().width()) : _size.x,
            followsHeight(_autoSize) ? std::ceil(layout().lineCount() * lineHeight()) : _size.y};
}

Rect TextField::textBounds() const {
    const double width = layout().width();
    return {(localBounds().width - width) * shareBefore(_format.hAlign), lineOrigin(0).y, width, layout().lineCount() * lineHeight()};
}

double TextField::naturalWidth() const {
    return layout().naturalWidth();
}

double TextField::lineHeight() const {
    return layout().lineHeight();
}

bool TextField::isClipped() const {
    return !layout().fits();
}

Rect TextField::caretRect(int index) const {
    index = std::clamp(index, 0, layout().length());
    const int line = layout().lineOf(index);
    const Point origin = lineOrigin(line);
    return {origin.x + layout().offsetOf(index, layout().lines()[line]), origin.y, 0, lineHeight()};
}

int TextField::caretIndexAt(Point point) const {
    // Points above or below the text count as on the first or last line. Even an empty text has
    // one line, so the index is valid.
    const double row = std::clamp((point.y - lineOrigin(0).y) / lineHeight(), 0.0, layout().lineCount() - 1.0);
    const TextLayout::Line& line = layout().lines()[static_cast<std::size_t>(row)];
    const double x = point.x - lineOrigin(static_cast<int>(row)).x;
    int index = line.begin;
    // The caret passes a character once the point is beyond its middle: for one from 10 to 20, x =
    // 16 lands behind it and x = 14 before it.
    while (index < line.end && (layout().offsetOf(index, line) + layout().offsetOf(index + 1, line)) / 2 < x)
        ++index;
    return index;
}

void TextField::describe(NodeInfo& info) const {
    info.text = _text;
    info.clipped = isClipped();
}

void TextField::draw(Painter& painter, const DrawState& state) {
    // Letters may stick out of the box, so a margin of one line height is tested for visibility
    // too.
    const Rect reach = localBounds().inflated(lineHeight());
    const Matrix& toScreen = state.transform;
    // The longer of the two transformed axes, so turning the field does not change the scale.
    // Zero, infinite and NaN scales are turned away below, before a logarithm is taken of them.
    const double screenScale = std::max(std::hypot(toScreen.a, toScreen.b), std::hypot(toScreen.c, toScreen.d));
    if (!layout().font() || !std::isnormal(screenScale) || !painter.canShow(state, reach))
        return;
    if (const double scale = pictureScaleFor(screenScale); scale != _pictures.scale)
        makePictures(scale);

    DrawState own{toScreen * Matrix{1 / _pictures.scale, 0, 0, 1 / _pictures.scale}, state.alpha, state.blendMode};
    // Pictures shown pixel for pixel are moved by whole pixels, or filtering would blur them.
    if (isClose(own.transform.a, 1) && isClose(own.transform.d, 1))
        own.transform = {1, 0, 0, 1, std::round(toScreen.tx), std::round(toScreen.ty)};
    // The pictures are white and take their colour here, which is why a change of colour alone
    // needs no new ones.
    const Color color = state.filter ? state.filter->apply(_format.color) : _format.color;

    const bool clipped = isClipped();
    // The clip cuts at the sides of the box but leaves a line height above and below, since lines
    // that do not fit get no pictures anyway.
    if (clipped)
        painter.pushClip(toScreen.apply(Rect{0, reach.y, localBounds().width, reach.height}));
    for (const auto& [texture, area] : _pictures.glyphs)
        painter.draw(own, texture, {0, 0, texture.width(), texture.height()}, area, color);
    if (clipped)
        painter.popClip();
}

const TextLayout& TextField::layout() const {
    // A side that follows the text has unlimited room. This must read the stored size and not the
    // local bounds, which themselves ask for the layout.
    if (!_layout)
        _layout = std::make_unique<TextLayout>(
            _text, _format,
            TextLayout::Room{followsWidth(_autoSize) ? TextLayout::UNLIMITED : _size.x,
                             followsHeight(_autoSize) ? TextLayout::UNLIMITED : _size.y, _wordWrap,
                             _shrinkToFit && !followsHeight(_autoSize)});
    return *_layout;
}

void TextField::invalidate() {
    _layout.reset();
    // No scale chosen for drawing equals 0, so the next draw remakes the pictures.
    _pictures.scale = 0;
}

Point TextField::lineOrigin(int line) const {
    const Rect box = localBounds();
    // A line wider than the box starts at its left edge, so its end is what gets cut. Vertically,
    // two lines of 20 centred in a box of 100 start at 30 and 50.
    return {std::max(box.width - layout().lines()[line].width, 0.0) * shareBefore(_format.hAlign),
            (box.height - layout().shownLineCount() * lineHeight()) * shareBefore(_format.vAlign) + line * lineHeight()};
}

/// At rest, letters are rasterised for exactly the scale they are shown at. While the scale is animated, pictures of a
/// few fixed scales are stretched instead, or every frame would fill the atlas with glyphs that are never used again.
double TextField::pictureScaleFor(double screenScale) {
    const double now = runtime().time();
    const bool isAnimated = !isClose(screenScale, _lastScreenScale) && now - _lastDrawTime < ANIMATION_GAP_SECONDS;
    _lastScreenScale = screenScale;
    _lastDrawTime = now;

    // Keeping the old scale when it is close enough spares a remake over rounding noise.
    if (!isAnimated)
        return isClose(screenScale, _pictures.scale) ? _pictures.scale : screenScale;
    // Pictures made for scale 1 serve from 0.55 to 1.15 while the animation lasts.
    if (screenScale > 0.55 * _pictures.scale && screenScale < 1.15 * _pictures.scale)
        return _pictures.scale;
    // Rounds up to a power of the square root of 2: 1.2 becomes about 1.41, and 0.1 is raised to
    // 0.25.
    return std::max(std::exp2(std::ceil(2 * std::log2(screenScale)) / 2), SMALLEST_PICTURE_SCALE);
}

void TextField::makePictures(double scale) {
    const TextLayout& text = layout();
    const double size = text.fontSize();
    _pictures.scale = scale;
    _pictures.glyphs.clear();

    // One iterator runs through the glyphs across all lines, which works because both are in
    // character order. Glyphs of the spaces trimmed between two lines are skipped at the start of
    // the next.
    auto glyph = text.glyphs().begin();
    for (int row = 0; row < text.shownLineCount(); ++row) {
        const TextLayout::Line& line = text.lines()[row];
        const Point baseline = lineOrigin(row) + Point{0, text.font()->ascent() * size};
        for (; glyph != text.glyphs().end() && glyph->character < line.end; ++glyph) {
            if (glyph->character < line.begin)
                continue;
            // The layout has already added the advances of earlier glyphs of the same character to
            // the offset, so marks and split characters fall into place.
            const Point pen = baseline + Point{text.offsetOf(glyph->character, line) + glyph->offset.x * size, glyph->offset.y * size};
            if (auto picture = text.font()->picture(glyph->id, size * scale, _format.bold, {pen.x * scale, pen.y * scale}))
                _pictures.glyphs.push_back(std::move(*picture));
        }
    }
}

} // namespace engine

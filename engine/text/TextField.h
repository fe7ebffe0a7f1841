#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/text/TextFormat.h"

namespace engine {

struct GlyphPicture;
class TextLayout;

/// Which sides of a text field follow its text.
enum class AutoSize { None, Horizontal, Vertical, Both };

/// A box of UTF-8 text, wrapped at word ends and aligned within it. Setting its width or height resizes the box and
/// leaves the letters their size.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text, TextFormat format);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    void setFontSize(double size);
    void setColor(Color color) { _format.color = color; }

    void setAutoSize(AutoSize autoSize);
    /// On by default: a text too large for its box is drawn smaller, down to half its size, rather than cut off.
    void setShrinkToFit(bool shrink);
    /// On by default. Without it only line breaks end a line.
    void setWordWrap(bool wrap);

    /// The box around the lines as they are laid out, in the field's own coordinates.
    Rect textBounds() const;
    /// The width of the longest line at the format's size, with neither wrapping nor shrinking.
    double naturalWidth() const;
    double lineHeight() const;
    /// Whether some of the text does not fit the box.
    bool isClipped() const;

    /// The caret before the character `index` (the length means the end): no width, one line high.
    Rect caretRect(int index) const;
    /// The caret position nearest to a point of the field.
    int caretIndexAt(Point point) const;

    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override;
    void describe(NodeInfo& info) const override;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    /// The glyphs as pictures, made for one scale from the field to the screen.
    struct Pictures {
        double scale = 0;
        std::vector<GlyphPicture> glyphs;
    };

    const TextLayout& layout() const;
    void invalidate();
    /// The top left corner of a line in the field.
    Point lineOrigin(int line) const;
    double pictureScaleFor(double screenScale);
    void makePictures(double scale);

    Point _size;
    std::string _text;
    TextFormat _format;
    AutoSize _autoSize = AutoSize::None;
    bool _shrinkToFit = true;
    bool _wordWrap = true;
    mutable std::unique_ptr<TextLayout> _layout;
    Pictures _pictures;
    double _lastScreenScale = 0;
    double _lastDrawTime = -1;
};

} // namespace engine

#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/text/TextFormat.h"

namespace engine {

/// Which sides of a text field follow its text.
enum class AutoSize { None, Horizontal, Vertical, Both };

/// A box of UTF-8 text, wrapped at word ends and aligned within it. Setting its width or height resizes the box and
/// leaves the letters their size.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text, TextFormat format);
    ~TextField() override;

    const std::string& text() const;
    void setText(std::string text);
    const TextFormat& format() const;
    void setFormat(TextFormat format);
    void setFontSize(double size);
    void setColor(Color color);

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
};

} // namespace engine

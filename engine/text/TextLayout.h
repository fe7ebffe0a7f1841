#pragma once

#include "engine/text/Font.h"
#include "engine/text/TextFormat.h"

#include <limits>

namespace engine {

/// A text broken into lines, at the size at which it fits its room. It knows nothing of alignment: lengths are
/// measured from the start of a line.
class TextLayout {
public:
    static constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

    struct Room {
        double width = UNLIMITED;
        double height = UNLIMITED;
        bool wrap = true;
        bool shrink = false;
    };

    /// The characters from `begin` up to `end`, without the break or the spaces at which the line ends.
    struct Line {
        int begin;
        int end;
        double width;
    };

    /// Without a font the text takes no room and counts as not fitting.
    TextLayout(std::string_view text, const TextFormat& format, const Room& room);

    Font* font() const { return _font.get(); }
    double fontSize() const { return _fontSize; }
    double lineHeight() const { return _fontSize * (_font ? _font->lineHeight() : 1); }
    /// There is always at least one.
    const std::vector<Line>& lines() const { return _lines; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    /// How many of the lines the room has the height for, and at least one.
    int shownLineCount() const;
    double width() const;
    double naturalWidth() const { return _naturalWidth; }
    bool fits() const;

    int length() const { return static_cast<int>(_characters.size()); }
    int lineOf(int character) const;
    /// From the start of its line to the start of a character.
    double offsetOf(int character, const Line& line) const { return (_starts[character] - _starts[line.begin]) * _fontSize; }
    /// In the order of their characters; each offset is from the start of its character.
    const std::vector<ShapedGlyph>& glyphs() const { return _glyphs; }

private:
    void shape(bool bold);
    void shrinkToFit();
    void breakLines(double fontSize, double width);
    void breakParagraph(int begin, int end, double width);
    bool canBreakBefore(int character) const;
    Line trimmedLine(int begin, int end) const;
    double linesThatFit() const;

    std::shared_ptr<Font> _font;
    Room _room;
    std::u32string _characters;
    std::vector<ShapedGlyph> _glyphs;
    /// Where each character, and the end, would start on one endless line at size 1.
    std::vector<double> _starts;
    std::vector<Line> _lines;
    double _fontSize = 0;
    double _naturalWidth = 0;
    bool _splitsWord = false;
};

} // namespace engine

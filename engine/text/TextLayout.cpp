#include "engine/text/TextLayout.h"

#include "engine/runtime/Unicode.h"
#include "engine/text/FontLibrary.h"

#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr double SMALLEST_SHRINK = 0.5;
constexpr double SHRINK_STEP = 0.97;
/// The share of a line's height that holds no ink, and so may stick out of the room.
constexpr double LINE_SLACK = 0.15;
/// Lets a text fit a room that was measured from it and then rounded down.
constexpr double WIDTH_TOLERANCE = 1;

/// Line breaks become "\n" and other control characters spaces, one for one, so that indexes keep their meaning.
std::u32string normalised(std::u32string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r' && text[i + 1] != U'\n')
            text[i] = U'\n';
        else if (text[i] < U' ' && text[i] != U'\n')
            text[i] = U' ';
    }
    return text;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, const Room& room)
    : _font(FontLibrary::find(format.font)), _room(room), _characters(normalised(unicode::decode(text))) {
    shape(format.bold);
    breakLines(std::max(format.size, 1.0), UNLIMITED);
    _naturalWidth = width();
    breakLines(_fontSize, _room.width);
    if (_room.shrink)
        shrinkToFit();
}

int TextLayout::shownLineCount() const {
    return static_cast<int>(std::clamp(linesThatFit(), 1.0, 1.0 * lineCount()));
}

double TextLayout::width() const {
    return std::ranges::max(_lines, {}, &Line::width).width;
}

bool TextLayout::fits() const {
    return _characters.empty() || (_font && lineCount() <= linesThatFit() && width() <= _room.width + WIDTH_TOLERANCE);
}

int TextLayout::lineOf(int character) const {
    return static_cast<int>(std::ranges::upper_bound(_lines, character, {}, &Line::begin) - _lines.begin()) - 1;
}

void TextLayout::shape(bool bold) {
    std::u32string run = _characters;
    std::ranges::replace(run, U'\n', U' ');
    if (_font)
        _glyphs = _font->shape(run, bold);

    _starts.assign(_characters.size() + 1, 0);
    for (ShapedGlyph& glyph : _glyphs) {
        glyph.offset.x += _starts[glyph.character + 1];
        _starts[glyph.character + 1] += glyph.advance;
    }
    std::partial_sum(_starts.begin(), _starts.end(), _starts.begin());
}

/// The largest size that splits no word is best; failing that, the largest that fits at all.
void TextLayout::shrinkToFit() {
    const double smallest = std::max(_fontSize * SMALLEST_SHRINK, 1.0);
    std::optional<double> largestFitting;
    while (_fontSize > smallest && (!fits() || _splitsWord)) {
        if (fits() && !largestFitting)
            largestFitting = _fontSize;
        breakLines(std::max(std::floor(_fontSize * SHRINK_STEP), smallest), _room.width);
    }
    if (_splitsWord && largestFitting)
        breakLines(*largestFitting, _room.width);
}

void TextLayout::breakLines(double fontSize, double width) {
    _fontSize = fontSize;
    _splitsWord = false;
    _lines.clear();
    for (int begin = 0, end = 0; end <= length(); ++end) {
        if (end == length() || _characters[end] == U'\n') {
            breakParagraph(begin, end, _room.wrap ? width : UNLIMITED);
            begin = end + 1;
        }
    }
}

void TextLayout::breakParagraph(int begin, int end, double width) {
    int lastBreak = begin;
    for (int i = begin + 1; i < end; ++i) {
        if (canBreakBefore(i))
            lastBreak = i;
        while (i > begin && _characters[i] != U' ' && (_starts[i + 1] - _starts[begin]) * _fontSize > width + WIDTH_TOLERANCE) {
            _splitsWord = _splitsWord || lastBreak <= begin;
            const int next = lastBreak > begin ? lastBreak : i;
            _lines.push_back(trimmedLine(begin, next));
            begin = next;
        }
    }
    // Spaces at the very end count as far as there is room, since a caret may stand behind them.
    const double withSpaces = (_starts[end] - _starts[begin]) * _fontSize;
    const double ink = trimmedLine(begin, end).width;
    _lines.push_back({begin, end, end == length() ? std::max(ink, std::min(withSpaces, _room.width)) : ink});
}

bool TextLayout::canBreakBefore(int character) const {
    const char32_t previous = _characters[character - 1];
    const bool followsHyphenInWord = previous == U'-' && character >= 3 && _characters[character - 2] != U' ' && _characters[character - 3] != U' ';
    return _characters[character] != U' ' && (previous == U' ' || followsHyphenInWord);
}

TextLayout::Line TextLayout::trimmedLine(int begin, int end) const {
    while (end > begin && _characters[end - 1] == U' ')
        --end;
    return {begin, end, (_starts[end] - _starts[begin]) * _fontSize};
}

double TextLayout::linesThatFit() const {
    return std::floor(_room.height / lineHeight() + LINE_SLACK);
}

} // namespace engine

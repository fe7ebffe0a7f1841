#pragma once

#include <algorithm>
#include <string>

namespace engine {

/// The text, caret and selection of a text input, and the rules for changing them. Positions count characters.
class TextEditor {
public:
    /// 0 means no limit.
    int maxChars = 0;
    bool multiline = false;

    std::string text() const;
    /// Not held to the limit, so that stored text is never cut. The caret goes to the end.
    void setText(const std::string& text);
    int length() const { return static_cast<int>(_characters.size()); }

    int caret() const { return _caret; }
    int selectionBegin() const { return std::min(_caret, _anchor); }
    int selectionEnd() const { return std::max(_caret, _anchor); }
    bool hasSelection() const { return _caret != _anchor; }
    std::string selectedText() const;
    void moveCaret(int position, bool extendSelection);

    /// Replaces the selection by as much of the text as the limit allows. Control characters are dropped; tabs, and
    /// line breaks in a one-line input, become spaces.
    void insert(const std::string& text);
    /// Removes the selection or, without one, the character before (-1) or after (1) the caret.
    void erase(int direction);

private:
    std::u32string _characters;
    int _caret = 0;
    int _anchor = 0;
};

} // namespace engine

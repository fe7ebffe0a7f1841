/*
 * Keeps the text decoded, so that a position is an index into _characters and strings are
 * converted only on the way in and out. The selection is what lies between _anchor and _caret, in
 * either order. Changes to the text end in moveCaret(), which clamps the caret to the new length
 * and collapses the selection.
 */
#include "engine/controls/TextEditor.h"

#include "engine/runtime/Unicode.h"

namespace engine {

std::string TextEditor::text() const {
    return unicode::encode(_characters);
}

void TextEditor::setText(const std::string& text) {
    _characters = unicode::decode(text);
    moveCaret(length(), false);
}

std::string TextEditor::selectedText() const {
    return unicode::encode(_characters.substr(selectionBegin(), selectionEnd() - selectionBegin()));
}

void TextEditor::moveCaret(int position, bool extendSelection) {
    _caret = std::clamp(position, 0, length());
    if (!extendSelection)
        _anchor = _caret;
}

void TextEditor::insert(const std::string& text) {
    const int begin = selectionBegin();
    // Goes first so that the limit counts what remains: with maxChars 5 and "bcd" selected in
    // "abcde", three new characters fit.
    _characters.erase(begin, selectionEnd() - begin);

    std::u32string added;
    for (char32_t character : unicode::decode(text)) {
        if (character == U'\t' || (character == U'\n' && !multiline))
            character = U' ';
        const bool isControl = (character < U' ' && character != U'\n') || (character >= 0x7F && character < 0xA0);
        if (!isControl && (maxChars == 0 || length() + std::ssize(added) < maxChars))
            added.push_back(character);
    }
    _characters.insert(begin, added);
    moveCaret(begin + static_cast<int>(added.size()), false);
}

void TextEditor::erase(int direction) {
    if (!hasSelection())
        moveCaret(_caret + direction, true);
    insert("");
}

} // namespace engine

/*
 * Turns touches, keys and typed text into changes of _editor, then redraws the display nodes from
 * it. Keys and typing pass through edit(), which dispatches CHANGE; setText(), selectRange() and
 * touches call refresh() without it. refresh() sets the background and the clipped viewport, then
 * the text and caret, then the selection, which is measured on the text just placed. The scroll
 * offset is kept nowhere but in the position of _sheet, which holds selection, text and caret so
 * that they move together.
 */
#include "engine/controls/TextInput.h"

#include "engine/display/Quad.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextField.h"

#include <cmath>

namespace engine {
namespace {

constexpr double BLINK_PERIOD_SECONDS = 1;
constexpr Color SELECTION_COLOR = 0x9CC3F5;
constexpr double FAR_AWAY = 1e6;

/// Where content of one length starts within a view of another: aligned when it fits, and otherwise as near to where it
/// is now as keeps the stretch from `keepBegin` to `keepEnd` in view.
double offsetInView(double content, double view, double alignment, double current, double keepBegin, double keepEnd) {
    if (content <= view)
        return (view - content) * alignment;
    // With content 300, view 100, current 0 and a stretch from 150 to 152, the offset becomes -52,
    // which brings the end just into view. The beginning is applied after the end, so it wins when
    // the stretch is longer than the view. The clamp leaves no gap at either edge.
    return std::clamp(std::max(std::min(current, view - keepEnd), -keepBegin), view - content, 0.0);
}

} // namespace

TextInput::TextInput(double width, double height, TextInputStyle style)
    : Panel(width, height), _style(std::move(style)) {
    _editor.multiline = _style.multiline;
    if (_style.background.texture)
        _background = &add<SlicedImage>(_style.background);
    _viewport = &add<Container>();
    // Hit tests pass over the text and caret and end at the panel itself, the object that
    // handleTouch() asks about.
    _viewport->setTouchable(false);
    _sheet = &_viewport->add<Container>();
    // Added before the field, so the highlight lies under the letters.
    _selection = &_sheet->add<Container>();
    _field = &_sheet->add<TextField>(width, height, "", _style.format);
    _field->setWordWrap(_style.multiline);
    _field->setShrinkToFit(false);
    _field->setAutoSize(_style.multiline ? AutoSize::Vertical : AutoSize::Both);
    _caret = &_sheet->add<Quad>(0, 0, _style.format.color);
    _caret->setName("caret");
    // Needs all the nodes above, since it places each of them.
    refresh();

    on(TOUCH, *this, [this](const TouchEvent& event) { handleTouch(event); });
    onEnterFrame([this](double seconds) {
        _blinkSeconds = std::fmod(_blinkSeconds + seconds, BLINK_PERIOD_SECONDS);
        // Blinks by alpha because placeText() uses visibility to hide the caret without focus.
        _caret->setAlpha(_blinkSeconds < BLINK_PERIOD_SECONDS / 2 ? 1 : 0);
    });
}

void TextInput::setText(const std::string& text) {
    _editor.setText(text);
    refresh();
}

void TextInput::selectRange(int anchor, int caret) {
    // The first call collapses the selection at the anchor and the second stretches it. The caret
    // may come before the anchor: (5, 2) selects 2 to 5 with the caret at 2.
    _editor.moveCaret(anchor, false);
    _editor.moveCaret(caret, true);
    refresh();
}

void TextInput::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled && hasFocus())
        stage().clearFocus();
}

void TextInput::setFocus() {
    if (_enabled)
        stage().setFocus(*this, *this);
}

void TextInput::focusChanged(bool focused) {
    // Comes before the event, so handlers find the caret, background and selection already
    // matching the new focus.
    refresh();
    dispatch(focused ? FOCUS_IN : FOCUS_OUT);
}

void TextInput::keyPressed(const KeyEvent& event) {
    if (event.key == KeyCode::Back || event.key == KeyCode::Escape)
        stage().clearFocus();
    else if (event.key == KeyCode::Enter && !_style.multiline)
        dispatch(ENTER);
    else
        edit([&] { applyKey(event); });
}

void TextInput::textTyped(const std::string& text) {
    edit([&] { _editor.insert(text); });
}

void TextInput::handleTouch(const TouchEvent& event) {
    const Touch* touch = event.touchOn(*this);
    if (!touch || !_enabled || (touch->phase != TouchPhase::Began && touch->phase != TouchPhase::Moved))
        return;
    // Touching down sets both ends of the selection; dragging then moves only the caret, so the
    // selection grows from where the finger landed.
    _editor.moveCaret(_field->caretIndexAt(_field->globalToLocal(touch->position)), touch->phase == TouchPhase::Moved);
    setFocus();
    refresh();
}

void TextInput::applyKey(const KeyEvent& event) {
    switch (event.key) {
    // Reached only in a multiline input, since keyPressed() turns Enter into an event otherwise.
    case KeyCode::Enter: return _editor.insert("\n");
    case KeyCode::Backspace: return _editor.erase(-1);
    case KeyCode::Delete: return _editor.erase(1);
    case KeyCode::Paste: return _editor.insert(runtime().device().clipboard());
    case KeyCode::SelectAll: return selectRange(0, _editor.length());
    case KeyCode::Copy:
    case KeyCode::Cut:
        // Without a selection the clipboard keeps what it has, and a cut removes nothing.
        if (_editor.hasSelection())
            runtime().device().setClipboard(_editor.selectedText());
        if (event.key == KeyCode::Cut)
            _editor.insert("");
        return;
    default: return _editor.moveCaret(caretAfter(event), event.shift);
    }
}

int TextInput::caretAfter(const KeyEvent& event) const {
    // With 2 to 5 selected, Left goes to 2 and Right to 5 instead of one step past the caret. A
    // step may give -1 or length() + 1, which moveCaret() clamps.
    const bool collapses = _editor.hasSelection() && !event.shift;
    const Rect caret = _field->caretRect(_editor.caret());
    const Point at = caret.center();
    switch (event.key) {
    case KeyCode::Left: return collapses ? _editor.selectionBegin() : _editor.caret() - 1;
    case KeyCode::Right: return collapses ? _editor.selectionEnd() : _editor.caret() + 1;
    // Looks one caret height above the middle of the caret, at the same x, so the line is found by
    // geometry and not by counting characters.
    case KeyCode::Up: return _field->caretIndexAt({at.x, at.y - caret.height});
    case KeyCode::Down: return _field->caretIndexAt({at.x, at.y + caret.height});
    // A point far to the side at the caret's own height stands for the end of the wrapped line,
    // not of the whole text.
    case KeyCode::Home: return _field->caretIndexAt({-FAR_AWAY, at.y});
    case KeyCode::End: return _field->caretIndexAt({FAR_AWAY, at.y});
    default: return _editor.caret();
    }
}

void TextInput::edit(const std::function<void()>& change) {
    // Comparing texts keeps caret moves, copying and typing at the limit from dispatching CHANGE,
    // though they still refresh.
    const std::string before = text();
    change();
    refresh();
    if (text() != before)
        dispatch(CHANGE);
}

void TextInput::refresh() {
    const Rect box = localBounds();
    if (_background) {
        _background->setSkin(hasFocus() && _style.focusedBackground.texture ? _style.focusedBackground
                                                                            : _style.background);
        _background->setSize(box.width, box.height);
    }
    // One line may use the whole height, since a tight field would otherwise lose its accents to the padding.
    const Rect view = _style.multiline ? box.inflated(-_style.padding)
                                       : Rect{_style.padding, 0, box.width - 2 * _style.padding, box.height};
    _viewport->setPosition(view.x, view.y);
    _viewport->setClipRect(Rect{0, 0, view.width, view.height});
    placeText(view);
    drawSelection();
    // Starts the blink over, so the caret stays lit while the player keeps typing or moving it.
    _blinkSeconds = 0;
}

void TextInput::placeText(const Rect& view) {
    const double caretWidth = std::ceil(_style.format.size / 20);
    // Leaves room for a caret behind the last letter: a view of 200 and a caret of 2 give a field
    // of 198, and the two together just fit.
    if (_style.multiline)
        _field->setWidth(view.width - caretWidth);
    _field->setText(text());

    Rect caret = _field->caretRect(_editor.caret());
    caret.width = caretWidth;
    _caret->setRect(caret);
    _caret->setVisible(hasFocus());

    // Without focus the stretch to keep is empty and at zero, so a text scrolled to -50 goes back
    // to its beginning.
    const Rect keep = hasFocus() ? caret : Rect();
    const double width = _field->width() + caretWidth;
    // A caret that reaches below the field counts as content, so that it can be scrolled into
    // view.
    const double height = std::max(_field->height(), caret.bottom());
    const double alignX = static_cast<int>(_style.format.hAlign) / 2.0;
    const double alignY = static_cast<int>(_style.format.vAlign) / 2.0;
    _sheet->setPosition(std::round(offsetInView(width, view.width, alignX, _sheet->x(), keep.x, keep.right())),
                        std::round(offsetInView(height, view.height, alignY, _sheet->y(), keep.y, keep.bottom())));
}

void TextInput::drawSelection() {
    _selection->disposeChildren();
    if (!hasFocus())
        return;
    for (int i = _editor.selectionBegin(); i < _editor.selectionEnd(); ++i) {
        const Rect left = _field->caretRect(i);
        // The carets on both sides of a character span its highlight. When they stand on different
        // lines, the character ends a line and gets none.
        if (const Rect right = _field->caretRect(i + 1); right.y == left.y)
            _selection->add<Quad>(0, 0, SELECTION_COLOR).setRect(left.united(right));
    }
}

} // namespace engine

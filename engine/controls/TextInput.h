#pragma once

#include "engine/controls/TextEditor.h"
#include "engine/display/SlicedImage.h"
#include "engine/display/Stage.h"
#include "engine/text/TextFormat.h"

namespace engine {

class Quad;
class TextField;

struct TextInputStyle {
    /// Its alignments place a text that fits; a longer one scrolls with the caret.
    TextFormat format;
    /// Either may be left out.
    SlicedTexture background;
    SlicedTexture focusedBackground;
    double padding = 0;
    /// Wraps the text. Enter then makes a line break instead of dispatching ENTER.
    bool multiline = false;
};

/// A field that the player types into, with caret, selection and clipboard. It dispatches CHANGE when the player
/// changes the text. Setting its width or height resizes it.
class TextInput : public Panel, private KeyboardTarget {
public:
    static constexpr Event<> ENTER{"enter"};
    static constexpr Event<> FOCUS_IN{"focus-in"};
    static constexpr Event<> FOCUS_OUT{"focus-out"};

    TextInput(double width, double height, TextInputStyle style);

    std::string text() const { return _editor.text(); }
    void setText(const std::string& text);
    /// In characters.
    void setMaxChars(int maxChars) { _editor.maxChars = maxChars; }
    void selectRange(int anchor, int caret);

    bool isEnabled() const { return _enabled; }
    /// A disabled input shows its text and cannot be focused.
    void setEnabled(bool enabled);
    bool hasFocus() const { return stage().focus() == this; }
    void setFocus();

    void describe(NodeInfo& info) const override { info.enabled = _enabled; }

protected:
    void onResize() override { refresh(); }

private:
    void focusChanged(bool focused) override;
    void keyPressed(const KeyEvent& event) override;
    void textTyped(const std::string& text) override;

    void handleTouch(const TouchEvent& event);
    void applyKey(const KeyEvent& event);
    int caretAfter(const KeyEvent& event) const;
    void edit(const std::function<void()>& change);
    void refresh();
    void placeText(const Rect& view);
    void drawSelection();

    TextInputStyle _style;
    TextEditor _editor;
    SlicedImage* _background = nullptr;
    Container* _viewport;
    Container* _sheet;
    Container* _selection;
    TextField* _field;
    Quad* _caret;
    double _blinkSeconds = 0;
    bool _enabled = true;
};

} // namespace engine

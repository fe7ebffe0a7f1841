#pragma once

#include "engine/display/Container.h"

namespace engine {

class Animator;

/// What takes the keyboard while it has the focus.
class KeyboardTarget {
public:
    virtual void focusChanged(bool hasFocus) = 0;
    virtual void keyPressed(const KeyEvent& event) = 0;
    virtual void textTyped(const std::string& text) = 0;

protected:
    ~KeyboardTarget() = default;
};

/// The look that controls take when they first reach the stage.
struct ControlTheme {
    /// Makes the thumb of a list's scroll bar; lists have none while this is empty.
    std::function<std::unique_ptr<DisplayObject>()> scrollThumbFactory;
    double scrollBarRightMargin = 0;
};

/// The root of the display list, and where input enters it. It holds two layers: the content, and above it the native
/// layer for what must cover every screen and dialog. One exists at a time, within the life of the Runtime.
class Stage final : public Panel {
public:
    static constexpr Event<KeyEvent> KEY_DOWN{"key-down"};
    /// The device back key, or an Escape that no KEY_DOWN listener has used.
    static constexpr Event<> BACK{"back"};

    /// The logical size; it can be changed with setSize(), and the window scales it to fit.
    Stage(int width, int height);
    ~Stage() override;

    int stageWidth() const { return static_cast<int>(localBounds().width); }
    int stageHeight() const { return static_cast<int>(localBounds().height); }
    Color backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(Color color) { _backgroundColor = color; }

    Container& content() { return *_content; }
    Container& nativeLayer() { return *_nativeLayer; }
    Animator& animator() { return *_animator; }
    ControlTheme& theme() { return _theme; }

    // Input, in stage coordinates. An exception from a listener becomes an uncaught error.
    void press(int finger, Point position);
    void move(int finger, Point position);
    void release(int finger, Point position);
    void cancelTouches();
    void scroll(Point position, double notches);
    void pressKey(KeyCode key, bool shift = false);
    void typeText(const std::string& text);

    /// Gives a touch to an ancestor of its target, such as a list that begins to scroll. What lies between them sees
    /// the touch cancelled.
    void captureTouch(int finger, DisplayObject& captor);

    /// The focus is lost when a touch begins outside `object`, and with the object itself.
    void setFocus(DisplayObject& object, KeyboardTarget& target);
    void clearFocus();
    DisplayObject* focus() const { return _focus.get(); }

private:
    Touch* findTouch(int finger);
    void update(int finger, TouchPhase phase, Point position);
    void runFrameHandlers(double seconds);
    static void collectFrameHandlers(DisplayObject& object, std::vector<Ref<DisplayObject>>& found);

    std::unique_ptr<Animator> _animator;
    Container* _content;
    Container* _nativeLayer;
    ControlTheme _theme;
    Color _backgroundColor = 0xFFFFFF;
    std::vector<Touch> _touches;
    Ref<DisplayObject> _focus;
    KeyboardTarget* _keyboardTarget = nullptr;
};

/// The stage that exists now; throws when there is none.
Stage& stage();

} // namespace engine

#pragma once

#include "engine/display/Container.h"

#include <deque>

namespace engine {

/// A window on content taller than itself, scrolled up and down by dragging, throwing or the wheel. A drag that scrolls
/// is cancelled for the child it began on, so it is never a tap.
class ScrollContainer : public Panel {
public:
    ScrollContainer(double width, double height);

    /// Children go here; y = 0 is the top of what scrolls.
    Container& content() { return *_content; }
    /// Fixes the height of what scrolls, which otherwise ends with the lowest child.
    void setContentHeight(double height) { _contentHeight = height; }
    /// On by default.
    void setClipContent(bool clip);

    double scrollPosition() const { return _position; }
    double maxScrollPosition() const;
    void setScrollPosition(double position);

protected:
    /// Shows the theme's scroll bar while the content moves.
    void addScrollBar();
    void onResize() override { setClipContent(_clipContent); }
    DisplayObject* hitTestContent(Point point) override;

private:
    struct Sample {
        double time;
        double y;
    };
    struct Drag {
        int finger;
        double startY;
        double startPosition;
        bool scrolling = false;
        std::deque<Sample> recent;
    };

    void handleTouch(const TouchEvent& event);
    void follow(Drag& drag, const Touch& touch);
    void glide(double seconds);
    void moveTo(double position);
    void updateScrollBar(double seconds);

    Container* _viewport;
    Container* _content;
    DisplayObject* _thumb = nullptr;
    std::optional<double> _contentHeight;
    std::optional<Drag> _drag;
    double _position = 0;
    /// Units a second.
    double _velocity = 0;
    double _secondsAtRest = 0;
    bool _clipContent = true;
};

} // namespace engine

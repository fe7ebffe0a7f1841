#pragma once

#include "engine/display/Container.h"

#include <array>

namespace engine {
class Quad;
}

namespace quorvane {

class Scene;

/// The tutorial layer: the screen darkens except for a hole over one control, and the teacher flies in with a text.
/// A touch in the hole reaches the control; one that ends anywhere else dispatches HINT_OVER, upon which the screen
/// moves the layer on to its next hint or sends it away.
class HelpHint final : public engine::Container {
public:
    static constexpr engine::Event<> HINT_OVER{"event-hint-over"};

    enum class Vertical { Top, Center, Bottom };
    enum class Horizontal { Left, Center, Right };

    explicit HelpHint(const Scene& scene);

    /// Lays a new layer over the scene and makes it the current one. An empty rectangle makes no hole.
    static HelpHint& showHint(Scene& scene, const std::string& text, const engine::Rect& focus = {},
                              Vertical vertical = Vertical::Bottom, Horizontal horizontal = Horizontal::Right);
    /// The layer shown last, or null when it is gone.
    static HelpHint* current() { return _current.get(); }
    static void disappearCurrent();

    /// Opens the hole over a rectangle of the scene, grown by the margin.
    void showOverlay(const engine::Rect& focus, double margin = 0);
    /// Replaces the text. The teacher stays where the first message has put him.
    void showHintMsg(const std::string& text, Vertical vertical = Vertical::Bottom,
                     Horizontal horizontal = Horizontal::Right);
    /// Fades away, leaving the empty layer in the scene.
    void disappear();
    void destroy() { dispose(); }

private:
    void redrawOverlay();
    void bringTeacher(Vertical vertical, Horizontal horizontal);
    void showText();
    void hideText();

    static inline engine::Ref<HelpHint> _current;

    engine::Point _screenSize;
    engine::Rect _focusRect;
    engine::Ref<engine::Container> _overlay;
    std::array<engine::Quad*, 4> _shades{};
    engine::Ref<engine::DisplayObject> _teacher;
    engine::Rect _teacherPlace;
    engine::Ref<engine::DisplayObject> _bubble;
    bool _teacherHasLanded = false;
    bool _listening = false;
};

} // namespace quorvane

#pragma once

#include "engine/display/Input.h"
#include "engine/render/Painter.h"
#include "engine/runtime/EventDispatcher.h"

#include <optional>
#include <string>

namespace engine {

class Container;

/// What an object tells an inspector about itself, beyond its place and name.
struct NodeInfo {
    std::optional<std::string> text;
    std::optional<std::string> texture;
    std::optional<Color> tint;
    std::optional<bool> enabled;
    std::optional<bool> clipped;
};

/// A node of the display list. Its pivot, a point in its own coordinates, stands at (x, y) in its parent's, and it is
/// scaled and rotated about that point. Its parent owns it.
class DisplayObject : public EventDispatcher {
public:
    static constexpr Event<TouchEvent> TOUCH{"touch"};
    static constexpr Event<WheelEvent> WHEEL{"wheel"};
    /// The standard events of controls: pressed, value changed, finished.
    static constexpr Event<> TRIGGERED{"triggered"};
    static constexpr Event<> CHANGE{"change"};
    static constexpr Event<> COMPLETE{"complete"};

    ~DisplayObject() override;

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setPosition(double x, double y) { _position = {x, y}; }
    void setPosition(Point position) { _position = position; }

    Point pivot() const { return _pivot; }
    void setPivot(double x, double y) { _pivot = {x, y}; }
    /// Puts the pivot at the middle of the content.
    void centerPivot() { _pivot = localBounds().center(); }

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { _scale.x = scale; }
    void setScaleY(double scale) { _scale.y = scale; }
    void setScale(double scale) { _scale = {scale, scale}; }

    /// Radians, clockwise.
    virtual double rotation() const { return _rotation; }
    virtual void setRotation(double radians);

    /// The size of bounds(). Setting it changes the scale, except in objects that say they resize.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);
    /// Scale both ways alike, to reach the given width or height.
    void scaleToWidth(double width);
    void scaleToHeight(double height);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = std::clamp(alpha, 0.0, 1.0); }
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// An object that is not touchable lets touches through, and so does all that is inside it.
    void setTouchable(bool touchable) { _touchable = touchable; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    void setFilter(std::shared_ptr<const ColorMatrix> filter) { _filter = std::move(filter); }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    Container* parent() const { return _parent; }
    bool isOnStage() const { return _onStage; }
    /// Whether `other` is this object or lies inside it.
    bool contains(const DisplayObject& other) const;

    /// From its own coordinates to its parent's.
    Matrix transform() const;
    Matrix transformToStage() const;
    Point localToGlobal(Point point) const { return transformToStage().apply(point); }
    Point globalToLocal(Point point) const { return transformToStage().inverted().apply(point); }

    /// The box around the content: in its own coordinates, its parent's, the stage's, or another object's.
    virtual Rect localBounds() const = 0;
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect stageBounds() const { return transformToStage().apply(localBounds()); }
    Rect boundsIn(const DisplayObject& space) const;

    /// The topmost object that would take a touch at a point in this object's own coordinates.
    DisplayObject* hitTest(Point point);

    /// Runs on every frame while the object is on the stage, a parent's before its children's, with the frame's length
    /// in seconds.
    Subscription onEnterFrame(std::function<void(double)> handler);

    /// Takes the object off the display list and ends everything registered with it or with anything inside it, at
    /// once. Safe to repeat, and safe in the object's own handlers: its memory lasts until the end of the frame.
    void dispose();
    /// Like dispose(), but the object stays on show as a still picture until dispose() takes it away.
    void freeze();

    void render(Painter& painter, const DrawState& parentState);
    virtual void describe(NodeInfo& /*info*/) const {}
    virtual Container* asContainer() { return nullptr; }

protected:
    virtual void draw(Painter& painter, const DrawState& state) = 0;
    virtual DisplayObject* hitTestContent(Point point) { return localBounds().contains(point) ? this : nullptr; }

    /// Where an object builds what depends on values given after its construction.
    virtual void onFirstAddedToStage() {}
    /// Called once when it is disposed, a parent before its children. A plain destructor does not call it.
    virtual void onDispose() {}

private:
    friend class Container;
    friend class Stage;

    static constexpr Event<double> ENTER_FRAME{"enter-frame"};

    void setOnStage(bool onStage);

    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    double _rotation = 0;
    double _sine = 0;
    double _cosine = 1;
    double _alpha = 1;
    Container* _parent = nullptr;
    BlendMode _blendMode = BlendMode::Inherit;
    bool _visible = true;
    bool _touchable = true;
    bool _onStage = false;
    bool _hasBeenOnStage = false;
    bool _wantsFrames = false;
    std::shared_ptr<const ColorMatrix> _filter;
    std::string _name;
};

} // namespace engine

#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// A display object made of others, drawn in order with the last on top. It has no substance of its own: it is as
/// large as its children, and touches fall through the gaps between them.
class Container : public DisplayObject {
public:
    Container();
    ~Container() override;

    /// Makes a child on top of the others. The reference holds until the frame in which the child is disposed ends.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// For a child that must be set up before it reaches the stage.
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        return addChildAt(std::move(child), numChildren());
    }

    template <class T>
    T& addChildAt(std::unique_ptr<T> child, int index) {
        T& added = *child;
        insert(std::move(child), index);
        return added;
    }

    /// Moves an object here from the parent it has, on top, keeping its x and y as they are.
    void adopt(DisplayObject& object);
    /// Hands a child over alive. To be rid of one, dispose() it.
    std::unique_ptr<DisplayObject> detach(DisplayObject& child);
    void disposeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject& childAt(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A snapshot, bottom first, that stays usable while children are added or disposed.
    std::vector<DisplayObject*> children() const;
    /// The topmost child of that name, or null.
    DisplayObject* childByName(std::string_view name) const;
    /// -1 for an object that is no child.
    int indexOf(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    void bringToFront(DisplayObject& child) { setChildIndex(child, numChildren() - 1); }

    /// Nothing outside this rectangle of its own coordinates is drawn or touched.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> clipRect) { _clipRect = clipRect; }

    /// Draws the children as they are now in one piece from here on. Later changes to them do not show until it is
    /// called again.
    void flatten();

    Rect localBounds() const override;
    Container* asContainer() override { return this; }

protected:
    void draw(Painter& painter, const DrawState& state) override;
    DisplayObject* hitTestContent(Point point) override;

private:
    void insert(std::unique_ptr<DisplayObject> child, int index);

    std::vector<std::unique_ptr<DisplayObject>> _children;
    std::optional<Rect> _clipRect;
    std::unique_ptr<Recording> _flattened;
};

/// A container with a size of its own, whatever it holds, that takes touches over all of it. Setting its width or
/// height resizes it. The base of screens and controls.
class Panel : public Container {
public:
    explicit Panel(double width = 0, double height = 0) : _size{width, height} {}

    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override { return {0, 0, _size.x, _size.y}; }

protected:
    virtual void onResize() {}
    DisplayObject* hitTestContent(Point point) override;

private:
    Point _size;
};

} // namespace engine

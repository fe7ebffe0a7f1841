/*
 * Owns the children of a display object and passes drawing, hit tests and stage changes on to
 * them. The order of _children is the drawing order, so searches and hit tests run backwards to
 * meet the topmost first. Objects enter through insert() and leave through detach(), which keep
 * the parent link and stage state in step with the list. Panel adds a fixed size that catches
 * touches its children leave.
 */
#include "engine/display/Container.h"

#include "engine/render/Recording.h"

namespace engine {

Container::Container() = default;
Container::~Container() = default;

void Container::insert(std::unique_ptr<DisplayObject> child, int index) {
    DisplayObject& added = *child;
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    // The parent is set before the stage state, because the latter can run the child's
    // onFirstAddedToStage().
    added._parent = this;
    added.setOnStage(isOnStage());
    // A child that joins a disposed container is frozen at once, like those it already had.
    if (isDisposed())
        added.freeze();
}

void Container::adopt(DisplayObject& object) {
    // contains() is also true for the object itself, so this rules out a container ending up
    // inside itself.
    if (!object._parent || object.contains(*this))
        throw std::logic_error("This object cannot be adopted here");
    addChild(object._parent->detach(object));
}

std::unique_ptr<DisplayObject> Container::detach(DisplayObject& child) {
    const int index = indexOf(child);
    if (index < 0)
        throw std::logic_error("Not a child of this container");
    auto detached = std::move(_children[index]);
    _children.erase(_children.begin() + index);
    child._parent = nullptr;
    child.setOnStage(false);
    return detached;
}

void Container::disposeChildren() {
    // dispose() detaches the child, which is what shortens the list and ends the loop.
    while (!_children.empty())
        _children.back()->dispose();
}

std::vector<DisplayObject*> Container::children() const {
    std::vector<DisplayObject*> result;
    result.reserve(_children.size());
    for (const auto& child : _children)
        result.push_back(child.get());
    return result;
}

DisplayObject* Container::childByName(std::string_view name) const {
    for (int i = numChildren() - 1; i >= 0; --i)
        if (_children[i]->name() == name)
            return _children[i].get();
    return nullptr;
}

int Container::indexOf(const DisplayObject& child) const {
    for (int i = numChildren() - 1; i >= 0; --i)
        if (_children[i].get() == &child)
            return i;
    return -1;
}

void Container::setChildIndex(DisplayObject& child, int index) {
    const int from = indexOf(child);
    if (from < 0)
        throw std::logic_error("Not a child of this container");
    auto moved = std::move(_children[from]);
    _children.erase(_children.begin() + from);
    // The index counts places after the removal: moving a to 1 in a, b, c gives b, a, c.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

void Container::flatten() {
    // Records the children themselves and not draw(), so a repeated call does not replay the old
    // recording. The container's own transform, alpha and clip stay out of it and still apply when
    // it is drawn.
    _flattened = std::make_unique<Recording>(Painter::record([this](Painter& recorder) {
        for (const auto& child : _children)
            child->render(recorder, {.blendMode = BlendMode::Inherit});
    }));
}

Rect Container::localBounds() const {
    std::optional<Rect> box;
    for (const auto& child : _children)
        box = box ? box->united(child->bounds()) : child->bounds();
    // Without children the result is an empty Rect, even when a clip is set.
    return box && _clipRect ? box->intersection(*_clipRect) : box.value_or(Rect());
}

void Container::draw(Painter& painter, const DrawState& state) {
    if (_clipRect)
        painter.pushClip(state.transform.apply(*_clipRect));
    if (_flattened)
        painter.replay(state, *_flattened);
    else
        for (const auto& child : _children)
            child->render(painter, state);
    if (_clipRect)
        painter.popClip();
}

DisplayObject* Container::hitTestContent(Point point) {
    if (_clipRect && !_clipRect->contains(point))
        return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        const Matrix toParent = _children[i]->transform();
        // A child scaled to zero has no inverse to carry the point into its coordinates, and no
        // area to hit.
        if (!toParent.isInvertible())
            continue;
        if (DisplayObject* hit = _children[i]->hitTest(toParent.inverted().apply(point)))
            return hit;
    }
    return nullptr;
}

void Panel::setWidth(double width) {
    _size.x = width;
    onResize();
}

void Panel::setHeight(double height) {
    _size.y = height;
    onResize();
}

DisplayObject* Panel::hitTestContent(Point point) {
    DisplayObject* hit = Container::hitTestContent(point);
    return hit || !localBounds().contains(point) ? hit : this;
}

} // namespace engine

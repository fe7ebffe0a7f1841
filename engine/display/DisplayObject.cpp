/*
 * Implements what the nodes of the display tree share: geometry, rendering state, arrival on the
 * stage and the end of their lives. Transforms compose from parent to child, and render() combines
 * the inherited state in the same direction. setOnStage() and freeze() walk down the tree and call
 * hooks that may change it, so they iterate over snapshots. dispose() is freeze() followed by
 * removal from the parent.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Container.h"
#include "engine/runtime/Runtime.h"

#include <cmath>

namespace engine {
namespace {

/// A snapshot, for walks whose hooks may add and remove children.
std::vector<DisplayObject*> childrenOf(DisplayObject& object) {
    const Container* container = object.asContainer();
    return container ? container->children() : std::vector<DisplayObject*>();
}

} // namespace

DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double radians) {
    _rotation = radians;
    _sine = std::sin(radians);
    _cosine = std::cos(radians);
}

void DisplayObject::setWidth(double width) {
    // An empty object keeps its scale, as no factor could give it a width. A mirrored one stays
    // mirrored: at scale -1 and natural width 50, a width of 100 gives -2.
    if (const double natural = localBounds().width; natural > 0)
        _scale.x = _scale.x < 0 ? -std::abs(width / natural) : width / natural;
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        _scale.y = _scale.y < 0 ? -std::abs(height / natural) : height / natural;
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::scaleToWidth(double width) {
    if (const double natural = localBounds().width; natural > 0)
        setScale(width / natural);
}

void DisplayObject::scaleToHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        setScale(height / natural);
}

bool DisplayObject::contains(const DisplayObject& other) const {
    for (const DisplayObject* object = &other; object; object = object->_parent)
        if (object == this)
            return true;
    return false;
}

Matrix DisplayObject::transform() const {
    Matrix matrix{_cosine * _scale.x, _sine * _scale.x, -_sine * _scale.y, _cosine * _scale.y, 0, 0};
    // Shifts the origin so that the pivot lands on the position: unrotated, with pivot (10, 0),
    // scale 2 and position (50, 50), the origin is (30, 50).
    const Point origin = _position - matrix.apply(_pivot);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix DisplayObject::transformToStage() const {
    return _parent ? _parent->transformToStage() * transform() : transform();
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    return (space.transformToStage().inverted() * transformToStage()).apply(localBounds());
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return _visible && _touchable && !isDisposed() ? hitTestContent(point) : nullptr;
}

Subscription DisplayObject::onEnterFrame(std::function<void(double)> handler) {
    _wantsFrames = true;
    return on(ENTER_FRAME, *this, std::move(handler));
}

void DisplayObject::dispose() {
    freeze();
    if (_parent)
        runtime().freeAfterFrame(_parent->detach(*this));
}

void DisplayObject::freeze() {
    if (isDisposed())
        return;
    // Comes before the hook, so a dispose() from within onDispose() finds the object already
    // disposed and does not run the hook again.
    endLifetime();
    runtime().guard([this] { onDispose(); });
    for (DisplayObject* child : childrenOf(*this))
        child->freeze();
}

void DisplayObject::render(Painter& painter, const DrawState& parentState) {
    if (!_visible || _alpha == 0)
        return;
    // Alphas multiply, so 0.5 inside 0.5 draws at 0.25. Blend mode and filter are replaced
    // instead: the object's own one wins over the inherited one.
    draw(painter, {parentState.transform * transform(), parentState.alpha * _alpha,
                   _blendMode == BlendMode::Inherit ? parentState.blendMode : _blendMode,
                   _filter ? _filter.get() : parentState.filter});
}

void DisplayObject::setOnStage(bool onStage) {
    if (_onStage == onStage)
        return;
    // Set before the hook, so children that the hook adds reach the stage through insert(), and
    // the walk below finds them done.
    _onStage = onStage;
    if (onStage && !isDisposed() && !std::exchange(_hasBeenOnStage, true))
        onFirstAddedToStage();
    for (DisplayObject* child : childrenOf(*this))
        if (child->_parent == this)
            child->setOnStage(_onStage);
}

} // namespace engine

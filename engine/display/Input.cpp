/*
 * Searches an event's touches by target or by id; the returned pointers lead into `touches` and
 * last no longer than it.
 */
#include "engine/display/Input.h"

#include "engine/display/DisplayObject.h"

namespace engine {

const Touch* TouchEvent::touchOn(const DisplayObject& object, std::optional<TouchPhase> phase) const {
    // A touch that has no target matches no object.
    for (const Touch& touch : touches)
        if ((!phase || touch.phase == *phase) && touch.target && object.contains(*touch.target))
            return &touch;
    return nullptr;
}

const Touch* TouchEvent::touchWithId(int id) const {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

} // namespace engine

/*
 * Keeps the listeners of all events in one list, which a delivery filters by name and payload
 * type. Ending a listener only clears its flag; the entry leaves the list at a later registration
 * or delivery.
 */
#include "engine/runtime/EventDispatcher.h"

namespace engine {

Subscription EventDispatcher::add(Listener listener) {
    dropEndedListeners();
    const auto& added = _listeners.emplace_back(std::make_shared<Listener>(std::move(listener)));
    return Subscription(std::shared_ptr<bool>(added, &added->active));
}

void EventDispatcher::remove(std::string_view event, const Owner& owner) {
    for (const auto& listener : _listeners)
        if (listener->event == event && listener->owner == &owner)
            listener->active = false;
}

void EventDispatcher::deliver(std::string_view event, const char* type, const void* payload) {
    if (_listeners.empty())
        return;
    dropEndedListeners();
    // Shared copies, because a callback may add listeners and so reallocate or prune _listeners
    // during this loop.
    std::vector<std::shared_ptr<Listener>> due;
    for (const auto& listener : _listeners)
        if (listener->type == type && listener->event == event)
            due.push_back(listener);

    for (const auto& listener : due) {
        if (!listener->active)
            continue;
        // Cleared before the call, so a one-shot listener that dispatches its own event is not
        // called again.
        listener->active = !listener->oneShot;
        listener->callback(payload);
    }
}

void EventDispatcher::dropEndedListeners() {
    std::erase_if(_listeners, [](const auto& listener) { return !listener->active || !listener->callback.isLive(); });
}

} // namespace engine

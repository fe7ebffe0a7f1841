#pragma once

#include "engine/runtime/Callback.h"

#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Names an event and fixes the type of the data it carries: `static constexpr Event<int> SCORED{"event-scored"};`
template <class Payload = void>
struct Event {
    std::string_view name;
};

/// Calls the listeners of an event in the order in which they were added. A listener may add or remove listeners, or
/// dispose their owners, in mid-dispatch: removed ones are skipped and added ones wait for the next dispatch.
class EventDispatcher : public Owner {
public:
    /// The listener takes the payload by const reference, or nothing.
    template <class Payload, class Function>
    Subscription on(Event<Payload> event, const Owner& owner, Function listener) {
        return listen(event, owner, std::move(listener), false);
    }

    /// Like on(), for the next dispatch only.
    template <class Payload, class Function>
    Subscription once(Event<Payload> event, const Owner& owner, Function listener) {
        return listen(event, owner, std::move(listener), true);
    }

    /// Removes all of an owner's listeners for the event.
    template <class Payload>
    void off(Event<Payload> event, const Owner& owner) {
        remove(event.name, owner);
    }

    void dispatch(Event<> event) { deliver(event.name, &TYPE_TAG<void>, nullptr); }

    template <class Payload>
    void dispatch(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
        deliver(event.name, &TYPE_TAG<Payload>, &payload);
    }

private:
    /// Its address tells payload types apart, so that two events sharing a name can never mix up their data.
    template <class Payload>
    static inline char TYPE_TAG = 0;

    struct Listener {
        std::string_view event;
        const char* type;
        const Owner* owner;
        Callback<const void*> callback;
        bool oneShot;
        bool active = true;
    };

    template <class Payload, class Function>
    Subscription listen(Event<Payload> event, const Owner& owner, Function listener, bool oneShot) {
        auto typed = [listener = std::move(listener)]([[maybe_unused]] const void* payload) mutable {
            if constexpr (std::invocable<Function&>)
                listener();
            else
                listener(*static_cast<const Payload*>(payload));
        };
        return add({event.name, &TYPE_TAG<Payload>, &owner, {owner, std::move(typed)}, oneShot});
    }

    Subscription add(Listener listener);
    void remove(std::string_view event, const Owner& owner);
    void deliver(std::string_view event, const char* type, const void* payload);
    void dropEndedListeners();

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace engine

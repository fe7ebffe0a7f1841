#pragma once

#include "engine/runtime/Owner.h"

#include <functional>
#include <utility>

namespace engine {

/// A function tied to an owner: calling it does nothing once the owner is gone, or when it is empty. Written at the
/// call site as `{*this, [this](int coins) { ... }}`; the function may also leave out all of its parameters.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function>
    Callback(const Owner& owner, Function function) : _lifetime(owner.lifetime()) {
        if constexpr (std::invocable<Function&, Args...>)
            _function = std::make_shared<Body>(std::move(function));
        else
            _function = std::make_shared<Body>([function = std::move(function)](Args...) mutable { function(); });
    }

    void operator()(Args... args) const {
        // The local handle lets the function replace or destroy the very callback it is called through.
        if (const auto function = _function; function && _lifetime.alive())
            (*function)(std::forward<Args>(args)...);
    }

    /// Whether a function was given, whatever has become of its owner.
    bool isSet() const { return _function != nullptr; }
    /// Whether a call would reach the function.
    bool isLive() const { return isSet() && _lifetime.alive(); }

private:
    using Body = std::function<void(Args...)>;

    std::shared_ptr<Body> _function;
    Lifetime _lifetime;
};

/// Ends one registration early. Dropping the handle does not: registrations end with their owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> active) : _active(std::move(active)) {}

    void cancel() {
        if (const auto active = _active.lock())
            *active = false;
    }

    /// False once cancelled, and once a one-shot registration has been called.
    bool isActive() const {
        const auto active = _active.lock();
        return active && *active;
    }

private:
    std::weak_ptr<bool> _active;
};

} // namespace engine

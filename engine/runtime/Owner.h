#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace engine {

/// Tells whether an Owner is still there. Cheap to copy, and safe to keep for longer than the owner lives.
class Lifetime {
public:
    /// A lifetime that has already ended.
    Lifetime() = default;

    bool alive() const { return _alive && *_alive; }

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

    std::shared_ptr<const bool> _alive;
};

/// Something that listeners, tweens, timers and request callbacks are registered with. None of them is called once
/// their owner is disposed or destroyed, so a handler may use its owner without checking for it. Display objects are
/// owners; a service derives from Owner.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { endLifetime(); }

    Lifetime lifetime() const { return Lifetime(_alive); }
    bool isDisposed() const { return !*_alive; }

protected:
    void endLifetime() { *_alive = false; }
    void renewLifetime() {
        endLifetime();
        _alive = std::make_shared<bool>(true);
    }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// An owner for a group of registrations that end together, before the object holding the scope does. A display
/// object that holds one resets it in onDispose().
class Scope final : public Owner {
public:
    /// Drops everything registered so far. The scope can be used again.
    void reset() { renewLifetime(); }
};

/// Observes an object that something else owns, and reads as null once that object is disposed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : _object(&object), _lifetime(object.lifetime()) {}
    Ref(T* object) : _object(object), _lifetime(object ? object->lifetime() : Lifetime()) {}

    T* get() const { return _lifetime.alive() ? _object : nullptr; }
    explicit operator bool() const { return _lifetime.alive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifetime.alive())
            throw std::logic_error("Use of a disposed object");
        return *_object;
    }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

} // namespace engine

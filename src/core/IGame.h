#pragma once

#include "engine/runtime/EventDispatcher.h"

namespace quorvane {

class Assets;
class ConfigProxy;
class Localization;
class Settings;

/// The narrow view of the root that the minigames get.
class IGame {
public:
    /// Dispatches the event on the root, which is the application's event bus.
    virtual void dispatchNotification(engine::Event<> event) = 0;
    virtual Assets& assets() = 0;
    virtual Settings& settings() = 0;
    virtual ConfigProxy& config() = 0;
    virtual Localization& localization() = 0;

protected:
    ~IGame() = default;
};

} // namespace quorvane

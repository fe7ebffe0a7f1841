#pragma once

#include "engine/render/Geometry.h"

#include <optional>
#include <vector>

union SDL_Event;

namespace engine {

class Stage;

/// Hands the window's mouse, touch and keyboard events to the stage. The mouse is finger 0.
class WindowInput {
public:
    explicit WindowInput(Stage& stage) : _stage(stage) {}

    /// The mouse is reported in units of `window`, which a dense display makes coarser than `pixels`.
    void handle(const SDL_Event& event, Size window, Size pixels);

private:
    void handleMouse(const SDL_Event& event, Point position);
    void handleFinger(const SDL_Event& event, Point position);
    void handleKey(const SDL_Event& event);

    Stage& _stage;
    /// The system's ids of the fingers that are down; a finger's number is its place here plus one.
    std::vector<std::optional<std::int64_t>> _fingers;
};

} // namespace engine

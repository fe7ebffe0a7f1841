#pragma once

#include "engine/display/Container.h"

#include <array>

namespace engine {
class TextField;
}

namespace quorvane {

/// The row of the six level numbers.
class LevelPanel final : public engine::Container {
public:
    static constexpr int NUM_LEVELS = 6;
    static constexpr engine::Color BASE_COLOR = 0x686868;
    static constexpr engine::Color HIGHLIGHT_COLOR = 0xFF0000;

    explicit LevelPanel(double width);

    /// Turns that number red and makes it jump. A number outside 1 to 6 leaves them all grey.
    void showLevel(int number);

private:
    std::array<engine::TextField*, NUM_LEVELS> _numbers{};
};

} // namespace quorvane

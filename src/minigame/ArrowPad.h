#pragma once

#include "engine/controls/TextureButton.h"
#include "minigame/Heading.h"

namespace quorvane {

class Assets;

/// A minigame's arrow button, centred on its position.
class ArrowButton final : public engine::TextureButton {
public:
    /// Where left and right arrows stand, as a share of the area's height.
    static constexpr double ROW_SHARE = 0.87;

    ArrowButton(Heading heading, const Assets& assets);
};

/// The four arrows at the bottom of the maze and the cross-road game. They act as a finger comes down, so the game asks
/// about its own touch events instead of waiting for taps.
class ArrowPad final : public engine::Container {
public:
    struct Press {
        Heading heading;
        int touchId;
    };

    ArrowPad(double areaWidth, double areaHeight, const Assets& assets);

    /// The first arrow, in the order of HEADINGS, on which a touch has just begun.
    std::optional<Press> pressIn(const engine::TouchEvent& event) const;

private:
    ArrowButton& arrow(Heading heading) const { return *_arrows[static_cast<std::size_t>(heading)]; }

    std::array<ArrowButton*, HEADINGS.size()> _arrows{};
};

} // namespace quorvane

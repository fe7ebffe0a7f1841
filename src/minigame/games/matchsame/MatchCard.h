#pragma once

#include "engine/display/Container.h"
#include "minigame/games/matchsame/Deal.h"

namespace engine {
class Image;
}

namespace quorvane {

class Assets;

/// One card of match-same: three slots, filled from the left with tiles or the coin. Its position is the middle of its
/// top edge.
class MatchCard final : public engine::Container {
public:
    /// Carries the slot of the tile that was tapped.
    static constexpr engine::Event<int> EVENT_TILE_SELECTED{"event-tile-selected"};

    MatchCard(double width, double height, Assets& assets);

    void addItem(Tile tile);
    /// The coin is as wide as the unscaled picture of `sizeOf`.
    engine::Image& addCoin(Tile sizeOf);
    /// Null for the coin's slot.
    engine::DisplayObject* getTile(int slot) const { return _slots.at(static_cast<std::size_t>(slot)); }

    void showCorrect(int slot);
    void showIncorrect(int slot);

    /// Whether taps on tiles are reported.
    bool active = true;

private:
    /// The right end of the next slot's third of the card, from which its item is placed a picture's width back.
    double nextSlotEnd() const;
    void highlight(int slot, const char* skinName);

    engine::Point _size;
    Assets& _assets;
    std::vector<engine::DisplayObject*> _slots;
};

} // namespace quorvane

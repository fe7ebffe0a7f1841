#pragma once

#include "engine/display/Container.h"
#include "game/Bout.h"
#include "game/GamePackage.h"

namespace engine {
class Timeline;
}

namespace quorvane {

/// The six result cards side by side, which pass across the bottom of the screen one after another and then fade away.
class CardStrip final : public engine::Container {
public:
    static constexpr double SECONDS_PER_CARD = 3.8;
    /// From a card's start until it begins to slide in.
    static constexpr double SLIDE_DELAY_SECONDS = 0.3;

    /// When a card starts, counted from 0. The card after the last is the strip's leaving.
    static constexpr double startOf(int card) { return card * SECONDS_PER_CARD; }

    /// Makes the cards and puts them on the timeline. The strip must be on the stage.
    void deal(engine::Timeline& timeline, const GamePackage& round, const Bout& bout,
              const std::vector<int>& opponentAvatar);
};

} // namespace quorvane

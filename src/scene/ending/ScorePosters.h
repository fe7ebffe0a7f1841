#pragma once

#include "engine/display/Container.h"

namespace engine {
class Timeline;
}

namespace quorvane {

class Bout;

/// The two posters that slide in over the floor, one from each side, with the points of both fighters.
class ScorePosters final : public engine::Container {
public:
    /// They wait hidden beyond the edges of the screen.
    ScorePosters(const engine::Rect& floor, const Bout& bout, const std::string& leftTitle,
                 const std::string& rightTitle);

    /// They show at `time` and start to slide a moment later.
    void addToTimeline(engine::Timeline& timeline, double time);

private:
    engine::Container& addPoster(const std::string& title, int count);

    engine::Rect _floor;
    engine::Container& _left;
    engine::Container& _right;
};

} // namespace quorvane

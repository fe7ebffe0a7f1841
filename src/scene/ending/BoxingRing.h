#pragma once

#include "engine/display/Container.h"

namespace engine {
class Timeline;
}

namespace quorvane {

class Bout;
class Corner;

/// The stage on which a round is retold as a boxing match: the floor and the ring, a corner for each fighter, and the
/// referee.
class BoxingRing final : public engine::Container {
public:
    BoxingRing(double stageWidth, double stageHeight);

    /// The wooden floor; the figures stand on its top edge.
    const engine::Rect& floorArea() const { return _floor; }
    Corner& playerCorner() { return *_player; }
    Corner& opponentCorner() { return *_opponent; }

    /// Shows the computer gloating, as it does until the player leads.
    void showComputerOpponent();

    // These put a step of the match on the timeline.
    void addItems(engine::Timeline& timeline, double time, const Bout& bout, int question);
    void addReferee(engine::Timeline& timeline, double time, const Bout& bout);
    /// Fades both corners and the referee away, for good.
    void addExit(engine::Timeline& timeline, double time);

private:
    void decorateHall();
    void showComputerMood(const Bout& bout, int questionsPlayed);

    engine::Rect _floor;
    engine::Container* _figures;
    Corner* _player;
    Corner* _opponent;
};

} // namespace quorvane

#pragma once

#include "db/vo/ChallangeVOPlus.h"
#include "engine/display/Container.h"

namespace quorvane {

/// One row of the challenge list: the opponent, the all-time score and whose turn it is. It tells a tap, TRIGGERED,
/// from a long press, and fades while it is held so that the player sees the long press coming.
class ChallangesRenderer final : public engine::Panel {
public:
    static constexpr engine::Event<> LONG_PRESS{"event-long-press"};

    ChallangesRenderer(const ChallangeVOPlus& row, double width);

private:
    struct Press {
        int finger;
        double startTime;
        bool mayBecomeLong = true;
        bool wasLong = false;
    };

    void drawAvatar(const ChallangeVOPlus& row);
    void drawScore(const ChallangeVOPlus& row);
    void drawAction(const ChallangeVOPlus& row);
    void drawArrow(engine::Point center, double scale);

    void handleTouch(const engine::TouchEvent& event);
    void watchPress();

    engine::DisplayObject* _background = nullptr;
    std::optional<Press> _press;
};

} // namespace quorvane

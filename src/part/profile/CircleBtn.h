#pragma once

#include "core/AchievementData.h"
#include "part/profile/PressZone.h"

namespace quorvane {

/// The profile's ring, centred on its origin, on which the belts that the player has earned hang.
class GreenCircleBtn final : public PressZone {
public:
    GreenCircleBtn();

    /// The radius before scaling.
    double realH() const { return _realH; }
    /// Hangs up the belts of the unlocked ones or, when there is none, a hint of what the ring is for. Once only.
    void addAchievements(std::vector<AchievementData> achievements);

protected:
    bool covers(engine::Point point) const override;

private:
    double _realH;
};

/// The white disc inside the ring, centred on its origin. It takes no touches.
class WhiteCircleBtn final : public engine::Container {
public:
    WhiteCircleBtn();

    /// The radius before scaling.
    double realH() const { return _realH; }

private:
    double _realH;
};

} // namespace quorvane

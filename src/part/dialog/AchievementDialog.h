#pragma once

#include "core/AchievementData.h"
#include "part/dialog/BaseDialog.h"

#include <array>

namespace quorvane {

class StarParticles;

/// Celebrates a newly granted tier, and offers to share it or to see all achievements.
class AchievementDialog final : public BaseDialog {
public:
    /// It was closed by its cross or by a tap beside it.
    static constexpr engine::Event<> EVENT_CANCEL{"event-cancel"};
    /// It is leaving for the achievements screen; EVENT_CANCEL will not follow.
    static constexpr engine::Event<> EVENT_SHOW_ALL{"event-show-all"};

    AchievementDialog(AchievementData item, Assets& assetService) : BaseDialog(assetService), _item(std::move(item)) {}

    const AchievementData& item() const { return _item; }

    void disappear() override;

protected:
    void draw() override;
    void close() override;

private:
    StarParticles& addStars(double y, double startAngle);
    void addButtons();
    void share();
    void showShareError(const std::string& reason);
    void showAll();

    AchievementData _item;
    std::array<engine::Ref<StarParticles>, 2> _stars;
};

} // namespace quorvane

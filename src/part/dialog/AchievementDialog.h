#pragma once

#include "core/AchievementData.h"
#include "part/dialog/BaseDialog.h"

namespace quorvane {

class StarParticles;

/// Celebrates a newly granted tier, and offers to share it or to see all achievements.
class AchievementDialog : public BaseDialog {
public:
    /// It was closed by its cross or by a tap beside it.
    static constexpr engine::Event<> EVENT_CANCEL{"event-cancel"};
    /// It is leaving for the achievements screen; EVENT_CANCEL will not follow.
    static constexpr engine::Event<> EVENT_SHOW_ALL{"event-show-all"};

    explicit AchievementDialog(AchievementData item);

    const AchievementData& item() const { return _item; }

private:
    AchievementData _item;
};

} // namespace quorvane

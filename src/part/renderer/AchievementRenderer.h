#pragma once

#include "engine/display/Container.h"

namespace quorvane {

struct AchievementData;

/// One achievement as a row: its belt, title and description, and a bar of the way to the next tier. It fades in from
/// the record's alpha. The achievements screen lists these, and the dialog of a new tier shows one.
class AchievementRenderer final : public engine::Panel {
public:
    AchievementRenderer(const AchievementData& achievement, double width);

    /// For a row outside the list, which stands on its dialog's background instead of its own.
    void initStandalone();
    /// Ends the fade-in: the row is fully opaque from now on.
    void showAtOnce();

private:
    void addTexts(const AchievementData& achievement, const engine::Rect& area);
    void addProgressLine(const AchievementData& achievement, const engine::Rect& area);
    void fadeInFrom(double alpha);

    DisplayObject* _background;
};

} // namespace quorvane

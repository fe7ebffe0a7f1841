#pragma once

#include "engine/display/Image.h"

namespace quorvane {

struct AchievementData;

/// The belt of an achievement's tier, at scaleFromSet. A belt that the atlases lack is stood in for by the one of the
/// same tier for correct answers.
class AchievementBadge final : public engine::Image {
public:
    explicit AchievementBadge(const AchievementData& achievement);
};

} // namespace quorvane

#pragma once

#include "db/vo/PackVO.h"
#include "engine/display/Container.h"

namespace quorvane {

/// A one-line row of a challenge's pack picker, as wide as the screen: icon, name and check box. A tap anywhere on it
/// ticks or unticks the pack.
class SlimPackageRenderer final : public engine::Panel {
public:
    explicit SlimPackageRenderer(const PackPtr& pack);
};

} // namespace quorvane

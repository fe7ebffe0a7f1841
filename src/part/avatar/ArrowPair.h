#pragma once

#include "engine/display/Container.h"

namespace quorvane {

/// Two arrow buttons at the ends of a row, centred on its y, that step through a choice.
class ArrowPair final : public engine::Container {
public:
    static constexpr engine::Event<> EVENT_LEFT{"event-left"};
    static constexpr engine::Event<> EVENT_RIGHT{"event-right"};

    /// `size` is relative to the picture's usual size on this stage; `edgeMargin`, in design pixels, keeps the arrows
    /// that far in from the row's ends.
    ArrowPair(double rowWidth, double size, double edgeMargin);
};

} // namespace quorvane

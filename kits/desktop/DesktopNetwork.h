#pragma once

#include "kits/NetworkKit.h"

namespace kits {

/// Looks at the machine's interfaces every few seconds. An offline runtime has none.
class DesktopNetwork final : public NetworkKit {
public:
    DesktopNetwork();

    bool hasActiveInterface() const override { return _active; }

private:
    void watch();

    bool _active;
};

} // namespace kits

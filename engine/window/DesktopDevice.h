#pragma once

#include "engine/runtime/Device.h"

namespace engine {

/// The real desktop: its browser and mail program, its screen saver and its clipboard.
class DesktopDevice final : public Device {
public:
    /// Opens web and mail addresses only, since an address may come from a server.
    bool openUrl(const std::string& url) override;
    void setKeepAwake(bool keepAwake) override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
};

} // namespace engine

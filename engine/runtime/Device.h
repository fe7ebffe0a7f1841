#pragma once

#include <string>

namespace engine {

/// What the game asks of the machine it runs on. As it stands it is a device without a desktop, which only remembers
/// what it was asked; the window puts the real desktop behind it.
class Device {
public:
    virtual ~Device() = default;

    /// Hands an address to the browser or the mail program. False when it is known that nothing opened.
    virtual bool openUrl(const std::string& url) {
        _lastOpenedUrl = url;
        return true;
    }
    virtual void setKeepAwake(bool /*keepAwake*/) {}
    virtual std::string clipboard() const { return _clipboard; }
    virtual void setClipboard(const std::string& text) { _clipboard = text; }

    const std::string& lastOpenedUrl() const { return _lastOpenedUrl; }

private:
    std::string _lastOpenedUrl;
    std::string _clipboard;
};

} // namespace engine

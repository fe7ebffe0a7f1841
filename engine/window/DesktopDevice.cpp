/*
 * Forwards the game's requests to SDL and holds no state of its own.
 */
#include "engine/window/DesktopDevice.h"

#include <SDL.h>

#include <memory>

namespace engine {

bool DesktopDevice::openUrl(const std::string& url) {
    Device::openUrl(url);
    // False means either a refused prefix, for which SDL is never called, or a failure reported by
    // SDL.
    return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) && SDL_OpenURL(url.c_str()) == 0;
}

void DesktopDevice::setKeepAwake(bool keepAwake) {
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::string DesktopDevice::clipboard() const {
    // SDL allocates this text, so SDL_free must release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace engine

#pragma once

#include "engine/display/Container.h"
#include "net/loader/LocalCacheLoader.h"

namespace quorvane {

/// One of the game's own advertisements, on the stage's native layer: a picture as large as fits over a dimmed screen,
/// with a small close button. It closes by itself when the picture does not come.
class OwnAdDisplay final : public engine::Container {
public:
    /// The target that leads to the coins screen.
    static constexpr std::string_view DEFAULT_TARGET = "default";

    /// A `redirect` that is neither the default target nor an http or https address leads nowhere.
    OwnAdDisplay(const std::string& pictureUrl, std::string redirect);

private:
    void showPicture(const engine::Texture& texture);
    void showCloseButton();
    void follow();
    void close();

    std::string _redirect;
    LocalCacheLoader _loader;
    engine::Subscription _loadTimeout;
    /// Dims and blocks the screens; a child of the root.
    engine::Ref<engine::DisplayObject> _block;
};

} // namespace quorvane

#pragma once

#include "core/loading/AssetList.h"
#include "engine/display/Container.h"

#include <array>

namespace quorvane {

class Assets;

/// Two pictures that take turns while the questions are updated. Their atlas is loaded only when asked for, and freed
/// with them.
class WaitImages final : public engine::Container {
public:
    /// The atlas has been loaded and the first picture is about to fade in.
    static constexpr engine::Event<> SHOWN{"wait-images-shown"};
    static constexpr double SWITCH_IMGS_DELAY = 5; ///< Seconds.

    WaitImages(Assets& assets, double stageWidth, double stageHeight);

    /// Begins to load the atlas after a delay.
    void startAfter(double seconds);
    /// Fades out, for good.
    void stop();

private:
    struct Atlas {
        const AssetListItem& file;
        /// The rows at which the first and the second picture end.
        std::array<double, 2> bottoms;
    };

    static Atlas atlasFor(double stageWidth);
    void onDispose() override;
    void show();
    void switchAfter(double seconds);

    Assets& _assets;
    double _stageWidth;
    double _stageHeight;
    Atlas _atlas;
    engine::Scope _running;
    int _current = 0;
};

} // namespace quorvane

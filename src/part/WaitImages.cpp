/*
 * Loads an atlas that suits the stage width, cuts it into two pictures and lets them fade in turn.
 * Control runs from startAfter through the loader to show, and from there switchAfter keeps
 * rescheduling itself. The scope _running owns the delays and the load, so resetting it drops
 * whatever is pending.
 */
#include "part/WaitImages.h"

#include "core/Assets.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "utils/PositionSetter.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double WIDEST_STAGE_OF_SMALL_ATLAS = 560;
constexpr double FADE_SECONDS = 1;
constexpr double FIRST_FADE_DELAY_SECONDS = 0.5;

} // namespace

WaitImages::WaitImages(Assets& assets, double stageWidth, double stageHeight)
    : _assets(assets), _stageWidth(stageWidth), _stageHeight(stageHeight), _atlas(atlasFor(stageWidth)) {}

WaitImages::Atlas WaitImages::atlasFor(double stageWidth) {
    if (stageWidth <= WIDEST_STAGE_OF_SMALL_ATLAS)
        return {AssetList::WAIT_IMAGE_ATLAS_512, {202, 320}};
    return {AssetList::WAIT_IMAGE_ATLAS_1024, {405, 633}};
}

// The loader may report progress many times; the pictures are built at the ratio 1.
void WaitImages::startAfter(double seconds) {
    const auto onProgress = [this](double ratio) {
        if (ratio == 1)
            show();
    };
    delayedCall(_running, seconds, [this, onProgress] { _assets.loadAssets({_running, onProgress}, {_atlas.file}); });
}

void WaitImages::stop() {
    _running.reset();
    for (DisplayObject* image : children()) {
        // A fade-out still running would bring in the other picture at its end and schedule the
        // next switch, so resetting the scope isn't enough.
        killTweensOf(*image);
        tween(*image, FADE_SECONDS / 2).alpha(0);
    }
}

void WaitImages::onDispose() {
    _running.reset();
    _assets.manager.removeTexture(_atlas.file.name.substr(0, _atlas.file.name.find('.')));
}

void WaitImages::show() {
    const Texture atlas = _assets.getTexure(_atlas.file.name);
    double top = 0;
    for (const double bottom : _atlas.bottoms) {
        // The pictures are stacked in the atlas: with the bottoms 202 and 320 the first takes rows
        // 0 to 202, the second the 118 rows below.
        auto& image = add<Image>(atlas.subTexture({0, top, atlas.width(), bottom - top}, atlas.name()));
        image.scaleToWidth(_stageWidth / 2);
        // Centred across the stage, with the middle at about 0.3 of its height.
        image.setPosition(wholeHalf(_stageWidth - image.width()), wholeHalf(0.6 * _stageHeight - image.height()));
        image.setAlpha(0);
        top = bottom;
    }
    tween(childAt(_current), FADE_SECONDS).alpha(1).delay(FIRST_FADE_DELAY_SECONDS);
    // Counted from now, so the first switch starts after 0.5 + 5 seconds.
    switchAfter(FIRST_FADE_DELAY_SECONDS + SWITCH_IMGS_DELAY);
    dispatch(SHOWN);
}

void WaitImages::switchAfter(double seconds) {
    delayedCall(_running, seconds, [this] {
        tween(childAt(_current), FADE_SECONDS).alpha(0).onComplete([this] {
            _current = 1 - _current;
            tween(childAt(_current), FADE_SECONDS).alpha(1);
            switchAfter(SWITCH_IMGS_DELAY);
        });
    });
}

} // namespace quorvane

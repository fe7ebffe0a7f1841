/*
 * Builds the figure from layered images and keeps the index and the image of each part in _worn.
 * The configuration supplies the starting indexes; from then on shift changes _worn alone, until
 * save writes it to the player.
 */
#include "part/avatar/AvatarRenderer.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "flx/UserProxy.h"
#include "part/avatar/AvatarSlide.h"

using namespace engine;

namespace quorvane {
namespace {

BrainUser& player() {
    return Game::getInstance().userProxy().currentUser();
}

std::unique_ptr<Image> makeImage(const char* texture) {
    return std::make_unique<Image>(Game::getInstance().assets().getTextureFromAtlas(texture));
}

/// The spot of an image that stands on the part's point, so that the image lies on the part's side of it.
Point anchorOf(const AvatarCustomizable& part, const Texture& texture) {
    // The image's edge opposite to its side goes on the point: a hat of 200 by 80, which lies left
    // and below, is anchored at (200, 0).
    const double across = part.hAlign == HAlign::Right ? 0 : part.hAlign == HAlign::Left ? 1 : 0.5;
    const double down = part.vAlign == VAlign::Bottom ? 0 : part.vAlign == VAlign::Top ? 1 : 0.5;
    return {across * texture.width(), down * texture.height()};
}

} // namespace

AvatarRenderer::AvatarRenderer(std::optional<std::vector<int>> cfg) : _cfg(std::move(cfg)) {}

const std::vector<int>& AvatarRenderer::cfg() const {
    return _cfg ? *_cfg : player().avatarConfig;
}

void AvatarRenderer::onFirstAddedToStage() {
    const Image& base = addChild(makeImage(Key::av_base));
    _baseW = static_cast<int>(base.width());
    _baseH = static_cast<int>(base.height());
    for (std::size_t part = 0; part < _worn.size(); ++part) {
        _worn[part].index = part < cfg().size() ? cfg()[part] : 0;
        // Each part goes on top of those before it, so the part order is also the drawing order.
        putOn(static_cast<AvatarConfig::Part>(part), numChildren());
    }
}

void AvatarRenderer::standAt(Point middle, double scale) {
    // The pivot comes from the base figure and not from the whole container, whose bounds change
    // with the hat.
    setPivot(_baseW / 2.0, _baseH / 2.0);
    setScale(scale);
    setPosition(middle);
}

void AvatarRenderer::shift(AvatarConfig::Part part, int step) {
    Worn& worn = _worn[part];
    worn.index = AvatarConfig::POINTS[part].nextWearable(worn.index, step, player().premiumAvatars);
    // For a step to the right the new item comes in from the right and the old one leaves to the
    // left.
    const double entryOffset = step * AvatarSlide::distance();

    // Emptied here because putOn sets no image for an item without a texture, and the old one must
    // not be taken for it.
    const Ref<DisplayObject> previous = std::exchange(worn.image, {});
    if (previous)
        AvatarSlide::leave(*previous, -entryOffset);
    // The leaving image is still a child until its slide ends, so its index gives the new one the
    // same layer; a beard thus stays under the hat. A part that was bare goes on top.
    putOn(part, previous ? indexOf(*previous) : numChildren());
    if (worn.image)
        AvatarSlide::enter(*worn.image, entryOffset);
}

void AvatarRenderer::putOn(AvatarConfig::Part part, int layer) {
    const AvatarCustomizable& place = AvatarConfig::POINTS[part];
    const AvatarItem& item = place.item(_worn[part].index);
    if (!item.texture)
        return;
    Image& image = addChildAt(makeImage(item.texture), layer);
    const Point anchor = anchorOf(place, image.texture());
    image.setPivot(anchor.x, anchor.y);
    image.setPosition((place.point.x + item.dx) * Assets::gfxScaleSet, place.point.y * Assets::gfxScaleSet);
    _worn[part].image = image;
}

void AvatarRenderer::save() const {
    std::vector<int>& stored = player().avatarConfig;
    stored.clear();
    // Read from _worn and not from cfg(), which without a list of its own returns the very vector
    // just cleared.
    for (const Worn& worn : _worn)
        stored.push_back(worn.index);
    Game::getInstance().userProxy().save();
}

} // namespace quorvane

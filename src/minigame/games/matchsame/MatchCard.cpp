#include "minigame/games/matchsame/MatchCard.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "engine/controls/ButtonBase.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"

#include <fmt/core.h>

namespace quorvane {
namespace {

constexpr double SKIN_INSET_FRACTION = 0.48;
/// Around a tile's picture: it takes touches, and the highlight covers it.
constexpr double TILE_MARGIN = 44;
constexpr double PRESSED_SCALE = 0.9;

engine::Texture tileTexture(Tile tile, const Assets& assets) {
    return assets.getTextureFromAtlas(fmt::format("{}{}.png", Key::matchsameTilePrefix, tile.shape));
}

/// A square button, centred on its position, that shows a tinted shape and is named by the shape's number.
class TileButton final : public engine::ButtonBase {
public:
    TileButton(Tile tile, const Assets& assets)
        : ButtonBase(0, 0), _picture(add<engine::Image>(tileTexture(tile, assets))) {
        setName(std::to_string(tile.shape));
        _picture.setColor(tile.color);
        _picture.centerPivot();
        refresh();
        const double side = _picture.width() + 2 * TILE_MARGIN * Assets::gfxScale;
        setSize(side, side);
        centerPivot();
        _picture.setPosition(pivot());
    }

    engine::Point pictureSize() const { return {_picture.width(), _picture.height()}; }

private:
    void refresh() override { _picture.setScale(Assets::scaleFromSet * (isPressed() ? PRESSED_SCALE : 1)); }

    engine::Image& _picture;
};

} // namespace

MatchCard::MatchCard(double width, double height, Assets& assets) : _size{width, height}, _assets(assets) {
    add<engine::SlicedImage>(assets.getScale9Texture(Key::matchsame_skin9, SKIN_INSET_FRACTION), width, height);
    setPivot(width / 2, 0);
}

void MatchCard::addItem(Tile tile) {
    auto& button = add<TileButton>(tile, _assets);
    // The button stands by its middle, which is the picture's: half the picture's height above the card's middle.
    const engine::Point picture = button.pictureSize();
    button.setPosition(nextSlotEnd() - picture.x, (_size.y - picture.y) / 2);
    button.on(TRIGGERED, *this, [this, slot = static_cast<int>(_slots.size())] {
        if (active)
            dispatch(EVENT_TILE_SELECTED, slot);
    });
    _slots.push_back(&button);
}

engine::Image& MatchCard::addCoin(Tile sizeOf) {
    const double side = tileTexture(sizeOf, _assets).width();
    auto& coin = add<engine::Image>(_assets.getTextureFromAtlas(Key::coin_huge));
    coin.scaleToWidth(side);
    // Across, its middle is where a tile's would be; down, it is centred on the card. Put by its top-left corner a
    // picture's width before the slot's end, a coin in the last slot would lie over the card's right edge.
    coin.setPosition(nextSlotEnd() - side * Assets::scaleFromSet - coin.width() / 2, (_size.y - coin.height()) / 2);
    _slots.push_back(nullptr);
    return coin;
}

void MatchCard::showCorrect(int slot) {
    highlight(slot, Key::skin9_green_round);
}

void MatchCard::showIncorrect(int slot) {
    highlight(slot, Key::skin9_red_round);
}

double MatchCard::nextSlotEnd() const {
    return static_cast<double>(_slots.size() + 1) * _size.x / Deal::SLOTS;
}

void MatchCard::highlight(int slot, const char* skinName) {
    const engine::DisplayObject& tile = *getTile(slot);
    const engine::Rect box = tile.bounds();
    auto& glow = add<engine::SlicedImage>(_assets.getScale9Texture(skinName), box.width, box.height);
    glow.setPosition(box.x, box.y);
    setChildIndex(glow, indexOf(tile));
}

} // namespace quorvane

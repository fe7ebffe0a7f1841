#pragma once

#include "engine/display/Container.h"
#include "part/avatar/AvatarConfig.h"

namespace quorvane {

/// Draws an avatar: the base figure, with its top left corner at the origin, dressed in one item of each part. A hat
/// reaches above the origin. It is drawn when it first reaches the stage, in the pixels of the texture set.
class AvatarRenderer : public engine::Container {
public:
    /// Takes the item indexes in part order; missing ones are 0. Without any list it shows the current player.
    explicit AvatarRenderer(std::optional<std::vector<int>> cfg = std::nullopt);

    /// What it was built from; the player's own list when it was given none.
    const std::vector<int>& cfg() const;

    /// The size of the base figure before scaling; 0 until it is drawn.
    int baseW() const { return _baseW; }
    int baseH() const { return _baseH; }

    /// Once drawn: scales it and puts the middle of the base figure on a point of the parent, whatever it wears.
    void standAt(engine::Point middle, double scale);

    /// Slide to the previous or the next item that the current player may wear.
    void shiftLeft(AvatarConfig::Part part) { shift(part, -1); }
    void shiftRight(AvatarConfig::Part part) { shift(part, 1); }
    /// Makes the outfit on show the current player's.
    void save() const;

protected:
    void onFirstAddedToStage() override;

private:
    struct Worn {
        int index = 0;
        engine::Ref<DisplayObject> image;
    };

    void shift(AvatarConfig::Part part, int step);
    void putOn(AvatarConfig::Part part, int layer);

    std::optional<std::vector<int>> _cfg;
    std::array<Worn, AvatarConfig::PART_COUNT> _worn;
    int _baseW = 0;
    int _baseH = 0;
};

} // namespace quorvane

#pragma once

#include "engine/render/Geometry.h"
#include "engine/text/TextFormat.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace quorvane {

/// Something that an avatar can wear.
struct AvatarItem {
    /// Null when nothing is worn.
    const char* texture = nullptr;
    /// The premium set that it comes with; none for a free item.
    std::optional<int> premiumSetNum = std::nullopt;
    /// Moves it to the right of its part's point, in design pixels.
    double dx = 0;
};

inline constexpr AvatarItem NULL_ITEM;

/// One exchangeable part of the avatar, and where its items sit on the base figure.
struct AvatarCustomizable {
    /// In design pixels from the base figure's top left corner.
    engine::Point point;
    /// Where the editor puts the part's arrows: a fraction of the screen's height below the avatar's top.
    double arrowYPercent = 0;
    /// The side of the point on which an item lies.
    engine::VAlign vAlign = engine::VAlign::Bottom;
    engine::HAlign hAlign = engine::HAlign::Right;
    /// The first is always free.
    std::span<const AvatarItem> items;

    /// NULL_ITEM for an index outside the list.
    const AvatarItem& item(int index) const;
    /// The nearest index before (step -1) or after (step 1) the given one, going round, whose item is free or belongs
    /// to one of the owned sets. An index outside the list counts as lying between its last and its first item.
    int nextWearable(int index, int step, const std::vector<int>& ownedSets) const;
};

/// The avatar's parts. An avatar configuration lists one item index for each, in this order.
struct AvatarConfig {
    AvatarConfig() = delete;

    enum Part { BODY, BEARD, HAT, GOGGLES, PART_COUNT };

    static const std::array<AvatarCustomizable, PART_COUNT> POINTS;
};

} // namespace quorvane

#pragma once

#include "engine/runtime/Unicode.h"
#include "tests/support/Round.h"

namespace support {

inline void goToProfile(Player& player) {
    goToTitle(player);
    player.tapText(engine::unicode::toUpper(player.text("profileTitle")));
    player.waitForScreen("ProfileScene");
    player.wait(0.5);
}

/// The textures of the avatar inside a match, bottom layer first.
inline std::vector<std::string> outfit(Player& player, const Query& within) {
    std::vector<std::string> textures;
    for (const Node& node : player.look().all(ofClass("Image").inside(ofClass("AvatarRenderer").inside(within))))
        textures.push_back(node.texture);
    return textures;
}

} // namespace support

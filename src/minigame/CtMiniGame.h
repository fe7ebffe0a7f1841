#pragma once

#include <array>
#include <memory>

namespace quorvane {

class BaseMiniGame;

/// The table of minigames. An id travels with a round and a challenge as its `helpId`, and indexes the per-game
/// settings.
class CtMiniGame {
public:
    static const CtMiniGame MAZE;
    static const CtMiniGame CATCH_BRAIN;
    static const CtMiniGame MATCH_SAME;
    static const CtMiniGame CROSS_ROAD;

    const int ct_mini_game_id;
    const char* const local_key; ///< Settings key of the game's show-hint flag.
    const bool ready;            ///< The random draw may pick it.

    static constexpr int length = 4;
    static constexpr std::array<const CtMiniGame*, length> values() {
        return {&MAZE, &CATCH_BRAIN, &MATCH_SAME, &CROSS_ROAD};
    }

    /// Null when no minigame has that id.
    static constexpr const CtMiniGame* fromId(int id) {
        for (const CtMiniGame* game : values())
            if (game->ct_mini_game_id == id)
                return game;
        return nullptr;
    }

    /// One of the games that are ready, each as likely as the others.
    static const CtMiniGame& getRandomGame();

    /// Makes a new object of the class that plays this game.
    std::unique_ptr<BaseMiniGame> game_class() const;

    CtMiniGame(const CtMiniGame&) = delete;
    CtMiniGame& operator=(const CtMiniGame&) = delete;
    constexpr bool operator==(const CtMiniGame& other) const { return ct_mini_game_id == other.ct_mini_game_id; }

private:
    constexpr CtMiniGame(int id, const char* localKey, bool isReady)
        : ct_mini_game_id(id), local_key(localKey), ready(isReady) {}
};

inline constexpr CtMiniGame CtMiniGame::MAZE{1, "minigame_maze", true};
inline constexpr CtMiniGame CtMiniGame::CATCH_BRAIN{2, "minigame_catch_brain", true};
inline constexpr CtMiniGame CtMiniGame::MATCH_SAME{3, "match_same", true};
inline constexpr CtMiniGame CtMiniGame::CROSS_ROAD{4, "cross_road", true};

} // namespace quorvane

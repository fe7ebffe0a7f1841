#pragma once

namespace quorvane {

class Game;

/// Registers the screens that can be asked for by name from the start. Game::show() adds the others on demand.
void registerStartupScreens(Game& game);

} // namespace quorvane

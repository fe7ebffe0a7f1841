/*
 * Launches the game, connects a pilot to its stage and state, then trades one input line for one
 * flushed answer.
 */
#include "tools/pilot/Program.h"

#include "QuorvaneAndroid.h"
#include "app/Launcher.h"
#include "tools/pilot/Pilot.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace pilot {

int runOnStandardStreams(int argc, const char* const* argv, const app::Edition& edition) {
    return app::runProgram(argc, argv, app::Program::Pilot, [&](const app::Options& options) {
        const engine::Size size = options.size.value_or(app::DEFAULT_STAGE_SIZE);
        app::Launcher launcher(options, size);
        quorvane::QuorvaneAndroid& game = launcher.startGame(edition);
        // The lambdas capture the game by reference, so each call asks for its current state.
        const GameProbe probe{[&] { return std::string(game.activeScreenName()); },
                              [&] { return game.isInTransition(); }, [&] { return game.playerJson(); }};

        Pilot pilot(launcher.stage(), probe, size, options.seed);
        if (!options.frameLog.empty())
            pilot.logFramesTo(options.frameLog);
        // Testing for the game's end first avoids blocking on another read; std::endl flushes, so
        // a client waiting on a pipe gets its answer.
        for (std::string line; !pilot.hasGameEnded() && std::getline(std::cin, line);)
            std::cout << pilot.answerLine(line) << std::endl;
        engine::runtime().throwIfFailed();
    });
}

} // namespace pilot

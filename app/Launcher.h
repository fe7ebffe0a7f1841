#pragma once

#include "app/Options.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Runtime.h"

#include <future>

namespace quorvane {
class QuorvaneAndroid;
}

namespace server {
class CompanionServer;
}

namespace app {

/// Puts together all that one run of the game needs, with or without a window: the runtime, the lock on the data
/// folder, the embedded server, the stage and the game. Destroying it ends the game normally.
class Launcher {
public:
    /// Takes the data folder, or throws, and has the embedded server start in the background.
    Launcher(Options options, engine::Size stageSize);
    ~Launcher();

    quorvane::QuorvaneAndroid& startGame(const Edition& edition);
    engine::Stage& stage() { return _stage; }

private:
    void startServer();
    std::string serverUrl();

    Options _options;
    engine::Runtime _runtime;
    engine::FolderLock _lock;
    std::future<std::unique_ptr<server::CompanionServer>> _startingServer;
    std::unique_ptr<server::CompanionServer> _server;
    engine::Stage _stage;
    std::unique_ptr<quorvane::QuorvaneAndroid> _game;
};

/// The frame of a main(): reads the command line, calls `run`, and turns an exception into one line and a failure.
int runProgram(int argc, const char* const* argv, Program program, const std::function<void(const Options&)>& run);

} // namespace app

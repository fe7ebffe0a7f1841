/*
 * Assembles one run of the game and keeps its pieces alive in a workable order. The constructor
 * starts the embedded server on another thread, so that loading goes on meanwhile; startGame()
 * then collects it through serverUrl() and hands its address to the game. runProgram() wraps the
 * whole run, from parsing the command line to the exit status.
 */
#include "app/Launcher.h"

#include "QuorvaneAndroid.h"
#include "engine/runtime/Log.h"
#include "server/CompanionServer.h"
#include "server/data/Storage.h"

#include <atomic>
#include <cmath>
#include <csignal>

#include <malloc.h>

namespace app {
namespace {

constexpr double PHONE_DIAGONAL_INCHES = 5;
constexpr int LARGEST_HEAP_BLOCK_BYTES = 256 * 1024;

// Without --dpi the density follows from the stage's diagonal: 540x960 measures about 1101 pixels,
// which over 5 inches gives about 220.
engine::RuntimeOptions runtimeOptions(const Options& options, engine::Size stage) {
    return {.dataDir = options.dataDir,
            .seed = options.seed,
            .virtualClockStart = options.clockStart,
            .dotsPerInch = options.dotsPerInch.value_or(std::hypot(stage.width, stage.height) / PHONE_DIAGONAL_INCHES),
            .offline = options.offline};
}

/// The runtime's clock in Unix seconds, in a form that other threads may read.
std::function<std::int64_t()> sharedClock(engine::Runtime& runtime) {
    // Other threads read only this atomic, which the frame handler refreshes, so the clock stands
    // still between frames. Shared ownership lets the returned function outlive this call.
    const auto seconds = std::make_shared<std::atomic<std::int64_t>>(runtime.unixMillis() / 1000);
    runtime.everyFrame(runtime, [&runtime, seconds](double) { *seconds = runtime.unixMillis() / 1000; });
    return [seconds] { return seconds->load(); };
}

} // namespace

Launcher::Launcher(Options options, engine::Size stageSize)
    : _options(std::move(options)), _runtime(runtimeOptions(_options, stageSize)),
      _lock(_runtime.directories().storage), _stage(stageSize.width, stageSize.height) {
    if (!_options.offline && _options.serverUrl.empty())
        startServer();
}

// The body runs before any member is destroyed, so the game and the stage still exist during this
// event.
Launcher::~Launcher() {
    _runtime.guard([this] { _runtime.dispatch(engine::Runtime::EXITING); });
}

quorvane::QuorvaneAndroid& Launcher::startGame(const Edition& edition) {
    quorvane::LaunchOptions launch;
    launch.edition = edition.shorthand;
    launch.serverUrl = serverUrl();
    launch.configOverrides = _options.configOverrides;
    launch.shippedDatabase = _runtime.directories().application / edition.shippedDatabase;
    _game = std::make_unique<quorvane::QuorvaneAndroid>(_stage, std::move(launch));
    return *_game;
}

void Launcher::startServer() {
    server::Options options{.dataDir = _runtime.directories().storage / server::EMBEDDED_DATA_FOLDER,
                            .catalogueDir = _runtime.directories().application / "catalogue"};
    if (_options.clockStart)
        options.clock = sharedClock(_runtime);
    // The task copies the options, as the local ones end with this method. An exception from it
    // stays in the future until serverUrl() collects it.
    _startingServer = std::async(std::launch::async, [options] {
        server::Storage::setAsideIfDamaged(options.dataDir);
        return std::make_unique<server::CompanionServer>(options);
    });
}

std::string Launcher::serverUrl() {
    try {
        // get() empties the future, so a second call skips this and reuses the server already
        // held.
        if (_startingServer.valid())
            _server = _startingServer.get();
    } catch (const std::exception& error) {
        engine::log(std::string("Playing without the embedded server: ") + error.what());
    }
    return _server ? _server->url() : _options.serverUrl;
}

int runProgram(int argc, const char* const* argv, Program program, const std::function<void(const Options&)>& run) {
    std::signal(SIGPIPE, SIG_IGN);
    // Left to itself the allocator raises this limit, and then keeps the memory of decoded pictures after they are
    // freed.
    mallopt(M_MMAP_THRESHOLD, LARGEST_HEAP_BLOCK_BYTES);
    try {
        // Help leaves no options: nothing runs, and the exit status is still success.
        if (const auto options = Options::parse(argc, argv, program))
            run(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::log(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace app

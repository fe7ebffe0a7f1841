#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/View.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace support {

struct PlayerOptions {
    std::string edition = "cs_CZ";
    /// WxH. When empty, the environment variable QUORVANE_SIZE, or else the game's default.
    std::string size;
    /// When empty, the embedded server.
    std::string serverUrl;
    bool offline = false;
    int seed = 1;
    /// When absent, a fixed day; with a server of its own, which runs on the real clock, now.
    std::optional<std::int64_t> clock;
    std::map<std::string, std::string> config;
    std::vector<std::string> extraArguments;
    /// Fields that are written over the stored player record before the next start, and only that one.
    nlohmann::json record;
    /// Turn this off to put files into the data folder before start().
    bool startAtOnce = true;
};

/// Someone who plays the real game, in a pilot process with a data folder of its own. What cannot be done throws an
/// error that says why, which ends the test. A crash, a sanitizer's report or an uncaught error fails the test too.
/// All seconds are the game's virtual ones.
class Player {
public:
    static constexpr double PATIENCE_SECONDS = 15;

    explicit Player(PlayerOptions options = {});
    ~Player();

    /// Changes count from the next start. The clock goes on from where the last run ended.
    PlayerOptions& options() { return _options; }
    const std::filesystem::path& dataDir() const { return _dataDir.path(); }
    void start();
    void quit();
    void kill();
    /// Kills the game that many microseconds after sending it a request, whatever it is doing then.
    void killDuring(const nlohmann::json& request, int microseconds);
    void restart(std::int64_t secondsLater = 0);
    /// False also once the game has ended by itself.
    bool isRunning() const { return _pilot != nullptr; }
    int processId() const { return _pilot->id(); }
    /// The standard error of all its runs so far.
    std::string log() const;
    /// For a test that provokes uncaught errors on purpose.
    void allowUncaughtErrors() { _allowsUncaughtErrors = true; }

    /// A request of the pilot's protocol; throws when it is refused.
    nlohmann::json request(const nlohmann::json& request);
    View look() { return View(request({{"do", "look"}})); }
    bool sees(const Query& query) { return look().has(query); }
    Node find(const Query& query) { return look().find(query); }
    std::string screen() { return look().screen; }
    /// The current player record, or null.
    nlohmann::json record() { return look().player; }
    /// The edition's text of a key.
    std::string text(const std::string& key) const;

    void wait(double seconds);
    void waitForScreen(const std::string& screen, double seconds = 2 * PATIENCE_SECONDS);
    View waitUntil(const std::string& what, const std::function<bool(const View&)>& condition,
                   double seconds = PATIENCE_SECONDS);
    Node waitFor(const Query& query, double seconds = PATIENCE_SECONDS);
    Node waitForText(const std::string& text, double seconds = PATIENCE_SECONDS) {
        return waitFor(withText(text), seconds);
    }
    void waitUntilGone(const Query& query, double seconds = PATIENCE_SECONDS);

    /// Waits until a match is on the stage, uncovered and at rest, and taps the middle of the topmost such.
    void tap(const Query& query);
    void tapText(const std::string& text) { tap(withText(text)); }
    void tapTexture(const std::string& texture) { tap(withTexture(texture)); }
    void tapClass(const std::string& className) { tap(ofClass(className)); }
    void tapName(const std::string& name) { tap(withName(name)); }
    /// At once, whatever is there.
    void tapAt(engine::Point position) { touch("tap", position); }
    /// `action` is "press", "move" or "release".
    void touch(const std::string& action, engine::Point position, int finger = 0);
    /// Lifts the finger in mid-motion, so a list flies on.
    void drag(engine::Point from, engine::Point to, double seconds = 0.2);
    /// Drags the middle of the stage until a match is in view; towards the end while there is none.
    void scrollTo(const Query& query);
    void key(const std::string& name) { request({{"do", "key"}, {"name", name}}); }
    void back() { key("back"); }
    void type(const std::string& text) { request({{"do", "type"}, {"text", text}}); }
    /// Taps an input and replaces its text.
    void fill(const Query& input, const std::string& text);

    /// Expects no missing text, no text cut off and no uncaught error.
    void expectTidy();
    /// Saves NAME.png in the folder that the environment variable QUORVANE_SHOTS names, if it names one.
    void shot(const std::string& name);

private:
    std::vector<std::string> command() const;
    void finish(int expectedStatus);
    void slide(engine::Point from, engine::Point to, double seconds);
    std::optional<engine::Point> aim(const View& view, const Query& query, std::string& obstacle);

    PlayerOptions _options;
    TemporaryFolder _dataDir;
    std::unique_ptr<ChildProcess> _pilot;
    std::string _earlierLog;
    bool _allowsUncaughtErrors = false;
};

} // namespace support

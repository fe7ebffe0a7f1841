/*
 * Runs the game as a pilot process and talks to it in JSON, one line for a request and one for its
 * answer. start() turns the options into a command line, and finish() is where each run ends: it
 * checks the exit status, keeps the error output for log() and looks through it for reports.
 * _pilot is set only while a run is under way. The clock in the options carries the virtual time
 * from one run to the next.
 */
#include "tests/support/Player.h"

#include "engine/runtime/Files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <csignal>
#include <ctime>
#include <thread>

namespace support {
namespace {

constexpr std::int64_t FIXED_START_TIME = 1'750'000'000;

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Replaces only the top-level fields that are given and keeps the others. A file that cannot be
// read counts as an empty record.
void amendRecord(const std::filesystem::path& file, const nlohmann::json& fields) {
    auto record = nlohmann::json::parse(engine::readFile(file).value_or("{}"));
    record.update(fields);
    engine::writeFileAtomically(file, record.dump());
}

} // namespace

Player::Player(PlayerOptions options) : _options(std::move(options)) {
    if (_options.startAtOnce)
        start();
}

Player::~Player() {
    // finish() closes the pilot's input, and the game is expected to end with status 0 at that.
    if (_pilot)
        finish(0);
    // This comes after finish(), so the log already holds the last run's output.
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0)
        fmt::print("The game's log:\n{}", log());
}

void Player::start() {
    // The exchange leaves null behind, so a later start does not write the same fields over what
    // the game has saved since.
    if (!_options.record.is_null())
        amendRecord(dataDir() / "player.json", std::exchange(_options.record, {}));
    if (!_options.clock)
        _options.clock = _options.serverUrl.empty() ? FIXED_START_TIME : std::time(nullptr);
    _pilot = std::make_unique<ChildProcess>(command());
}

void Player::quit() {
    // The time has to be asked for while the pilot still runs. The next run starts one second
    // after it, so the clock does not step back.
    _options.clock = look().unixTime + 1;
    finish(0);
}

void Player::kill() {
    killDuring({{"do", "look"}}, 0);
}

void Player::killDuring(const nlohmann::json& request, int microseconds) {
    _options.clock = look().unixTime + 1;
    // Written directly, because request() would wait for the answer and the kill could no longer
    // fall in the middle of the work.
    _pilot->writeLine(request.dump());
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    _pilot->signal(SIGKILL);
    finish(128 + SIGKILL);
}

void Player::restart(std::int64_t secondsLater) {
    if (_pilot)
        quit();
    // After a quit() at virtual time 1000 the clock is 1001, so restart(60) starts the game at
    // 1061. The fallback serves a player that has never been started.
    _options.clock = _options.clock.value_or(FIXED_START_TIME) + secondsLater;
    start();
}

std::string Player::log() const {
    return _earlierLog + (_pilot ? _pilot->errorOutput() : "");
}

nlohmann::json Player::request(const nlohmann::json& request) {
    if (!_pilot)
        throw std::runtime_error("The game is not running, so it cannot answer " + request.dump());
    _pilot->writeLine(request.dump());
    const auto line = _pilot->readLine();
    if (!line) {
        // No line means that the output is closed. Finishing first reports a wrong exit status and
        // saves the log before the error is thrown.
        finish(0);
        throw std::runtime_error("The game died during " + request.dump());
    }
    nlohmann::json answer = nlohmann::json::parse(*line);
    // The game may announce its own end in an answer. The run is closed here, so isRunning() is
    // false when the caller gets the answer.
    if (answer.contains("ended"))
        finish(0);
    // The summary needs another look, which is possible only while the game runs. A refused look
    // does not ask for one, or it would call itself without end.
    if (answer["ok"] != true)
        throw std::runtime_error(fmt::format("{} failed: {}. {}", request.dump(), answer.value("error", ""),
                                             _pilot && request["do"] != "look" ? look().summary() : ""));
    return answer;
}

std::string Player::text(const std::string& key) const {
    const auto file = engine::installedFilesDir("quorvane") / "assets" / ("localization_" + _options.edition + ".xml");
    pugi::xml_document texts;
    texts.load_file(file.c_str());
    const pugi::xml_node entry = texts.document_element().find_child_by_attribute("text", "key", key.c_str());
    if (!entry)
        throw std::runtime_error(fmt::format("{} has no text of the key {}", file.string(), key));
    return entry.text().get();
}

void Player::expectTidy() {
    const View view = look();
    EXPECT_EQ(view.errors, 0) << "Uncaught errors. " << view.summary();
    for (const Node& node : view.nodes) {
        const std::string text = node.text.value_or("");
        EXPECT_EQ(text.find("!#"), std::string::npos) << "The text " << text << " is missing in " << node.path;
        EXPECT_FALSE(node.clipped) << "\"" << text << "\" does not fit " << node.path;
    }
}

void Player::shot(const std::string& name) {
    const std::filesystem::path folder = environmentValue("QUORVANE_SHOTS");
    if (folder.empty())
        return;
    // The name may contain folders, as in "menu/title", so the parent of the whole path is
    // created.
    std::filesystem::create_directories((folder / name).parent_path());
    request({{"do", "shot"}, {"file", folder / (name + ".png")}});
}

// Needs a clock in the options. start() fills it in before calling this.
std::vector<std::string> Player::command() const {
    std::vector<std::string> words{builtProgram("quorvane-pilot", _options.edition),
                                   "--data-dir",
                                   dataDir(),
                                   "--seed",
                                   std::to_string(_options.seed),
                                   "--clock",
                                   std::to_string(*_options.clock)};
    // A size in the options wins over the environment variable. With neither, no argument is
    // passed and the game uses its own default.
    if (const std::string size = _options.size.empty() ? environmentValue("QUORVANE_SIZE") : _options.size;
        !size.empty())
        words.push_back("--size=" + size);
    if (!_options.serverUrl.empty())
        words.push_back("--server=" + _options.serverUrl);
    if (const std::string frameLog = environmentValue("QUORVANE_FRAME_LOG"); !frameLog.empty())
        words.push_back("--frame-log=" + frameLog);
    if (_options.offline)
        words.emplace_back("--offline");
    for (const auto& [key, value] : _options.config)
        words.insert(words.end(), {"--set", key + "=" + value});
    words.insert(words.end(), _options.extraArguments.begin(), _options.extraArguments.end());
    return words;
}

void Player::finish(int expectedStatus) {
    // Taking the process out of the member first makes the player count as not running, whatever
    // the checks below report.
    const auto pilot = std::move(_pilot);
    EXPECT_EQ(pilot->finish(), expectedStatus) << "The game did not end as it should";
    // Read only after the process has ended, so that output written during its shutdown is
    // included.
    const std::string output = pilot->errorOutput();
    _earlierLog += output;
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << "A sanitizer has reported";
    EXPECT_TRUE(_allowsUncaughtErrors || output.find("Uncaught error: ") == std::string::npos)
        << "An error went uncaught";
}

} // namespace support

/*
 * Answers JSON requests by looking at the stage or by acting on it through a hand. Each request
 * names its action in "do"; its fields are checked as they are read, and whatever throws becomes
 * an error reply. Looking, hit testing and shots let no frame pass, while the other actions may
 * run frames. Whether the game has asked to end is remembered across requests and added to each
 * reply from then on.
 */
#include "tools/pilot/Pilot.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/window/Camera.h"
#include "tools/pilot/FrameLog.h"
#include "tools/pilot/Nodes.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace pilot {
namespace {

using nlohmann::json;

// These limits also keep the later conversions to int in range: 1e6 seconds at 60 frames are 6e7
// frames, and 1e9 events fit as well.
constexpr double LONGEST_WAIT_SECONDS = 1e6;
constexpr double DEFAULT_UNTIL_SECONDS = 30;
constexpr double FARTHEST_PIXELS = 1e6;
constexpr double MOST_MONKEY_EVENTS = 1e9;
constexpr double HIGHEST_FINGER = 1e6;

std::string textField(const json& request, const char* name) {
    if (!request.contains(name) || !request[name].is_string())
        throw std::runtime_error(fmt::format("\"{}\" must be a text", name));
    return request[name];
}

double numberField(const json& request, const char* name, double lowest, double highest,
                   std::optional<double> fallback = std::nullopt) {
    // The fallback stands in only for a missing field; one of the wrong type or out of range still
    // throws.
    if (!request.contains(name) && fallback)
        return *fallback;
    // The type is tested before the value is read, since get would throw an error of its own for a
    // text.
    if (!request.contains(name) || !request[name].is_number() || request[name].get<double>() < lowest ||
        request[name].get<double>() > highest)
        throw std::runtime_error(fmt::format("\"{}\" must be a number from {} to {}", name, lowest, highest));
    return request[name];
}

engine::Point positionOf(const json& request) {
    return {numberField(request, "x", -FARTHEST_PIXELS, FARTHEST_PIXELS),
            numberField(request, "y", -FARTHEST_PIXELS, FARTHEST_PIXELS)};
}

int fingerOf(const json& request) {
    // Finger 0 when none is named; a fraction is cut off, so 1.7 is finger 1.
    return static_cast<int>(numberField(request, "finger", 0, HIGHEST_FINGER, 0));
}

int framesOf(const json& request, std::optional<double> fallback = std::nullopt) {
    const double seconds = numberField(request, "seconds", 0, LONGEST_WAIT_SECONDS, fallback);
    // Any wait above zero lasts at least a frame: 0.5 seconds are 30 frames, and 0.001 seconds,
    // which would round to 0, become 1.
    return seconds == 0 ? 0 : std::max(static_cast<int>(std::lround(seconds * Hand::FRAMES_PER_SECOND)), 1);
}

engine::KeyCode keyNamed(const std::string& name) {
    using enum engine::KeyCode;
    static const std::map<std::string, engine::KeyCode> KEYS{
        {"back", Back},   {"escape", Escape}, {"enter", Enter}, {"backspace", Backspace}, {"left", Left},
        {"right", Right}, {"up", Up},         {"down", Down},   {"select-all", SelectAll}};
    const auto found = KEYS.find(name);
    if (found == KEYS.end())
        throw std::runtime_error("Unknown key: " + name);
    return found->second;
}

} // namespace

Pilot::Pilot(engine::Stage& stage, GameProbe game, engine::Size shotSize, std::uint64_t seed)
    : _stage(stage), _game(std::move(game)), _shotSize(shotSize), _hand(stage), _monkey(stage, seed) {}

// Defined here, where FrameLog and Camera are complete types, as their unique pointers need.
Pilot::~Pilot() = default;

void Pilot::logFramesTo(const std::string& file) {
    _frameLog = std::make_unique<FrameLog>(file, _stage, _shotSize, _game.screenName);
    // The log goes to the hand that serves requests; the monkey has a hand of its own.
    _hand.setFrameLog(*_frameLog);
}

json Pilot::answer(const json& request) {
    json reply;
    try {
        reply = perform(request);
        reply["ok"] = true;
    } catch (const std::exception& error) {
        // Replaces the whole reply, so nothing of a half-finished answer is left beside the error.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // The call stands first so that a pending exit request is taken even when the flag is already
    // set. The flag is never cleared here.
    _hasGameEnded = engine::runtime().takeExitRequest() || _hasGameEnded;
    if (_hasGameEnded)
        reply["ended"] = true;
    return reply;
}

std::string Pilot::answerLine(const std::string& line) {
    // Parsing without exceptions turns a malformed line into a discarded value, which perform
    // refuses because it is no object. Bytes that are not valid UTF-8 are replaced in the output,
    // where dump would otherwise throw.
    return answer(json::parse(line, nullptr, false)).dump(-1, ' ', false, json::error_handler_t::replace);
}

json Pilot::perform(const json& request) {
    if (!request.is_object())
        throw std::runtime_error("A request must be one JSON object");
    const std::string action = textField(request, "do");
    if (action == "look")
        return look();
    if (action == "hit")
        return hit(positionOf(request));
    if (action == "shot")
        return shoot(textField(request, "file"));

    // The condition never holds, so the wait ends by its count or with the game.
    if (action == "wait")
        runFrames(framesOf(request), [] { return false; });
    else if (action == "until")
        waitUntil(textField(request, "screen"), framesOf(request, DEFAULT_UNTIL_SECONDS));
    else if (action == "tap")
        _hand.tap(fingerOf(request), positionOf(request));
    else if (action == "press")
        _hand.press(fingerOf(request), positionOf(request));
    else if (action == "move")
        _hand.move(fingerOf(request), positionOf(request));
    else if (action == "release")
        _hand.release(fingerOf(request), request.contains("x") ? std::optional(positionOf(request)) : std::nullopt);
    else if (action == "key")
        _hand.pressKey(keyNamed(textField(request, "name")));
    else if (action == "type")
        _hand.type(textField(request, "text"));
    else if (action == "monkey")
        runMonkey(static_cast<int>(numberField(request, "events", 0, MOST_MONKEY_EVENTS)));
    else
        throw std::runtime_error("Unknown request: " + action);
    // An act has nothing to report; the caller adds "ok" to the empty object.
    return json::object();
}

void Pilot::runFrames(int count, const std::function<bool()>& isDone) {
    // The condition is tested before each frame, so one that already holds costs none, and a count
    // of 0 runs nothing.
    for (int frame = 0; frame < count && !_hasGameEnded && !isDone(); ++frame) {
        _hand.waitFrames(1);
        // Taking the request clears it, so it is kept in the flag, which stops the loop.
        _hasGameEnded = engine::runtime().takeExitRequest();
    }
}

void Pilot::waitUntil(const std::string& screen, int frames) {
    const auto hasArrived = [&] { return _game.screenName() == screen && !_game.isInTransition(); };
    runFrames(frames, hasArrived);
    // Asked once more, because the loop also stops when the frames run out or the game ends.
    // Arriving with the very last frame still counts.
    if (!hasArrived())
        throw std::runtime_error(fmt::format("{} did not come; the screen is {}", screen, _game.screenName()));
}

void Pilot::runMonkey(int events) {
    for (int event = 0; event < events; ++event)
        _monkey.act();
    // Takes an exit request left by the monkey and drops it, so that answer does not find it and
    // report the game as ended.
    engine::runtime().takeExitRequest();
}

json Pilot::shoot(const std::string& file) {
    if (!_camera)
        _camera = std::make_unique<engine::Camera>();
    // The flush is part of the condition, so a failure to write the last buffered bytes is noticed
    // as well as a file that does not open.
    if (!(std::ofstream(file, std::ios::binary) << _camera->shoot(_stage, _shotSize).encodePng() << std::flush))
        throw std::runtime_error("Cannot write " + file);
    return {{"drawCalls", _camera->drawCalls()}};
}

json Pilot::look() {
    json reply{{"screen", _game.screenName()},
               {"transition", _game.isInTransition()},
               {"stage", {_stage.stageWidth(), _stage.stageHeight()}},
               {"errors", engine::runtime().uncaughtErrorCount()},
               {"time", engine::runtime().unixMillis() / 1000},
               {"openedUrl", engine::runtime().device().lastOpenedUrl()}};
    reply["player"] = _game.player();
    // A reference into the reply, so the loop fills the array in place. The order is that of
    // visibleNodes, which the index from hit relies on.
    json& nodes = reply["nodes"] = json::array();
    for (const Node& node : visibleNodes(_stage))
        nodes.push_back(describe(node, _stage));
    return reply;
}

json Pilot::hit(engine::Point position) {
    engine::DisplayObject* target = _stage.hitTest(position);
    const std::vector<Node> nodes = visibleNodes(_stage);
    const auto found = std::ranges::find(nodes, target, &Node::object);
    // The index points into the nodes that look would list at this moment. It is -1 when nothing
    // was hit or the target is not in that list.
    return {{"path", target ? pathOf(*target, _stage) : ""},
            {"node", found == nodes.end() ? -1 : found - nodes.begin()}};
}

} // namespace pilot

#pragma once

#include "tools/pilot/Hand.h"
#include "tools/pilot/Monkey.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>

namespace engine {
class Camera;
}

namespace pilot {

/// What the pilot needs to know of the game beyond its display list.
struct GameProbe {
    std::function<std::string()> screenName;
    std::function<bool()> isInTransition;
    std::function<nlohmann::json()> player;
};

/// Plays a stage by request, on a runtime with a virtual clock. docs/pilot.md has the protocol.
class Pilot {
public:
    Pilot(engine::Stage& stage, GameProbe game, engine::Size shotSize, std::uint64_t seed);
    ~Pilot();

    /// See FrameLog.
    void logFramesTo(const std::string& file);

    /// Never throws: a request that is bad, or fails, is answered with an error.
    nlohmann::json answer(const nlohmann::json& request);
    std::string answerLine(const std::string& line);

    /// Whether the game has asked to end, as it does for the back key on the title menu.
    bool hasGameEnded() const { return _hasGameEnded; }

private:
    nlohmann::json perform(const nlohmann::json& request);
    void runFrames(int count, const std::function<bool()>& isDone);
    void waitUntil(const std::string& screen, int frames);
    void runMonkey(int events);
    nlohmann::json shoot(const std::string& file);
    nlohmann::json look();
    nlohmann::json hit(engine::Point position);

    engine::Stage& _stage;
    GameProbe _game;
    engine::Size _shotSize;
    std::unique_ptr<FrameLog> _frameLog;
    Hand _hand;
    Monkey _monkey;
    /// Made for the first shot, so that a run without one needs no GPU.
    std::unique_ptr<engine::Camera> _camera;
    bool _hasGameEnded = false;
};

} // namespace pilot

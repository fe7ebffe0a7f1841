#pragma once

#include "engine/display/Input.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class Stage;
}

namespace pilot {

class FrameLog;

/// Does to the stage what a player can, and lets one frame of the virtual clock pass after each act. It throws for what
/// no player could do, such as touching beside the stage.
class Hand {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    explicit Hand(engine::Stage& stage) : _stage(stage) {}

    void setFrameLog(FrameLog& log) { _frameLog = &log; }

    void waitFrames(int count);
    void press(int finger, engine::Point position);
    void move(int finger, engine::Point position);
    /// Without a position, where the finger is.
    void release(int finger, std::optional<engine::Point> position = std::nullopt);
    void tap(int finger, engine::Point position);
    void pressKey(engine::KeyCode key);
    void type(const std::string& text);

private:
    void runFrame(const std::function<void()>& input);
    engine::Point& positionOf(int finger);

    engine::Stage& _stage;
    FrameLog* _frameLog = nullptr;
    std::map<int, engine::Point> _fingersDown;
};

} // namespace pilot

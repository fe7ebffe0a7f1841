#pragma once

#include "engine/render/Frame.h"

#include <fstream>
#include <functional>

namespace engine {
class Stage;
}

namespace pilot {

/// Batches every frame as the window would, short of the GPU, and appends a line for each to a file: the screen, the
/// microseconds of processor time that input, update and batching took on the game's thread, and the draw calls.
class FrameLog {
public:
    /// Throws when the file cannot be written.
    FrameLog(const std::string& file, engine::Stage& stage, engine::Size size, std::function<std::string()> screenName);

    void measure(const std::function<void()>& frame);

private:
    std::ofstream _file;
    engine::Stage& _stage;
    engine::Size _size;
    std::function<std::string()> _screenName;
    engine::Frame _frame;
};

} // namespace pilot

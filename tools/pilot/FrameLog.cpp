/*
 * Times a frame and the batching of its stage on the calling thread, then appends the result as
 * one line of text.
 */
#include "tools/pilot/FrameLog.h"

#include "engine/window/Viewport.h"

#include <ctime>

namespace pilot {
namespace {

// Counts only processor time of the calling thread, so sleeping and other threads add nothing.
std::int64_t threadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1'000'000 + now.tv_nsec / 1000;
}

} // namespace

FrameLog::FrameLog(const std::string& file, engine::Stage& stage, engine::Size size,
                   std::function<std::string()> screenName)
    : _file(file, std::ios::app), _stage(stage), _size(size), _screenName(std::move(screenName)) {
    if (!_file)
        throw std::runtime_error("Cannot write " + file);
}

void FrameLog::measure(const std::function<void()>& frame) {
    const std::int64_t start = threadMicroseconds();
    frame();
    engine::Viewport(_stage, _size).paint(_frame);
    const std::int64_t spent = threadMicroseconds() - start;
    // Written after the clock has stopped; a frame that changes the screen is logged under the new
    // one.
    _file << _screenName() << ' ' << spent << ' ' << _frame.batches().size() << '\n';
}

} // namespace pilot

/*
 * Counts the living delays of the whole process and lets threads wait until there are none. The
 * count changes under the mutex, and end() lowers it once per object, so an early call and the
 * destructor do not count twice.
 */
#include "engine/http/OpeningDelay.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace engine::http {
namespace {

struct Delays {
    std::mutex mutex;
    // The plain condition_variable has no wait that takes a stop token.
    std::condition_variable_any ended;
    int living = 0;
};

Delays& delays() {
    static Delays delays;
    return delays;
}

} // namespace

OpeningDelay::OpeningDelay() {
    const std::lock_guard lock(delays().mutex);
    ++delays().living;
}

void OpeningDelay::end() {
    if (std::exchange(_ended, true))
        return;
    {
        const std::lock_guard lock(delays().mutex);
        --delays().living;
    }
    delays().ended.notify_all();
}

void OpeningDelay::waitForAll() {
    std::unique_lock lock(delays().mutex);
    delays().ended.wait(lock, [] { return delays().living == 0; });
}

bool OpeningDelay::waitForAll(const std::stop_token& stop) {
    std::unique_lock lock(delays().mutex);
    return delays().ended.wait(lock, stop, [] { return delays().living == 0; });
}

} // namespace engine::http

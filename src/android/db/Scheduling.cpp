/*
 * Repeats refused attempts, either on a timer or from a queue that finished requests drain one
 * entry at a time.
 */
#include "android/db/Scheduling.h"

#include "engine/runtime/Runtime.h"

namespace quorvane {

void retryWhileBusy(const engine::Owner& owner, RetryDelay delay, Attempt attempt) {
    if (attempt())
        return;
    // SOON_WIDELY_SPREAD with a random 0.5 waits 0.04 + 0.1 = 0.14 seconds.
    const double seconds = delay.seconds + engine::random() * delay.randomSeconds;
    engine::delayedCall(owner, seconds,
                        [&owner, delay, attempt = std::move(attempt)] { retryWhileBusy(owner, delay, attempt); });
}

void RequestQueue::issue(Attempt attempt) {
    if (!attempt())
        append(std::move(attempt));
}

void RequestQueue::releaseNext() {
    engine::delayedCall(*this, RELEASE_DELAY_SECONDS, [this] {
        if (_waiting.empty())
            return;
        // Taken out before it is issued; if refused again, issue() puts it back at the end.
        Attempt latest = std::move(_waiting.back());
        _waiting.pop_back();
        issue(std::move(latest));
    });
}

} // namespace quorvane

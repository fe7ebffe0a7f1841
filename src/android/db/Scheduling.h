#pragma once

#include "engine/runtime/Owner.h"

#include <functional>
#include <vector>

namespace quorvane {

/// Starts a request on its statement; false when the statement was busy and nothing happened.
using Attempt = std::function<bool()>;

/// The wait before the next attempt: a fixed part, and a random part drawn afresh each time.
struct RetryDelay {
    double seconds;
    double randomSeconds = 0;
};

/// Makes the attempt now, and again after the delay for as long as it is refused and the owner lives.
void retryWhileBusy(const engine::Owner& owner, RetryDelay delay, Attempt attempt);

/// The requests that wait for one statement. Each finished request releases one of them, the latest first.
class RequestQueue final : public engine::Owner {
public:
    static constexpr double RELEASE_DELAY_SECONDS = 1.0 / 20;

    /// Makes the attempt now, and queues it when it is refused.
    void issue(Attempt attempt);
    void append(Attempt attempt) { _waiting.push_back(std::move(attempt)); }
    /// To be called once for every request that has run, however it ended.
    void releaseNext();

private:
    std::vector<Attempt> _waiting;
};

} // namespace quorvane

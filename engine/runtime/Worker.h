#pragma once

#include <functional>
#include <memory>

namespace engine {

/// A background thread that does jobs one at a time, in order. Destroying it finishes the jobs still queued.
class Worker {
public:
    /// Runs on the worker and answers what to run on the game's thread afterwards, or nothing. An exception that
    /// leaves it becomes an uncaught error of the game's thread.
    using Job = std::function<std::function<void()>()>;

    Worker();
    ~Worker();

    void run(Job job);

private:
    struct Queue;
    std::unique_ptr<Queue> _queue;
};

} // namespace engine

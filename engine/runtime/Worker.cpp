/*
 * Runs queued jobs on one background thread. run() adds an entry under the mutex and starts the
 * thread if there is none yet; serve() takes entries from the front and passes each job's answer,
 * or its exception, to the entry's PendingWork. The destructor sets closing, wakes the thread and
 * joins it.
 */
#include "engine/runtime/Worker.h"

#include "engine/runtime/Runtime.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

struct Worker::Queue {
    struct Entry {
        Job job;
        PendingWork work;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Entry> entries;
    bool closing = false;
    std::thread thread;

    std::optional<Entry> take() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return closing || !entries.empty(); });
        // Closing alone does not end the loop: entries still queued are handed out first, and only
        // an empty queue gives nullopt.
        if (entries.empty())
            return std::nullopt;
        std::optional<Entry> entry(std::move(entries.front()));
        entries.pop_front();
        return entry;
    }

    void serve() {
        while (auto entry = take()) {
            try {
                entry->work.complete(entry->job());
            } catch (...) {
                entry->work.complete([error = std::current_exception()] { std::rethrow_exception(error); });
            }
        }
    }
};

Worker::Worker() : _queue(std::make_unique<Queue>()) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(_queue->mutex);
        _queue->closing = true;
    }
    _queue->changed.notify_one();
    if (_queue->thread.joinable())
        _queue->thread.join();
}

void Worker::run(Job job) {
    {
        const std::lock_guard lock(_queue->mutex);
        _queue->entries.push_back({std::move(job), runtime().beginWork()});
    }
    _queue->changed.notify_one();
    // The thread holds a plain pointer to the Queue, which stays valid because the destructor
    // joins before _queue is freed.
    if (!_queue->thread.joinable())
        _queue->thread = std::thread([queue = _queue.get()] { queue->serve(); });
}

} // namespace engine

/*
 * Passes database tasks to a Worker and their outcomes back to callbacks. submit() puts a job in
 * _waiting while _holding is set and otherwise gives it to start(), which queues its listeners
 * here and its work on the worker. report() pops the front listeners, which fit because both
 * queues keep the same order. open() and close() set _holding but call start() directly, so their
 * own jobs are not held back.
 */
#include "engine/sql/Connection.h"

#include "engine/runtime/Runtime.h"

namespace engine::sql {

void reportFailure(const Failure& failed, const Error& error) {
    if (!failed.isSet())
        throw error;
    failed(error);
}

void Connection::open(std::filesystem::path file, OpenOptions options, Callback<> opened, Failure failed) {
    _holding = true;
    const auto onOpened = [this, opened] { endOpening(opened); };
    const auto onFailed = [this, failed](const Error& error) { endOpening([&] { reportFailure(failed, error); }); };
    start({[this, file = std::move(file), options = std::move(options)] { _database.emplace(file, options); },
           {{*this, onOpened}, {*this, onFailed}}});
}

void Connection::close(Callback<> closed) {
    _holding = true;
    start({[this] { _database.reset(); }, {std::move(closed), {}}});
}

void Connection::submit(Task task, Callback<> done, Failure failed) {
    auto work = [this, task = std::move(task)] {
        // Reached when the last opening failed: emplace() leaves the optional empty if the
        // constructor throws.
        if (!_database)
            throw Error("the database is not open");
        task(*_database);
    };
    Job job{std::move(work), {std::move(done), std::move(failed)}};
    if (_holding)
        _waiting.push_back(std::move(job));
    else
        start(std::move(job));
}

void Connection::start(Job job) {
    _listeners.push_back(std::move(job.listeners));
    const Callback<const std::optional<Error>&> finished{*this, [this](const auto& error) { report(error); }};
    _worker.run([work = std::move(job.work), finished]() -> std::function<void()> {
        std::optional<Error> error;
        try {
            work();
        } catch (const std::exception& thrown) {
            error.emplace(thrown.what());
        }
        return [finished, error] { finished(error); };
    });
}

void Connection::report(const std::optional<Error>& error) {
    const Listeners listeners = std::move(_listeners.front());
    // Popped before the callback runs, so that one that throws does not leave its entry to be
    // matched with the next job.
    _listeners.pop_front();
    if (error)
        reportFailure(listeners.failed, *error);
    else
        listeners.done();
}

void Connection::endOpening(const std::function<void()>& tellOpener) {
    // Cleared first so that what the opener submits starts at once, ahead of _waiting. An opener
    // that calls open() sets it again, and startWaitingJobs() then starts nothing.
    _holding = false;
    runtime().guard(tellOpener);
    startWaitingJobs();
}

void Connection::startWaitingJobs() {
    for (; !_holding && !_waiting.empty(); _waiting.pop_front())
        start(std::move(_waiting.front()));
}

} // namespace engine::sql

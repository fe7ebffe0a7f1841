#pragma once

#include "engine/runtime/Callback.h"
#include "engine/runtime/Worker.h"
#include "engine/sql/Database.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace engine::sql {

/// Receives the error of a task. Where none is given, the error becomes an uncaught one.
using Failure = Callback<const Error&>;

/// A database on a thread of its own. Tasks run there one at a time, in the order in which they were submitted, and
/// each reports once, between two frames. They wait while the database is not open yet or closed for a while, and fail
/// once opening has failed for good. Destroying the connection finishes the tasks under way without reporting them.
class Connection final : public Owner {
public:
    /// Runs on the connection's thread, so it captures values and never the game's objects.
    using Task = std::function<void(Database&)>;

    /// What `opened` submits runs ahead of the waiting tasks. They go on waiting if `failed` calls open() again.
    void open(std::filesystem::path file, OpenOptions options, Callback<> opened, Failure failed);
    /// Lets go of the file after the tasks under way.
    void close(Callback<> closed);

    void submit(Task task, Callback<> done, Failure failed);

    /// The same for a task that answers something.
    template <class Query, class Result = std::invoke_result_t<Query, Database&>>
    void query(Query task, std::type_identity_t<Callback<const Result&>> done, Failure failed) {
        const auto result = std::make_shared<Result>();
        submit([result, task = std::move(task)](Database& database) mutable { *result = task(database); },
               {*this, [result, done = std::move(done)] { done(*result); }}, std::move(failed));
    }

private:
    struct Listeners {
        Callback<> done;
        Failure failed;
    };
    struct Job {
        std::function<void()> work;
        Listeners listeners;
    };

    void start(Job job);
    void report(const std::optional<Error>& error);
    /// Ends the wait for the database, tells the opener and then starts the waiting tasks, also when it throws.
    void endOpening(const std::function<void()>& tellOpener);
    void startWaitingJobs();

    bool _holding = true;
    std::deque<Job> _waiting;
    /// Those of the jobs under way, in order. They stay on the game's thread.
    std::deque<Listeners> _listeners;
    /// Used on the worker only, which is declared last so that it ends first.
    std::optional<Database> _database;
    Worker _worker;
};

/// Hands the error to `failed`, or throws it when no callback was given.
void reportFailure(const Failure& failed, const Error& error);

} // namespace engine::sql

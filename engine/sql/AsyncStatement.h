#pragma once

#include "engine/sql/Connection.h"

#include <string>

namespace engine::sql {

/// A statement of a Connection that carries one request at a time. It is prepared at its first use, and counts as
/// running from its start until just before its report, the time that it waits behind other tasks included.
class AsyncStatement final : public Owner {
public:
    AsyncStatement(Connection& connection, std::string sql) : _connection(connection), _sql(std::move(sql)) {}

    bool isRunning() const { return _running; }

    /// Has `task(Database&, Statement&)` run on the connection's thread and hands its answer to `done`. False, with
    /// nothing started or reported, while the statement is running.
    template <class Query, class Result = std::invoke_result_t<Query, Database&, Statement&>>
    bool start(Query task, std::type_identity_t<Callback<const Result&>> done, Failure failed) {
        if (std::exchange(_running, true))
            return false;
        const auto onDone = [this, done = std::move(done)](const Result& result) {
            _running = false;
            done(result);
        };
        const auto onFailed = [this, failed = std::move(failed)](const Error& error) {
            _running = false;
            reportFailure(failed, error);
        };
        _connection.query(
            [sql = _sql, task = std::move(task)](Database& database) { return task(database, database.prepared(sql)); },
            {*this, onDone}, {*this, onFailed});
        return true;
    }

    /// The same for a statement that answers nothing.
    bool run(Parameters parameters, Callback<> done, Failure failed);

private:
    Connection& _connection;
    std::string _sql;
    bool _running = false;
};

} // namespace engine::sql

/*
 * Queues Statement::run through start(); the task owns its parameters because it runs later, on
 * the connection's thread.
 */
#include "engine/sql/AsyncStatement.h"

namespace engine::sql {

bool AsyncStatement::run(Parameters parameters, Callback<> done, Failure failed) {
    return start(
        [parameters = std::move(parameters)](Database&, Statement& statement) { return statement.run(parameters); },
        {*this, std::move(done)}, std::move(failed));
}

} // namespace engine::sql

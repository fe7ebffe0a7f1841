#include "engine/sql/Transaction.h"

namespace engine::sql {

Transaction::Transaction(Database& database) : _database(database), _nested(database.inTransaction()) {
    _database.run(_nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // A full disk or an I/O error has already ended the transaction.
    if (_committed || !_database.inTransaction())
        return;
    try {
        _database.execute(_nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
    } catch (const Error&) {
        // The journal stays on disk, and the next connection finishes the rollback.
    }
}

void Transaction::commit() {
    _database.run(_nested ? "RELEASE nested" : "COMMIT");
    _committed = true;
}

} // namespace engine::sql

#pragma once

#include "engine/sql/Database.h"

namespace engine::sql {

/// A write transaction that is rolled back unless it is committed. It takes the write lock at once, so that two
/// connections never deadlock on the way from reading to writing. Inside another transaction it is a savepoint.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& _database;
    bool _nested;
    bool _committed = false;
};

} // namespace engine::sql

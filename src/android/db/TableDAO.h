#pragma once

#include "android/db/TableSql.h"
#include "engine/sql/AsyncStatement.h"
#include "engine/sql/Transaction.h"

#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

/// The accessor of one table: its seven statements on the store's connection. An operation that answers a boolean
/// answers false, and does nothing, while its own statement is still running; the caller decides when to try again.
/// An error with no failure callback to go to becomes an uncaught one.
template <class Table, class Object = typename Table::VO>
class TableDAO : public engine::Owner {
public:
    using Ptr = std::shared_ptr<Object>;
    using Failure = engine::sql::Failure;
    /// Receives no error when there is no such row.
    using ReadFailure = engine::Callback<const std::optional<engine::sql::Error>&>;

    explicit TableDAO(engine::sql::Connection& database) : connection(database) {}

    bool getTableContent(engine::Callback<const std::vector<Ptr>&> done, Failure failed = {}) {
        const auto read = [](Database&, Statement& statement) {
            std::vector<Ptr> objects;
            for (const engine::sql::Row& row : statement.all())
                objects.push_back(objectOf(row));
            return objects;
        };
        return getTableContentStmt.start(read, std::move(done), std::move(failed));
    }

    bool insertRow(const Ptr& rowItem, engine::Callback<const Ptr&> done = {}, Failure failed = {}) {
        return insertRowStmt.run(Sql::parameters(*rowItem), {*this, [rowItem, done] { done(rowItem); }},
                                 std::move(failed));
    }

    /// Gives the object the id of its new row.
    bool insertRowAutoInc(const Ptr& rowItem, engine::Callback<const Ptr&> done = {}, Failure failed = {}) {
        engine::sql::Parameters values = Sql::parameters(*rowItem);
        values.erase(values.begin());
        const auto insert = [values](Database& database, Statement& statement) {
            statement.run(values);
            return static_cast<int>(database.lastInsertRowId());
        };
        const auto inserted = [rowItem, done](int id) {
            rowItem->id = id;
            done(rowItem);
        };
        return insertRowIncStmt.start(insert, {*this, inserted}, std::move(failed));
    }

    bool deleteRow(int id, engine::Callback<> done = {}, Failure failed = {}) {
        return deleteRowStmt.run({{Table::fId, id}}, std::move(done), std::move(failed));
    }

    void deleteAll(engine::Callback<> done = {}) {
        connection.submit([](Database& database) { database.run(Sql::texts().deleteAll); }, std::move(done), {});
    }

    bool getRow(int id, engine::Callback<const Ptr&> done, ReadFailure failed = {}) {
        const auto read = [id](Database&, Statement& statement) {
            const auto row = statement.first({{Table::fId, id}});
            return row ? objectOf(*row) : nullptr;
        };
        const auto answer = [done, failed](const Ptr& object) { object ? done(object) : failed(std::nullopt); };
        return getRowStmt.start(read, {*this, answer}, failed.isSet() ? Failure(*this, failed) : Failure());
    }

    bool updateRow(const Object& rowItem, engine::Callback<> done = {}, Failure failed = {}) {
        return updateRowStmt.run(Sql::parameters(rowItem), std::move(done), std::move(failed));
    }

    /// Replaces all rows by `revise(rows)` in one transaction, and answers the new ones. `revise` runs on the
    /// connection's thread. Refused while the whole table is being read.
    template <class Revise>
    bool rewriteTable(Revise revise, engine::Callback<const std::vector<typename Table::VO>&> done, Failure failed) {
        if (getTableContentStmt.isRunning())
            return false;
        auto rewrite = [revise = std::move(revise)](Database& database) {
            engine::sql::Transaction transaction(database);
            std::vector<typename Table::VO> rows = revise(Sql::readAll(database));
            database.run(Sql::texts().deleteAll);
            for (const auto& row : rows)
                Sql::insert(database, row);
            transaction.commit();
            return rows;
        };
        connection.query(std::move(rewrite), std::move(done), std::move(failed));
        return true;
    }

protected:
    using Database = engine::sql::Database;
    using Statement = engine::sql::Statement;
    using Sql = TableSql<Table>;

    static Ptr objectOf(const engine::sql::Row& row) { return std::make_shared<Object>(Object::fromDb(row)); }

    engine::sql::Connection& connection;
    engine::sql::AsyncStatement getTableContentStmt{connection, Sql::texts().selectAll};
    engine::sql::AsyncStatement insertRowStmt{connection, Sql::texts().insert};
    engine::sql::AsyncStatement deleteRowStmt{connection, Sql::texts().deleteById};
    engine::sql::AsyncStatement getRowStmt{connection, Sql::texts().selectById};
    engine::sql::AsyncStatement insertRowIncStmt{connection, Sql::texts().insertWithoutId};
    engine::sql::AsyncStatement updateRowStmt{connection, Sql::texts().updateById};
};

} // namespace quorvane

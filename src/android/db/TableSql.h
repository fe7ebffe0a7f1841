#pragma once

#include "db/data/Column.h"
#include "engine/sql/Database.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// The eight statement texts that every table has. Each parameter is named after its column.
struct StatementTexts {
    /// The first column is the key, "id".
    StatementTexts(std::string_view table, const std::vector<std::string_view>& columns);

    std::string selectAll;
    std::string selectById;
    std::string insert;
    /// Changes nothing when a row of that id exists.
    std::string insertIfNew;
    std::string insertWithoutId;
    std::string updateById;
    std::string deleteById;
    std::string deleteAll;
};

/// Rewrites the given columns of the row ":id".
std::string updateText(std::string_view table, std::span<const std::string_view> columns);

/// The SQL of one table, worked out from its column list. The operations that take a Database block, so they belong
/// inside a task of the connection.
template <class Table>
struct TableSql {
    using VO = typename Table::VO;

    static const StatementTexts& texts() {
        static const StatementTexts statements = [] {
            std::vector<std::string_view> columns;
            forEachColumn<Table>([&](const auto& column) { columns.emplace_back(column.name); });
            return StatementTexts(Table::TABLE_NAME, columns);
        }();
        return statements;
    }

    /// Every column, "id" first.
    static engine::sql::Parameters parameters(const VO& object) {
        engine::sql::Parameters values;
        values.reserve(std::tuple_size_v<decltype(Table::COLUMNS)>);
        forEachColumn<Table>([&](const auto& column) { values.emplace_back(column.name, object.*column.field); });
        return values;
    }

    static std::vector<VO> readAll(engine::sql::Database& database) {
        std::vector<VO> objects;
        for (const engine::sql::Row& row : database.all(texts().selectAll))
            objects.push_back(VO::fromDb(row));
        return objects;
    }

    static void insert(engine::sql::Database& database, const VO& object) {
        database.run(texts().insert, parameters(object));
    }
};

} // namespace quorvane

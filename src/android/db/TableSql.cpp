/*
 * Builds a table's SQL texts from its name and column list by plain formatting. Each value stays a
 * named parameter such as ":id", to be bound when the statement runs.
 */
#include "android/db/TableSql.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

std::string insertText(std::string_view table, std::span<const std::string_view> columns,
                       std::string_view verb = "INSERT") {
    // The separator supplies every colon but the first: columns id and name give "(id,name) VALUES
    // ( :id,:name);".
    return fmt::format("{} INTO {}({}) VALUES ( :{});", verb, table, fmt::join(columns, ","), fmt::join(columns, ",:"));
}

} // namespace

std::string updateText(std::string_view table, std::span<const std::string_view> columns) {
    std::vector<std::string> assignments;
    for (const std::string_view column : columns)
        assignments.push_back(fmt::format("{0} = :{0}", column));
    return fmt::format("UPDATE {} SET {} WHERE id = :id;", table, fmt::join(assignments, ","));
}

// The list must hold at least the key, because subspan(1) drops the first column for the insert
// without an id and for the update.
StatementTexts::StatementTexts(std::string_view table, const std::vector<std::string_view>& columns)
    : selectAll(fmt::format("SELECT * FROM {};", table)),
      selectById(fmt::format("SELECT * FROM {0} WHERE {0}.id = :id;", table)), insert(insertText(table, columns)),
      insertIfNew(insertText(table, columns, "INSERT OR IGNORE")),
      insertWithoutId(insertText(table, std::span(columns).subspan(1))),
      updateById(updateText(table, std::span(columns).subspan(1))),
      deleteById(fmt::format("DELETE FROM {0} WHERE {0}.id = :id;", table)),
      deleteAll(fmt::format("DELETE from {};", table)) {}

} // namespace quorvane

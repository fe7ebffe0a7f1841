/*
 * Looks values up by column name, taking the value at the position where the name was found.
 */
#include "engine/sql/Row.h"

#include "engine/sql/Error.h"

#include <algorithm>

namespace engine::sql {

Row::Row(std::shared_ptr<const Columns> columns, std::vector<Value> values)
    : _columns(std::move(columns)), _values(std::move(values)) {}

const Value& Row::operator[](std::string_view column) const {
    if (const Value* value = find(column))
        return *value;
    throw Error("no such column in the result: " + std::string(column));
}

const Value* Row::find(std::string_view column) const {
    // The comparison is exact, case included, and the first of several equal names wins; a later
    // one is reachable by index only.
    const auto found = std::ranges::find(*_columns, column);
    return found == _columns->end() ? nullptr : &_values[static_cast<std::size_t>(found - _columns->begin())];
}

} // namespace engine::sql

#pragma once

#include "engine/sql/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sql {

/// One row of a result, read by column name or by position. It owns its values, so it may outlive its statement and
/// cross threads; the rows of one result share their column names.
class Row {
public:
    using Columns = std::vector<std::string>;

    Row(std::shared_ptr<const Columns> columns, std::vector<Value> values);

    /// Throws Error when the result has no such column.
    const Value& operator[](std::string_view column) const;
    const Value& operator[](int index) const { return _values.at(static_cast<std::size_t>(index)); }

    /// Null when the result has no such column.
    const Value* find(std::string_view column) const;

    const Columns& columns() const { return *_columns; }

private:
    std::shared_ptr<const Columns> _columns;
    std::vector<Value> _values;
};

using Rows = std::vector<Row>;

} // namespace engine::sql

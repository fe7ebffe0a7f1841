#pragma once

#include "db/vo/DbRecord.h"

#include <tuple>

namespace quorvane {

/// Ties a column of a table to the field of its value object. Each table lists its columns once; copying a record,
/// binding parameters and the statement texts all follow from that list.
template <class VO, class Field>
struct Column {
    const char* name;
    Field VO::*field;
};

template <class VO, class Field>
Column(const char*, Field VO::*) -> Column<VO, Field>;

template <class Table, class Visitor>
void forEachColumn(Visitor visit) {
    std::apply([&](const auto&... column) { (visit(column), ...); }, Table::COLUMNS);
}

template <class Table>
void copyColumns(const DbRecord& record, typename Table::VO& object) {
    forEachColumn<Table>([&](const auto& column) { record.read(column.name, object.*column.field); });
}

} // namespace quorvane

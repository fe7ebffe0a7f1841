/*
 * Compiles SQL and runs it with bound values. run(), all() and first() each create an Execution,
 * which binds the parameters, steps through the result and resets the statement in its destructor.
 * Bound texts are borrowed from the caller's Parameters until the bindings are cleared, and column
 * data must be copied into a Row before the next step.
 */
#include "engine/sql/Statement.h"

#include "engine/sql/Error.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>

namespace engine::sql {

namespace {

Value columnValue(sqlite3_stmt* handle, int column) {
    switch (sqlite3_column_type(handle, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(handle, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(handle, column);
    default: {
        // A blob lands here too. The text is asked for before its length, because the request may
        // convert the value and so change the byte count; using that count keeps embedded zero
        // bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(handle, column)));
    }
    }
}

int bindValue(sqlite3_stmt* handle, int index, const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value.storage()))
        return sqlite3_bind_int64(handle, index, *integer);
    if (const auto* real = std::get_if<double>(&value.storage()))
        return sqlite3_bind_double(handle, index, *real);
    if (const auto* text = std::get_if<std::string>(&value.storage()))
        return sqlite3_bind_text64(handle, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(handle, index);
}

} // namespace

/// One run of a statement. Texts are bound without a copy, so the bindings are cleared when it ends.
class Statement::Execution {
public:
    explicit Execution(Statement& statement) : _handle(statement._handle.get()), _names(statement._parameterNames) {}
    Execution(const Execution&) = delete;
    Execution& operator=(const Execution&) = delete;
    ~Execution() {
        // Runs on the exception path as well, so a kept statement is idle for its next caller. The
        // code that sqlite3_reset returns repeats a failure of the last step, which step() has
        // already thrown.
        sqlite3_reset(_handle);
        sqlite3_clear_bindings(_handle);
    }

    void bind(const Parameters& parameters) {
        // SQLite itself would treat a parameter without a value as NULL and report no error.
        if (parameters.size() != _names.size())
            fail(fmt::format("{} values for {} parameters", parameters.size(), _names.size()));
        for (std::size_t position = 0; position < parameters.size(); ++position) {
            const Parameter& parameter = parameters[position];
            if (bindValue(_handle, indexOf(parameter.name, position), parameter.value) != SQLITE_OK)
                fail(sqlite3_errmsg(sqlite3_db_handle(_handle)));
        }
    }

    bool step() {
        const int result = sqlite3_step(_handle);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            fail(sqlite3_errmsg(sqlite3_db_handle(_handle)));
        return result == SQLITE_ROW;
    }

    Row row() {
        const int count = sqlite3_column_count(_handle);
        // Read per execution, after the first step: a change of the schema can alter what "SELECT *" gives.
        if (!_columns) {
            _columns = std::make_shared<Row::Columns>();
            for (int column = 0; column < count; ++column)
                _columns->emplace_back(sqlite3_column_name(_handle, column));
        }
        std::vector<Value> values;
        values.reserve(_columns->size());
        for (int column = 0; column < count; ++column)
            values.push_back(columnValue(_handle, column));
        return {_columns, std::move(values)};
    }

private:
    int indexOf(const std::string& name, std::size_t position) const {
        // SQLite counts parameters from 1. With the names id and price, a bare value at position 1
        // goes to 2, while {"id", 7} at position 1 fails this quick check, is found at 0 and goes
        // to 1.
        if (name.empty() || _names[position] == name)
            return static_cast<int>(position) + 1;
        const auto found = std::ranges::find(_names, name);
        if (found == _names.end())
            fail("no such parameter: " + name);
        return static_cast<int>(found - _names.begin()) + 1;
    }

    [[noreturn]] void fail(std::string_view reason) const {
        // sqlite3_sql gives the text with its placeholders, so bound values stay out of the
        // message.
        throw Error(fmt::format("{} (in \"{}\")", reason, sqlite3_sql(_handle)));
    }

    sqlite3_stmt* _handle;
    const std::vector<std::string>& _names;
    std::shared_ptr<Row::Columns> _columns;
};

void Statement::Finalizer::operator()(sqlite3_stmt* handle) const {
    sqlite3_finalize(handle);
}

Statement::Statement(sqlite3* database, std::string_view sql) {
    sqlite3_stmt* handle = nullptr;
    // The length is passed because a string_view need not end in a zero byte. Only the first
    // statement of the text is compiled.
    const int result = sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &handle, nullptr);
    _handle.reset(handle);
    if (result != SQLITE_OK)
        throw Error(fmt::format("{} (in \"{}\")", sqlite3_errmsg(database), sql));

    for (int index = 1; index <= sqlite3_bind_parameter_count(handle); ++index) {
        const char* name = sqlite3_bind_parameter_name(handle, index);
        // The name comes with its prefix, so ":limit" is stored as "limit". A plain "?" has no
        // name and gives a null pointer.
        _parameterNames.emplace_back(name ? name + 1 : "");
    }
}

int Statement::run(const Parameters& parameters) {
    Execution execution(*this);
    execution.bind(parameters);
    // Rows are dropped, but a statement that gives some has to be stepped to its end to finish.
    while (execution.step()) {
    }
    return sqlite3_changes(sqlite3_db_handle(_handle.get()));
}

Rows Statement::all(const Parameters& parameters) {
    Execution execution(*this);
    execution.bind(parameters);
    Rows rows;
    while (execution.step())
        rows.push_back(execution.row());
    return rows;
}

std::optional<Row> Statement::first(const Parameters& parameters) {
    Execution execution(*this);
    execution.bind(parameters);
    return execution.step() ? std::optional(execution.row()) : std::nullopt;
}

} // namespace engine::sql

#pragma once

#include "engine/sql/Row.h"
#include "engine/sql/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sql {

/// A value to bind: `{"id", 7}` goes to ":id", and a bare value to the placeholder at its own position in the list.
struct Parameter {
    // A Parameter is no Value, so this never stands in for the copy or the move.
    template <std::convertible_to<Value> T>
    Parameter(T&& positional) // NOLINT(bugprone-forwarding-reference-overload)
        : value(std::forward<T>(positional)) {}
    Parameter(std::string_view parameterName, Value named) : name(parameterName), value(std::move(named)) {}

    std::string name;
    Value value;
};

using Parameters = std::vector<Parameter>;

/// A prepared statement, made by a Database that must outlive it. Every execution binds all parameters afresh and
/// leaves the statement idle, also when it throws Error.
class Statement {
public:
    /// Runs to the end and gives the number of rows that were inserted, updated or deleted.
    int run(const Parameters& parameters = {});
    Rows all(const Parameters& parameters = {});
    std::optional<Row> first(const Parameters& parameters = {});

private:
    friend class Database;
    class Execution;

    struct Finalizer {
        void operator()(sqlite3_stmt* handle) const;
    };

    Statement(sqlite3* database, std::string_view sql);

    std::unique_ptr<sqlite3_stmt, Finalizer> _handle;
    /// Without their prefix, in placeholder order; empty for "?".
    std::vector<std::string> _parameterNames;
};

} // namespace engine::sql

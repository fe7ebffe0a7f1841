#pragma once

#include "engine/sql/Error.h"
#include "engine/sql/Statement.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sql {

enum class OpenMode { Read, Update, Create };

struct OpenOptions {
    OpenMode mode = OpenMode::Create;
    /// Any bytes; empty for a file in the clear. The cipher's raw key is their SHA-256 digest, so opening pays for no
    /// key derivation.
    std::string key = {};
    /// Bytes; an encrypted file opens only with the size it was made with.
    int pageSize = 1024;
    /// Reads every page on opening, so that damage anywhere in the file fails the opening.
    bool verify = false;
};

/// A blocking connection to a database file, encrypted or not. It serves one thread at a time; threads and processes
/// that share a file each open their own, or take turns under a mutex. Every failure throws Error.
///
///     database.run("INSERT INTO Pack(id, name) VALUES (?, ?)", {7, name});
///     for (const Row& row : database.all("SELECT * FROM Pack WHERE price < :limit", {{"limit", 300}}))
///         names.push_back(row["name"].asText());
class Database {
public:
    /// Reads the file at once, so a wrong key or a file that is no database fails here and not at the first query.
    explicit Database(const std::filesystem::path& file, const OpenOptions& options = {});

    /// Runs any number of statements that have no parameters.
    void execute(const std::string& script);

    /// The statement of this text, prepared at its first use and kept as long as the connection.
    Statement& prepared(std::string_view sql);

    int run(std::string_view sql, const Parameters& parameters = {}) { return prepared(sql).run(parameters); }
    Rows all(std::string_view sql, const Parameters& parameters = {}) { return prepared(sql).all(parameters); }
    std::optional<Row> first(std::string_view sql, const Parameters& parameters = {}) {
        return prepared(sql).first(parameters);
    }

    std::int64_t lastInsertRowId() const;
    bool inTransaction() const;

    /// The column names of each table, by table name.
    using Schema = std::map<std::string, std::vector<std::string>, std::less<>>;
    Schema schema();

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    std::unique_ptr<sqlite3, Closer> _handle;
    std::map<std::string, Statement, std::less<>> _statements;
};

} // namespace engine::sql

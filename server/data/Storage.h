#pragma once

#include "engine/sql/Database.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>

namespace server {

using engine::sql::Row;

/// The server's database file and its clock. All that the server does happens inside `transact`, one request after
/// another, so the classes that use the database need no locks of their own. Other processes may share the file.
class Storage {
public:
    static constexpr const char* FILE_NAME = "server.db";

    /// Makes the folder and the tables when they are missing, or throws std::runtime_error with one line. An empty
    /// clock is the real one.
    explicit Storage(const std::filesystem::path& dataDir, std::function<std::int64_t()> clock = {});

    /// Lets a server that has no operator to repair its file start afresh.
    static void setAsideIfDamaged(const std::filesystem::path& dataDir);

    /// Keeps all of the work's changes or, when it throws, none.
    void transact(const std::function<void()>& work);

    engine::sql::Database* operator->() { return &_database; }

    /// Unix seconds.
    std::int64_t now() const;

private:
    engine::sql::Database _database;
    std::function<std::int64_t()> _clock;
    std::mutex _mutex;
};

} // namespace server

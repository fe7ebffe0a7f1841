#pragma once

#include "engine/sql/Connection.h"

#include <filesystem>
#include <string>

namespace quorvane {

/// The player's own copy of the shipped question database: makes it on the first run, opens it, brings its schema up
/// to date and replaces it when it cannot be opened.
class WorkingCopy final : public engine::Owner {
public:
    static constexpr const char* FILE_NAME = "database.db";

    /// A relative `shippedFile` lies in the application folder, and an empty one is FILE_NAME there.
    WorkingCopy(engine::sql::Connection& connection, const std::filesystem::path& shippedFile,
                engine::sql::Failure onError);

    /// Throws when the shipped file cannot be copied. A copy that does not open is set aside and replaced, once, unless
    /// the shipped file refuses the key as well: then the failure is only reported.
    void open(std::string key);

    /// Closes the file, copies it into the home folder as it is stored, and opens it again, whether or not the copy was
    /// made. `failed` is told why a copy failed; without it the failure is an uncaught error.
    void dump(engine::Callback<> done, engine::Callback<const std::string&> failed);

private:
    void connect(engine::sql::Failure failed);
    void replace(const engine::sql::Error& cause);

    engine::sql::Connection& _connection;
    std::filesystem::path _shippedFile;
    engine::sql::Failure _onError;
    std::string _key;
};

} // namespace quorvane

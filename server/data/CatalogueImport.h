#pragma once

#include "server/data/Storage.h"

#include <filesystem>
#include <string_view>

namespace server {

/// Brings an edition's catalogue file into the database. That happens when a request needs the edition and the file
/// has changed since the last import, so start-up reads no catalogue and a running server notices a new one.
class CatalogueImport {
public:
    CatalogueImport(Storage& storage, std::filesystem::path folder) : _storage(storage), _folder(std::move(folder)) {}

    /// Throws std::runtime_error when the file is missing or broken and there is no earlier import to go on with.
    void refresh(std::string_view edition);

private:
    Storage& _storage;
    std::filesystem::path _folder;
};

} // namespace server

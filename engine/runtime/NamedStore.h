#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

/// A record of named values, kept as one JSON file in the player's storage folder.
class NamedStore {
public:
    explicit NamedStore(std::string name) : _name(std::move(name)) {}

    /// Always an object: empty when the store is new, and when it is damaged, in which case the file is set aside.
    nlohmann::json read() const;
    /// The record is on disk, readable by its user only, when this returns. Throws when it cannot be written.
    void write(const nlohmann::json& record) const;

private:
    std::string _name;
};

} // namespace engine

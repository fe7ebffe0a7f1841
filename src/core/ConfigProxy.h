#pragma once

#include <map>
#include <optional>
#include <string>

namespace quorvane {

class Assets;

/// The configuration values: those of the common file, under those of the edition's file, under those given at start.
class ConfigProxy {
public:
    explicit ConfigProxy(std::map<std::string, std::string> overrides) : _overrides(std::move(overrides)) {}

    /// Reads the two files, which must have been loaded. Until then only the values given at start exist.
    void init(const Assets& assets);

    /// Throws when the value is missing or empty.
    std::string getConfig(const std::string& key) const;
    /// Throws also when the value is not a finite number.
    double getNumber(const std::string& key) const;
    /// The whole part of getNumber().
    int getInt(const std::string& key) const;
    /// Nothing when the value is missing or empty.
    std::optional<std::string> find(const std::string& key) const;

private:
    std::map<std::string, std::string> _overrides;
    std::map<std::string, std::string> _values;
};

} // namespace quorvane

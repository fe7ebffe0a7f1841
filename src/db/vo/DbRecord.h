#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::sql {
class Row;
}

namespace quorvane {

/// What a value object copies itself from: a view of a database row or of an object decoded from the game server's
/// JSON. Reading never fails. A value of another type is converted ("7" gives 7, 3.9 gives 3, 4 gives "4", any text
/// but the empty one is true), and null or a missing key gives 0, false or no text.
class DbRecord {
public:
    DbRecord(const engine::sql::Row& row) : _source(&row) {}
    DbRecord(const nlohmann::json& object) : _source(&object) {}

    /// Drops the fraction and wraps to 32 bits.
    void read(std::string_view key, int& field) const;
    /// Not-a-number for a missing key and for a text that spells no number.
    void read(std::string_view key, double& field) const;
    void read(std::string_view key, bool& field) const;
    void read(std::string_view key, std::optional<std::string>& field) const;

private:
    std::variant<const engine::sql::Row*, const nlohmann::json*> _source;
};

} // namespace quorvane

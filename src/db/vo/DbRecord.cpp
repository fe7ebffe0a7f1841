/*
 * Turns one named value of a database row or a JSON object into the type of the field that
 * receives it. A cellOf() overload first reduces either source to a Cell, and the read() overloads
 * then convert that Cell, so both sources follow the same rules. Text in a Cell is a view into the
 * source, which must therefore stay alive and unchanged during the read.
 */
#include "db/vo/DbRecord.h"

#include "engine/sql/Row.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quorvane {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Kept apart from Null because the two differ as numbers: a missing key gives not-a-number, null
// gives 0.
struct Missing {};
struct Null {};
using Cell = std::variant<Missing, Null, bool, std::int64_t, double, std::string_view>;

Cell cellOf(const engine::sql::Row& row, std::string_view key) {
    const engine::sql::Value* value = row.find(key);
    if (!value)
        return Missing{};
    if (const auto* integer = std::get_if<std::int64_t>(&value->storage()))
        return *integer;
    if (const auto* real = std::get_if<double>(&value->storage()))
        return *real;
    if (const auto* text = std::get_if<std::string>(&value->storage()))
        return std::string_view(*text);
    return Null{};
}

Cell cellOf(const nlohmann::json& object, std::string_view key) {
    const auto value = object.find(key);
    // A nested array or object counts as missing, not as null.
    if (value == object.end() || value->is_structured())
        return Missing{};
    if (value->is_boolean())
        return value->get<bool>();
    // Must come before is_number(), which holds for integers too and would send large ones through
    // a double.
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    if (value->is_number())
        return value->get<double>();
    if (value->is_string())
        return std::string_view(value->get_ref<const std::string&>());
    return Null{};
}

Cell cellOf(const std::variant<const engine::sql::Row*, const nlohmann::json*>& source, std::string_view key) {
    return std::visit([key](const auto* record) { return cellOf(*record, key); }, source);
}

// Blank text is 0, " +7 " gives 7 and "7x" gives not-a-number, since the whole text must be used
// up. from_chars accepts no leading plus, so one is removed first, but "+-7" keeps its plus and
// fails.
double spelledNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    // from_chars also reads "inf" and "nan"; the finite test turns both into not-a-number.
    return whole && std::isfinite(number) ? number : NOT_A_NUMBER;
}

double numberOf(const Cell& cell) {
    if (const auto* flag = std::get_if<bool>(&cell))
        return *flag ? 1 : 0;
    if (const auto* integer = std::get_if<std::int64_t>(&cell))
        return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&cell))
        return *real;
    if (const auto* text = std::get_if<std::string_view>(&cell))
        return spelledNumber(*text);
    return std::holds_alternative<Null>(cell) ? 0 : NOT_A_NUMBER;
}

} // namespace

void DbRecord::read(std::string_view key, int& field) const {
    const Cell cell = cellOf(_source, key);
    if (const auto* integer = std::get_if<std::int64_t>(&cell)) {
        // Keeps the low 32 bits: 4294967301 gives 5.
        field = static_cast<int>(*integer);
        return;
    }
    const double number = numberOf(cell);
    // fmod brings the value into a range that the integer cast can hold and keeps its sign:
    // 4294967299.5 becomes 3.5, then 3. Not-a-number and infinity give 0.
    field = std::isfinite(number) ? static_cast<int>(static_cast<std::int64_t>(std::fmod(number, 0x1p32))) : 0;
}

void DbRecord::read(std::string_view key, double& field) const {
    field = numberOf(cellOf(_source, key));
}

void DbRecord::read(std::string_view key, bool& field) const {
    const Cell cell = cellOf(_source, key);
    // Text is settled before the numeric rule, so "0" is true although its number is 0.
    if (const auto* text = std::get_if<std::string_view>(&cell)) {
        field = !text->empty();
        return;
    }
    const double number = numberOf(cell);
    // Not-a-number is unequal to 0, so without the second test a missing key would read as true.
    field = number != 0 && !std::isnan(number);
}

void DbRecord::read(std::string_view key, std::optional<std::string>& field) const {
    const Cell cell = cellOf(_source, key);
    if (const auto* text = std::get_if<std::string_view>(&cell))
        field = *text;
    else if (const auto* flag = std::get_if<bool>(&cell))
        field = *flag ? "true" : "false";
    else if (const auto* integer = std::get_if<std::int64_t>(&cell))
        field = std::to_string(*integer);
    else if (const auto* real = std::get_if<double>(&cell))
        field = fmt::format("{}", *real);
    else
        field.reset();
}

} // namespace quorvane

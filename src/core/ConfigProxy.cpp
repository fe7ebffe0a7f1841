/*
 * Answers each lookup through find(), which picks a layer and treats empty text as absent.
 * getConfig() turns absence into an exception, and getNumber() and getInt() parse its text anew at
 * each call.
 */
#include "core/ConfigProxy.h"

#include "core/Assets.h"
#include "core/Game.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace quorvane {

void ConfigProxy::init(const Assets& assets) {
    _values.clear();
    // The edition's file comes second, so its values overwrite those of the same name from the
    // common file.
    for (const std::string& file : {std::string("config"), std::string("config_") + Game::LANG->shorthand})
        for (const pugi::xml_node param : assets.manager.xml(file).child("config").children("param"))
            _values[param.attribute("name").value()] = param.attribute("value").value();
}

std::string ConfigProxy::getConfig(const std::string& key) const {
    if (auto value = find(key))
        return *value;
    throw std::runtime_error("Config not available: " + key);
}

double ConfigProxy::getNumber(const std::string& key) const {
    const std::string text = getConfig(key);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use: "12px" yields 12 but leaves end short
    // of the text, so it is refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        throw std::runtime_error("Config is not a number: " + key);
    return number;
}

int ConfigProxy::getInt(const std::string& key) const {
    constexpr double LIMIT = std::numeric_limits<int>::max();
    // Clamped before the cast, which is undefined outside the range of int: 3e9 becomes
    // 2147483647, and -2.7 becomes -2.
    return static_cast<int>(std::clamp(getNumber(key), -LIMIT, LIMIT));
}

std::optional<std::string> ConfigProxy::find(const std::string& key) const {
    // An override with empty text still selects _overrides, so it hides the file's value and the
    // key counts as missing.
    const auto& source = _overrides.contains(key) ? _overrides : _values;
    const auto found = source.find(key);
    if (found == source.end() || found->second.empty())
        return std::nullopt;
    return found->second;
}

} // namespace quorvane

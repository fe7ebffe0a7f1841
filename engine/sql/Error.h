#pragma once

#include <stdexcept>
#include <string_view>

namespace engine::sql {

/// A database that could not be opened or a statement that failed. The message never holds a key or a bound value.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// Whether the file's content is at fault, as opposed to a lock, its access rights or a full disk.
    bool isDamage() const {
        const std::string_view message = what();
        return message.find("malformed") != message.npos || message.find("not a database") != message.npos;
    }
};

} // namespace engine::sql

#pragma once

#include <stdexcept>

namespace engine::sql {

/// A database that could not be opened or a statement that failed. The message never holds a key or a bound value.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine::sql

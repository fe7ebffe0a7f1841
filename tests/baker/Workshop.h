/*
 * Gives each baker test a new temporary folder, a way to write sources into it and a matcher for
 * the errors that baking throws.
 */
#pragma once

#include "engine/runtime/Files.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/Files.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace baker {

/// A test with a temporary folder for the sources that it bakes.
class Workshop : public testing::Test {
protected:
    Workshop() {
        std::string pattern = std::filesystem::temp_directory_path() / "baker-XXXXXX";
        // mkdtemp overwrites the X's in place, so it needs a writable string and not a literal.
        folder = mkdtemp(pattern.data());
    }

    ~Workshop() override { std::filesystem::remove_all(folder); }

    Path write(const Path& name, std::string_view content) const {
        engine::writeFileAtomically(folder / name, content);
        return folder / name;
    }

    Path folder;
};

// The message need only be a part of the error's text. The matcher calls what it is given, so
// tests pass a lambda.
inline auto failsWith(const std::string& message) {
    return testing::ThrowsMessage<BakeError>(testing::HasSubstr(message));
}

} // namespace baker

#pragma once

#include <stop_token>

namespace engine::http {

/// While one lives, libcurl is not opened. Opening it holds the dynamic loader's lock for some milliseconds, and a
/// graphics driver needs that lock while it compiles the shaders of the first frame.
class OpeningDelay {
public:
    OpeningDelay();
    ~OpeningDelay() { end(); }
    OpeningDelay(const OpeningDelay&) = delete;
    OpeningDelay& operator=(const OpeningDelay&) = delete;

    /// Lets the library be opened, unless another delay still lives.
    void end();

    /// Returns once no delay lives.
    static void waitForAll();
    /// Returns true once no delay lives, or false as soon as a stop is requested.
    static bool waitForAll(const std::stop_token& stop);

private:
    bool _ended = false;
};

} // namespace engine::http

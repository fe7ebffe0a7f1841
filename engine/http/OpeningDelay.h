#pragma once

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

private:
    bool _ended = false;
};

} // namespace engine::http

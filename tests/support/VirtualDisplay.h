#pragma once

#include "tests/support/ChildProcess.h"

#include <csignal>
#include <stdexcept>

namespace support {

/// An X server that shows nothing, for tests of the real window.
class VirtualDisplay {
public:
    VirtualDisplay() : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-noreset", "-nolisten", "tcp"}) {
        const auto number = _server.readLine();
        if (!number)
            throw std::runtime_error("Xvfb did not start: " + _server.errorOutput());
        _name = ":" + *number;
    }
    ~VirtualDisplay() {
        _server.signal(SIGTERM);
        _server.finish();
    }

    /// The value for DISPLAY.
    const std::string& name() const { return _name; }
    /// For a ChildProcess that is to use this display and no other.
    std::vector<std::string> environment() const { return {"DISPLAY=" + _name, "SDL_VIDEODRIVER=x11"}; }

private:
    ChildProcess _server;
    std::string _name;
};

} // namespace support

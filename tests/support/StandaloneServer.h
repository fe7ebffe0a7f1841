#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <memory>

namespace support {

/// A quorvane-server process on a free port with a data folder of its own, for players who are to meet.
class StandaloneServer {
public:
    StandaloneServer() { start(); }
    ~StandaloneServer();

    /// After a stop(), on the same port and with the same data.
    void start();
    void stop();

    const std::string& url() const { return _url; }
    const std::filesystem::path& dataDir() const { return _dataDir.path(); }

private:
    TemporaryFolder _dataDir;
    std::string _url = "http://127.0.0.1:0";
    std::unique_ptr<ChildProcess> _process;
};

} // namespace support

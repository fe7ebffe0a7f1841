/*
 * Runs the server as a child process and takes its address from the first line it prints, so every
 * later start can ask for that same address.
 */
#include "tests/support/StandaloneServer.h"

#include <gtest/gtest.h>

#include <csignal>

namespace support {
namespace {

constexpr std::string_view SCHEME = "http://";

} // namespace

StandaloneServer::~StandaloneServer() {
    if (_process)
        stop();
}

void StandaloneServer::start() {
    _process = std::make_unique<ChildProcess>(std::vector<std::string>{
        builtProgram("quorvane-server"), "--listen", _url.substr(SCHEME.size()), "--data-dir", dataDir()});
    const std::string greeting = _process->readLine().value_or("");
    const std::size_t address = greeting.find(SCHEME);
    if (address == std::string::npos)
        throw std::runtime_error("The server did not start: " + _process->errorOutput());
    // Replaces port 0 with the port the server announced; the next start() passes it to --listen.
    _url = greeting.substr(address, greeting.find(' ', address) - address);
}

void StandaloneServer::stop() {
    _process->signal(SIGTERM);
    EXPECT_EQ(_process->finish(), 0) << _process->errorOutput();
    _process.reset();
}

} // namespace support

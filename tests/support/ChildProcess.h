#pragma once

#include <optional>
#include <string>
#include <vector>

namespace support {

/// The path of one of the programs that are built with the tests.
std::string builtProgram(const std::string& name);
/// The same for the build of one edition: only the configured edition's name has no suffix.
std::string builtProgram(const std::string& name, const std::string& edition);

/// A program that a test runs and talks to line by line. It never outlives the test.
class ChildProcess {
public:
    /// The program is searched on the PATH. An entry of `environment` is NAME=VALUE to set, or NAME to unset.
    explicit ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void writeLine(const std::string& line) const;
    /// Nothing once the program has closed its output.
    std::optional<std::string> readLine();
    /// All that it has written to standard error so far.
    std::string errorOutput() const;

    int id() const { return _id; }
    void signal(int number) const;
    /// Closes its input and waits for its end. Answers the exit status, or 128 plus the signal that killed it.
    int finish();

private:
    int _id = -1;
    int _input = -1;
    int _output = -1;
    int _errors = -1;
    std::string _unread;
    std::optional<int> _status;
};

} // namespace support

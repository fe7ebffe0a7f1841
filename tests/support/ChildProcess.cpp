/*
 * Runs a program with pipes on its input and output and an in-memory file for its errors. Lines go
 * straight into one pipe, while what comes out of the other gathers in _unread until a whole line
 * is there. The exit status is stored once the process has been waited for, and from then on
 * neither signal() nor finish() touches the process id again.
 */
#include "tests/support/ChildProcess.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

constexpr int CANNOT_START_STATUS = 127;

[[noreturn]] void become(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    // The kernel kills the child when the thread that forked it ends, even if no destructor runs.
    // The setting survives the exec.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const std::string& entry : environment) {
        if (const std::size_t equals = entry.find('='); equals == std::string::npos)
            unsetenv(entry.c_str());
        else
            setenv(entry.substr(0, equals).c_str(), entry.c_str() + equals + 1, 1);
    }
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    // Unlike exit(), this does not run the exit handlers or flush the buffers that the fork copied
    // from the test.
    _exit(CANNOT_START_STATUS);
}

} // namespace

std::string builtProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::string builtProgram(const std::string& name, const std::string& edition) {
    return builtProgram(edition == QUORVANE_EDITION ? name : name + "-" + edition);
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment)
    : _errors(memfd_create("errors", MFD_CLOEXEC)) {
    // Writing to a program that has ended would otherwise kill the test process itself.
    std::signal(SIGPIPE, SIG_IGN);
    std::array<int, 2> input{};
    std::array<int, 2> output{};
    if (_errors < 0 || pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0 ||
        (_id = fork()) < 0)
        throw std::runtime_error("Cannot start " + command.front());
    if (_id == 0) {
        // The copies made by dup2 do not inherit close-on-exec, so the three standard streams stay
        // open in the new program while the original descriptors close.
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(_errors, STDERR_FILENO);
        become(command, environment);
    }
    close(input[0]);
    // While the parent held this end too, readLine() would never see the end of the output.
    close(output[1]);
    _input = input[1];
    _output = output[0];
}

ChildProcess::~ChildProcess() {
    // Killing comes first, since finish() would wait without limit for a program that ignores the
    // end of its input.
    signal(SIGKILL);
    finish();
    close(_output);
    close(_errors);
}

void ChildProcess::writeLine(const std::string& line) const {
    dprintf(_input, "%s\n", line.c_str());
}

std::optional<std::string> ChildProcess::readLine() {
    std::array<char, 65536> buffer;
    while (_unread.find('\n') == std::string::npos) {
        const ssize_t count = read(_output, buffer.data(), buffer.size());
        if (count <= 0)
            return std::nullopt;
        _unread.append(buffer.data(), count);
    }
    std::string line = _unread.substr(0, _unread.find('\n'));
    // The extra 1 removes the newline. Whatever follows it stays for the next call.
    _unread.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::errorOutput() const {
    std::string text;
    std::array<char, 4096> buffer;
    // The child writes through the same open file, so pread is used: it reads from a given
    // position and leaves the shared offset, where the child goes on writing, alone.
    for (ssize_t count = 0;
         (count = pread(_errors, buffer.data(), buffer.size(), static_cast<off_t>(text.size()))) > 0;)
        text.append(buffer.data(), count);
    return text;
}

void ChildProcess::signal(int number) const {
    if (!_status)
        kill(_id, number);
}

int ChildProcess::finish() {
    if (!_status) {
        close(_input);
        _input = -1;
        int status = 0;
        waitpid(_id, &status, 0);
        // A program killed by SIGKILL, which is 9, gives 137.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *_status;
}

} // namespace support

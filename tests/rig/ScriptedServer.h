#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

/// A game server that answers as a test tells it to, and remembers what it was asked. Any other path gets "{}".
class ScriptedServer {
public:
    /// In place of a status: the request is never answered.
    static constexpr int HANG = 0;

    ScriptedServer();
    ~ScriptedServer();

    /// "http://host:port".
    std::string url() const;
    void answer(const std::string& path, int status, std::string body = "{}");
    /// For every path that has no answer of its own.
    void answerAll(int status, std::string body);
    /// Those whose target begins with the prefix, each as method, target as it was sent, and body.
    std::vector<std::string> requests(const std::string& prefix) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace quorvane

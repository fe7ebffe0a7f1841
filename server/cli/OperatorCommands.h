#pragma once

#include "server/data/Moderation.h"

#include <filesystem>
#include <functional>
#include <string>

namespace CLI {
class App;
}

namespace server {

/// The subcommands with which the operator decides on contributions. They work on the database itself, so it does not
/// matter whether a server, embedded or alone, is running on it.
class OperatorCommands {
public:
    explicit OperatorCommands(CLI::App& app);

    bool chosen() const { return static_cast<bool>(_command); }

    /// Gives the text to print. `dataDir` is a server's folder, or a player's with the embedded server's inside it.
    std::string run(const std::filesystem::path& dataDir) const;

private:
    using Command = std::function<std::string(Moderation&)>;

    CLI::App& add(const char* name, const char* description, Command command);
    void addDecisions();
    void addRejection(const char* name, Contribution kind);
    void addSwitches();

    CLI::App& _app;
    Command _command;
    int _id = 0;
    Moderation::Placement _placement;
    std::string _reason;
    std::string _playerId;
};

} // namespace server

/*
 * Registers a CLI11 subcommand for each thing the operator can do and runs the chosen one. Parsing
 * fills shared fields such as _id and _reason and puts the subcommand's command into _command; the
 * database is first opened in run(). So the order is construct, parse, run. The commands hold this
 * and the options write into members, so the object must stay in place until then.
 */
#include "server/cli/OperatorCommands.h"

#include "server/Options.h"
#include "server/cli/Listings.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace server {

namespace {

namespace fs = std::filesystem;

fs::path locateData(const fs::path& dataDir) {
    // The folder itself is tried first, so a database there wins over an embedded one below it.
    for (const fs::path& folder : {dataDir, dataDir / EMBEDDED_DATA_FOLDER}) {
        if (fs::exists(folder / Storage::FILE_NAME))
            return folder;
    }
    throw std::runtime_error(fmt::format("no server has kept its data in {}", dataDir.string()));
}

} // namespace

OperatorCommands::OperatorCommands(CLI::App& app) : _app(app) {
    add("submissions", "List the waiting submissions with their votes",
        [](Moderation& moderation) { return listSubmissions(moderation.waitingSubmissions()); });
    add("flags", "List the waiting flags", [](Moderation& moderation) { return listFlags(moderation.waitingFlags()); });
    addDecisions();
    addSwitches();
}

std::string OperatorCommands::run(const fs::path& dataDir) const {
    Storage storage(locateData(dataDir));
    Moderation moderation(storage);
    std::string report;
    // acceptSubmission marks the submission before it checks pack and level, so the transaction
    // has to span the whole command. If transact throws, no report is returned.
    storage.transact([&] { report = _command(moderation); });
    return report;
}

CLI::App& OperatorCommands::add(const char* name, const char* description, Command command) {
    // The callback runs during the parse, when main has not yet settled the data folder, so it
    // stores the command instead of calling it. With fallthrough an option of the main program,
    // such as --data-dir, may also follow the subcommand's name.
    return *_app.add_subcommand(name, description)->fallthrough()->callback([this, command = std::move(command)] {
        _command = command;
    });
}

void OperatorCommands::addDecisions() {
    CLI::App& accept = add("accept-submission", "Put a submitted question into a pack", [this](Moderation& moderation) {
        const int questionId = moderation.acceptSubmission(_id, _placement);
        return fmt::format("Submission {} is now question {} of pack {}.", _id, questionId, _placement.packId);
    });
    accept.add_option("id", _id, "The submission's number")->required();
    accept.add_option("--pack", _placement.packId, "Id of the pack")->required();
    // The parser takes any integer here; the range is checked in acceptSubmission.
    accept.add_option("--level", _placement.level, "From 1, the easiest, to 6")->required();
    accept.add_option("--text", _placement.text, "A better wording of the question");
    addRejection("reject-submission", Contribution::Submission);

    CLI::App& acceptFlag = add("accept-flag", "Agree with a flag", [this](Moderation& moderation) {
        moderation.acceptFlag(_id);
        return fmt::format("Flag {} is accepted.", _id);
    });
    acceptFlag.add_option("id", _id, "The flag's number")->required();
    addRejection("reject-flag", Contribution::Flag);
}

void OperatorCommands::addRejection(const char* name, Contribution kind) {
    // The kind picks the table and also opens the report, as in "Flag 7 is rejected."
    CLI::App& reject = add(name, "Turn it down with a reason", [this, kind](Moderation& moderation) {
        moderation.reject(kind, _id, _reason);
        return fmt::format("{} {} is rejected.", tableOf(kind), _id);
    });
    reject.add_option("id", _id, "Its number in the list")->required();
    reject.add_option("--reason", _reason, "What the player is told")->required();
}

void OperatorCommands::addSwitches() {
    // bind_front fixes the first argument and leaves a callable that takes the Moderation alone,
    // as Command needs. Both subcommands can share _playerId because main admits one subcommand
    // per run.
    const auto setBanned = [this](bool banned, Moderation& moderation) {
        moderation.setBanned(_playerId, banned);
        return fmt::format("Player {} is {}.", _playerId, banned ? "banned" : "no longer banned");
    };
    add("ban", "Keep a player from contributing", std::bind_front(setBanned, true))
        .add_option("player", _playerId, "The player's id")
        ->required();
    add("unban", "Lift a ban", std::bind_front(setBanned, false))
        .add_option("player", _playerId, "The player's id")
        ->required();

    const auto setOpen = [](bool open, Moderation& moderation) {
        moderation.setSubmissionsOpen(open);
        return fmt::format("Submissions are {}.", open ? "open" : "closed");
    };
    add("open-submissions", "Take new questions again", std::bind_front(setOpen, true));
    add("close-submissions", "Take no new questions", std::bind_front(setOpen, false));
}

} // namespace server

/*
 * Keeps the contacts in a sorted map and mirrors it in a file with one "id:name" line for each.
 * The constructor reads the file, and saveContact rewrites the whole of it when something has
 * changed.
 */
#include "mobile/ContactList.h"

#include "core/Game.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <sstream>

namespace quorvane {
namespace {

std::filesystem::path contactsFile() {
    return engine::runtime().directories().documents / "quorvane_contacts";
}

} // namespace

ContactList::ContactList() {
    std::istringstream lines(engine::readFile(contactsFile()).value_or(""));
    // The first colon divides a line, so "42:Ann: B" gives the id "42" and the name "Ann: B". This
    // is why saveContact refuses a colon in an id but not in a name. Lines without one are
    // skipped.
    for (std::string line; std::getline(lines, line);)
        if (const auto colon = line.find(':'); colon != std::string::npos)
            _contacts[line.substr(0, colon)] = line.substr(colon + 1);
}

ContactList& ContactList::getInstance() {
    return Game::getInstance().contactList();
}

void ContactList::saveContact(const std::string& playerId, std::string name) {
    // Both come from the opponent, who must not be able to write lines of their own into the file.
    if (playerId.empty() || name.empty() || playerId.find_first_of(":\r\n") != std::string::npos)
        return;
    std::ranges::replace(name, '\n', ' ');
    std::ranges::replace(name, '\r', ' ');

    // The exchange stores the new name and returns the old, which is empty for a new id, so a new
    // contact is always written.
    if (std::exchange(_contacts[playerId], name) != name)
        write();
}

// False when there are no contacts; with an empty argument, true as soon as there is one.
bool ContactList::hasUnchallanged(const std::vector<std::string>& playerIds) const {
    return std::ranges::any_of(
        _contacts, [&](const auto& contact) { return std::ranges::find(playerIds, contact.first) == playerIds.end(); });
}

void ContactList::write() const {
    std::string lines;
    for (const auto& [playerId, name] : _contacts)
        lines.append(playerId).append(":").append(name).append("\n");
    try {
        engine::writeFileAtomically(contactsFile(), lines);
    } catch (const std::exception& error) {
        // The map keeps the change, so the next successful write includes it.
        engine::log(error.what());
    }
}

} // namespace quorvane

#pragma once

#include <map>
#include <string>
#include <vector>

namespace quorvane {

/// The opponents of long challenges, remembered in a text file among the player's documents so that they can be
/// challenged again without typing their id. File errors never reach the player.
class ContactList {
public:
    /// Names by player id.
    using Contacts = std::map<std::string, std::string>;

    /// Reads the file.
    ContactList();

    /// The running game's list, made at its first use.
    static ContactList& getInstance();

    /// Adds or renames a contact. Line breaks in the name become spaces.
    void saveContact(const std::string& playerId, std::string name);
    const Contacts& getContacts() const { return _contacts; }
    /// Whether any contact is not among those players.
    bool hasUnchallanged(const std::vector<std::string>& playerIds) const;

private:
    void write() const;

    Contacts _contacts;
};

} // namespace quorvane

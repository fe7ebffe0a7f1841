#pragma once

#include "server/data/Storage.h"

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Picks a random opponent among the players who are current on some installation.
///
/// An asker who proves who they are never draws a player of their own installation, and draws one of their opponents
/// only when nobody else is left; the opponents are sorted out of a random sample of 50 candidates, so this holds for
/// an asker with fewer opponents than that. A call without a proof does not say who asks, and on a small server the asker would
/// often draw themselves. So that draw passes over the most likely asker: whoever last did what a searching player
/// does or, failing that, the last player drawn, which makes a second try differ from the first.
class OpponentDraw {
public:
    explicit OpponentDraw(Storage& storage) : _storage(storage) {}

    void noteSearcher(const std::string& playerId) { _passedOver = playerId; }

    /// For a call without a proof. Nobody while there are fewer than two players.
    std::optional<std::string> draw(std::string_view edition);
    /// For the player `askerId`, who asks from the installation of `sessionHash`. Nobody when every player is one of
    /// that installation's.
    std::optional<std::string> drawFor(std::string_view edition, const std::string& sessionHash,
                                       const std::string& askerId);

private:
    Storage& _storage;
    std::string _passedOver;
};

} // namespace server

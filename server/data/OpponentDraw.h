#pragma once

#include "server/data/Storage.h"

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Picks a random opponent among the players who are current on some installation.
///
/// The call does not say who asks, and on a small server the asker would often draw themselves. So the draw passes
/// over the most likely asker: whoever last did what a searching player does or, failing that, the last player drawn,
/// which makes a second try differ from the first.
class OpponentDraw {
public:
    explicit OpponentDraw(Storage& storage) : _storage(storage) {}

    void noteSearcher(const std::string& playerId) { _passedOver = playerId; }

    /// Nobody while there are fewer than two players.
    std::optional<std::string> draw(std::string_view edition);

private:
    Storage& _storage;
    std::string _passedOver;
};

} // namespace server

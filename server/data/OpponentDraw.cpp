#include "server/data/OpponentDraw.h"

namespace server {

std::optional<std::string> OpponentDraw::draw(std::string_view edition) {
    const auto candidates = _storage->all("SELECT id FROM Player WHERE edition = ?"
                                          " AND id IN (SELECT currentPlayerId FROM Session)"
                                          " ORDER BY id = ?, random() LIMIT 2",
                                          {edition, _passedOver});
    if (candidates.size() < 2)
        return std::nullopt;
    _passedOver = candidates.front()["id"].asText();
    return _passedOver;
}

std::optional<std::string> OpponentDraw::drawFor(std::string_view edition, const std::string& sessionHash,
                                                 const std::string& askerId) {
    // An opponent is one with a challenge that has not been destroyed, as for who may notify whom; each candidate
    // costs two lookups of the pair.
    const auto drawn = _storage->first(
        "SELECT id FROM Player WHERE edition = ?1 AND id IN (SELECT currentPlayerId FROM Session)"
        " AND id NOT IN (SELECT playerId FROM Access WHERE sessionHash = ?2)"
        " ORDER BY EXISTS (SELECT 1 FROM Challenge WHERE fields IS NOT NULL AND"
        " ((creatorId = ?3 AND opponentId = Player.id) OR (creatorId = Player.id AND opponentId = ?3))),"
        " random() LIMIT 1",
        {edition, sessionHash, askerId});
    if (!drawn)
        return std::nullopt;
    return (*drawn)["id"].asText();
}

} // namespace server

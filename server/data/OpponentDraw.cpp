#include "server/data/OpponentDraw.h"

namespace server {

namespace {

/// Far more than the challenges that the game lets a player have.
constexpr int SAMPLE_SIZE = 50;

} // namespace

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
    // An opponent is one with a challenge that has not been destroyed, as for who may notify whom. Looking that up
    // for a sample rather than for every candidate keeps the draw as cheap as one without a proof.
    const auto drawn = _storage->first(
        "SELECT id FROM (SELECT id FROM Player WHERE edition = ?1 AND id IN (SELECT currentPlayerId FROM Session)"
        " AND id NOT IN (SELECT playerId FROM Access WHERE sessionHash = ?2) ORDER BY random() LIMIT ?4) AS drawn"
        " ORDER BY EXISTS (SELECT 1 FROM Challenge WHERE fields IS NOT NULL AND"
        " ((creatorId = ?3 AND opponentId = drawn.id) OR (creatorId = drawn.id AND opponentId = ?3))),"
        " random() LIMIT 1",
        {edition, sessionHash, askerId, SAMPLE_SIZE});
    if (!drawn)
        return std::nullopt;
    return (*drawn)["id"].asText();
}

} // namespace server

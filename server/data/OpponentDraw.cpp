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

} // namespace server

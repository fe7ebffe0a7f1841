#pragma once

#include "db/vo/PackVO.h"

#include <algorithm>
#include <span>
#include <vector>

namespace quorvane {

/// What a pack keeps when the game server sends it anew.
inline void copyLocalFields(const PackVO& from, PackVO& to) {
    to.useCount = from.useCount;
    to.selected = from.selected;
    to.updateAt = from.updateAt;
}

/// The game server's packs, each with the local fields of the stored pack of its id.
inline std::vector<PackVO> mergePacks(const std::vector<PackVO>& stored, std::vector<PackVO> fromServer) {
    for (const PackVO& pack : stored)
        if (const auto same = std::ranges::find(fromServer, pack.id, &PackVO::id);
            pack.id > 0 && same != fromServer.end())
            copyLocalFields(pack, *same);
    return fromServer;
}

/// The flagged or submitted rows with the game server's verdicts, followed by the rows that only the server knows,
/// under new local ids. A row that was never sent has no server id yet, and so matches nothing.
template <class Reviewed>
std::vector<Reviewed> mergeReviews(std::vector<Reviewed> rows, const std::vector<Reviewed>& fromServer) {
    const std::size_t localCount = rows.size();
    int highestId = 0;
    for (const Reviewed& row : rows)
        highestId = std::max(highestId, row.id);

    for (const Reviewed& serverRow : fromServer) {
        bool matched = false;
        for (Reviewed& row : std::span(rows).first(localCount)) {
            if (row.serverId == 0 || row.serverId != serverRow.serverId)
                continue;
            row.state = serverRow.state;
            row.rejectReason = serverRow.rejectReason;
            matched = true;
        }
        if (!matched)
            rows.emplace_back(serverRow).id = ++highestId;
    }
    return rows;
}

} // namespace quorvane

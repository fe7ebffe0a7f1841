/*
 * Keeps the challenge records in memory and carries them between runs as one tagged JSON list in a
 * named store. The constructor fills the list, addCache() merges what the backend returned, and
 * save() writes the list back. Merging changes memory only, so callers save afterwards.
 */
#include "multiplayer/ChallengeCache.h"

#include "core/Game.h"
#include "engine/runtime/NamedStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using nlohmann::json;

namespace quorvane {
namespace {

constexpr const char* STORE_NAME = "ChCache";
constexpr const char* LIST_KEY = "jey";
constexpr const char* TAG_KEY = "type";
constexpr const char* TYPE_TAG = "cz.tenvo.quorvane.flx";

/// A refresh brings the turn that the device has already seen, and perhaps compared, back unchanged. The count of
/// sets tells turns apart, and the holder too once the count has stopped at its largest value.
bool isSameTurn(const Challenge& cached, const Challenge& record) {
    // An empty owner on either side is no evidence of another turn. With equal counts, "a" and "b"
    // differ, but "a" and "" are the same turn.
    const bool otherHolder = !cached.ownerId.empty() && !record.ownerId.empty() && cached.ownerId != record.ownerId;
    return cached.numRounds == record.numRounds && !otherHolder;
}

} // namespace

ChallengeCache::ChallengeCache() {
    // A missing list reads as JSON null, over which the loop runs zero times. Entries that are no
    // object are sorted out before value() is called, since it throws on them.
    for (const json& stored : engine::NamedStore(STORE_NAME).read().value(LIST_KEY, json()))
        if (stored.is_object() && stored.value(TAG_KEY, json()) == TYPE_TAG)
            _challenges.emplace_back(std::make_shared<Challenge>())->setFromJson(stored);
}

ChallengeCache& ChallengeCache::getInstance() {
    return Game::getInstance().challengeCache();
}

ChallengePtr ChallengeCache::getChallenge(const std::optional<std::string>& id) const {
    const auto found = std::ranges::find(_challenges, id, &Challenge::id);
    return found == _challenges.end() ? nullptr : *found;
}

void ChallengeCache::addCache(const std::vector<ChallengePtr>& records) {
    for (const ChallengePtr& record : records) {
        if (!record)
            continue;
        // For the same turn the cached object stays, and a `deleted` mark once set is not cleared.
        // For another turn the pointer is replaced, so whoever still holds the old object no
        // longer sees what the cache has.
        const auto cached = std::ranges::find(_challenges, record->id, &Challenge::id);
        if (cached == _challenges.end())
            _challenges.push_back(record);
        else if (isSameTurn(**cached, *record))
            (*cached)->deleted |= record->deleted;
        else
            *cached = record;
    }
}

void ChallengeCache::save() const {
    json list = json::array();
    for (const ChallengePtr& record : _challenges)
        list.emplace_back(record->toJson())[TAG_KEY] = TYPE_TAG;
    engine::NamedStore(STORE_NAME).write({{LIST_KEY, list}});
}

} // namespace quorvane

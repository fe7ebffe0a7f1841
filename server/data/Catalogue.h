#pragma once

#include "server/data/Storage.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace server {

inline constexpr int LOWEST_LEVEL = 1;
inline constexpr int HIGHEST_LEVEL = 6;

/// Accepted submissions take the ids above this one; the catalogue files keep below it.
inline constexpr int COMMUNITY_ID_BASE = 1'000'000'000;

struct Question {
    int id = 0;
    std::string text = {};
    /// The correct one first.
    std::array<std::string, 4> answers = {};
    int difficultyLevel = LOWEST_LEVEL;
    std::string additionalInfo = {};
    int pack1Id = 0;
    /// 0 for none.
    int pack2Id = 0;
    std::string createdById = {};

    static Question fromRow(const Row& row);
    bool operator==(const Question&) const = default;
};

/// The questions of every edition, and the history that lets an update ask for only what has changed.
///
/// An update's `since` comes from the device's clock, which may be ahead of ours. So a change that nobody has fetched
/// yet is reported whatever `since` says.
class Catalogue {
public:
    struct Delta {
        engine::sql::Rows added;
        engine::sql::Rows changed;
        std::vector<int> deletedIds;
    };

    enum class Origin {
        /// The edition's first import, which a device with a later `since` has already.
        Initial,
        Change,
    };

    explicit Catalogue(Storage& storage) : _storage(storage) {}

    /// Adds or replaces the question; an identical one changes nothing.
    void put(std::string_view edition, const Question& question, Origin origin = Origin::Change);
    void remove(std::string_view edition, int questionId);

    Delta fetchDelta(std::string_view edition, std::int64_t packId, std::int64_t since);

    /// Also finds a deleted question.
    std::optional<Row> find(std::string_view edition, int questionId);

private:
    void markChanged(std::string_view edition, int questionId);

    Storage& _storage;
};

} // namespace server

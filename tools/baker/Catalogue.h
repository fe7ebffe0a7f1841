#pragma once

#include "tools/baker/Pack.h"

namespace baker {

/// The time of an edition's questions, from a file of comments and one line "time: 2026-12-26" or
/// "time: 2026-12-26 15:00", in UTC. Unix seconds.
std::int64_t readCatalogueTime(const Path& file);

/// All question packs of one edition, checked against each other: no pack id, question id or question occurs twice.
class Catalogue {
public:
    /// `time` is when the questions were last changed, in Unix seconds.
    Catalogue(const std::vector<Path>& packFiles, std::int64_t time);

    /// The shipped database gives it to the starting pack as its update time, and the companion server dates the
    /// questions of its first import just before it, so that a new player's first update brings none of them again.
    std::int64_t time() const { return _time; }

    /// In ascending id.
    const std::vector<Pack>& packs() const { return _packs; }

    /// The pack's own questions and those that other packs share with it.
    std::vector<Question> questionsOf(int packId) const;

    /// The file from which the companion server answers.
    std::string toJson() const;

private:
    std::vector<Pack> _packs;
    std::int64_t _time;
};

} // namespace baker

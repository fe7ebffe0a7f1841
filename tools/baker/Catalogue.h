#pragma once

#include "tools/baker/Pack.h"

namespace baker {

/// An edition's catalogue.txt: when its questions last changed, as "time: 2026-12-26" or "time: 2026-12-26 15:00" in
/// UTC, and "questions: " with the digest of its pack files as they stood then. Comments start with "#".
struct CatalogueStamp {
    std::int64_t time; ///< Unix seconds.
    std::string questions;
};
CatalogueStamp readCatalogueStamp(const Path& file);

/// Sixteen hexadecimal digits that change with any byte or name of the pack files. Not a secret, only a reminder.
std::string digestOfPacks(const std::vector<Path>& packFiles);

/// Refuses pack files that changed since the stamp was written: a device baked with the old time would otherwise
/// never be sent the change, so whoever edits a question also moves the time forward.
void checkStamp(const CatalogueStamp& stamp, const Path& stampFile, const std::vector<Path>& packFiles);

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

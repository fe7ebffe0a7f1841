#pragma once

#include "tools/baker/Pack.h"

namespace baker {

/// All question packs of one edition, checked against each other: no pack id, question id or question occurs twice.
class Catalogue {
public:
    explicit Catalogue(const std::vector<Path>& packFiles);

    /// In ascending id.
    const std::vector<Pack>& packs() const { return _packs; }

    /// The pack's own questions and those that other packs share with it.
    std::vector<Question> questionsOf(int packId) const;

    /// The file from which the companion server answers.
    std::string toJson() const;

private:
    std::vector<Pack> _packs;
};

} // namespace baker

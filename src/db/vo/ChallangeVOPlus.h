#pragma once

#include "db/vo/ChallangeVO.h"
#include "game/GameProgress.h"

#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

/// A challenge row with list views over the three texts that hold lists. A view is parsed at its first read and kept,
/// so once the row is filled those texts are changed through the setters only.
class ChallangeVOPlus : public ChallangeVO {
public:
    using List = std::optional<std::vector<int>>;

    static ChallangeVOPlus fromDb(const DbRecord& record);

    /// No list when the stored text is absent or empty.
    const List& questionsA() const;
    void setQuestionsA(List questionIds);

    /// No list when the stored text is absent or empty.
    const List& answersA() const;
    void setAnswersA(List answerCodes);

    /// No list when the stored text is absent; the empty text reads as the one part 0.
    const List& opponentAvatarA() const;
    void setOpponentAvatarA(List parts);

    /// The stored turn as a round state. The caller fills in the questions.
    GameProgress getAsGameProgress() const;

private:
    mutable List _questionsA;
    mutable List _answersA;
    mutable List _opponentAvatarA;
};

using ChallangePtr = std::shared_ptr<ChallangeVOPlus>;

} // namespace quorvane

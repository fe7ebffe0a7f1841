#pragma once

#include "db/vo/QuestionFlaggedVO.h"
#include "db/vo/QuestionVO.h"
#include "scene/community/ReviewListScene.h"

namespace quorvane {

/// The questions that the player has flagged as faulty. A flag whose question is not in the store is left out.
class FlaggedQScene final : public ReviewListScene {
public:
    static constexpr const char* NAME = "FlaggedQScene";
    static constexpr int ID = 8;

protected:
    void initScene() override;
    void requestRows() override;
    void readRows() override;

private:
    void lookUpQuestions(const std::vector<QuestionFlaggedPtr>& rows);
    void addFlagsOf(const QuestionPtr& question);
    void endLookup();

    std::vector<QuestionFlaggedPtr> _rows;
    std::vector<Entry> _entries;
    int _lookupsLeft = 0;
};

} // namespace quorvane

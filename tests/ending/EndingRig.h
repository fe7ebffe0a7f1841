#pragma once

#include "db/data/QuestionData.h"
#include "engine/motion/Tween.h"
#include "scene/EndGameScene.h"
#include "tests/rig/GameRig.h"

namespace quorvane {

/// The game on its title menu, from where a test goes straight to the end of a round.
class EndingRig : public GameRig {
protected:
    static constexpr int START_COINS = 100;

    void launch() {
        start();
        enterGame();
    }

    static GameProgress played(std::vector<int> answers) {
        GameProgress progress;
        progress.gamePackage.questions = {QuestionData::questionvo1, QuestionData::questionvo2,
                                          QuestionData::questionvo3, QuestionData::questionvo4,
                                          QuestionData::questionvo5, QuestionData::questionvo6};
        progress.answers = std::move(answers);
        return progress;
    }

    static void showEnd(std::vector<int> answers, std::shared_ptr<ChallangeContext> ctx = nullptr) {
        game().show<EndGameScene>().showEnd(played(std::move(answers)), std::move(ctx));
    }

    void back() { request({{"do", "key"}, {"name", "back"}}); }
    /// `x` is a share of the stage's width.
    void touch(const char* action, double x = 0.5) {
        request({{"do", action}, {"x", x * engine::stage().width()}, {"y", engine::stage().height() / 2}});
    }
};

} // namespace quorvane

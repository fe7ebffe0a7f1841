/*
 * Lays the cards out in a row and moves the whole row rather than the cards, with one tween for
 * each card. The row starts one stage width to the right, which keeps the first card out of sight
 * until its slide.
 */
#include "scene/ending/CardStrip.h"

#include "core/Assets.h"
#include "engine/display/Stage.h"
#include "engine/motion/Timeline.h"
#include "scene/ending/QuestionResultContainer.h"

using namespace engine;

namespace quorvane {
namespace {

using Card = QuestionResultContainer;

constexpr double BOTTOM_MARGIN = 10;
constexpr double SLIDE_SECONDS = 1.5;
constexpr double FADE_SECONDS = 1.5;
constexpr double REMOVAL_SECONDS = 24.8;

} // namespace

void CardStrip::deal(Timeline& timeline, const GamePackage& round, const Bout& bout,
                     const std::vector<int>& opponentAvatar) {
    const double width = Card::containerWidth();
    setPosition(width, stage().stageHeight() - Card::containerHeight() - BOTTOM_MARGIN * Assets::gfxScale);

    for (int index = 0; index < Bout::QUESTIONS; ++index) {
        std::optional<Card::Opponent> opponent;
        if (const auto code = bout.opponentAnswer(index))
            opponent = {*code, opponentAvatar};
        auto& card = add<Card>(index + 1, *round.questions.at(index), bout.playerAnswer(index), std::move(opponent));
        card.setX(index * width);
        card.addToTimeline(timeline, startOf(index));
        // The strip moves by the card's own offset: on a stage 1000 wide, index 2 sits at 2000, so
        // the strip goes to -2000.
        timeline.tweenAt(startOf(index) + SLIDE_DELAY_SECONDS, *this, SLIDE_SECONDS).x(-card.x()).easing(ease::quadOut);
    }
    // The fade runs from 23.1 to 24.6 seconds, and the removal has to come after it.
    timeline.tweenAt(startOf(Bout::QUESTIONS) + SLIDE_DELAY_SECONDS, *this, FADE_SECONDS).alpha(0);
    timeline.callAt(REMOVAL_SECONDS, [this] { dispose(); });
}

} // namespace quorvane

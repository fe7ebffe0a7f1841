/*
 * Walks one hint layer through the steps: each HINT_OVER puts the next step into the same layer,
 * and the one after the last step fades it and calls `done`.
 */
#include "part/help/HintChain.h"

#include "core/Assets.h"
#include "part/help/HelpHint.h"
#include "scene/Scene.h"

namespace quorvane {
namespace {

constexpr double FOCUS_MARGIN = 5;

} // namespace

void showHintChain(Scene& scene, std::vector<HintStep> steps, std::function<void()> done) {
    HelpHint& hint = HelpHint::showHint(scene, Game::text(steps.at(0).textKey), steps.at(0).focus);
    // `next` starts at 1 since step 0 is already up; two steps therefore take two HINT_OVERs.
    hint.on(HelpHint::HINT_OVER, scene, [&hint, steps = std::move(steps), done = std::move(done), next = 1U]() mutable {
        if (next == steps.size()) {
            hint.setTouchable(false);
            HelpHint::disappearCurrent();
            done();
            return;
        }
        const HintStep& step = steps[next++];
        hint.showOverlay(step.focus, FOCUS_MARGIN * Assets::gfxScale);
        hint.showHintMsg(Game::text(step.textKey));
    });
}

} // namespace quorvane

#pragma once

#include "part/dialog/BaseDialog.h"

#include <array>

namespace quorvane {

/// The pause of a round, too short to look the answer up: a band between two gloves shrinks, the gloves clap, and the
/// dialog asks to resume by itself. It reports once.
class PauseDialog final : public BaseDialog {
public:
    static constexpr engine::Event<> EVENT_RESUME{"event-resume"};
    static constexpr engine::Event<> EVENT_EXIT{"event-exit"};

    /// The time in which the band would shrink to nothing, were it not for the clap.
    static constexpr double TIME_OUT_SEC = 5;

    /// In a challenge it warns that the opponent will learn of an exit.
    PauseDialog(Assets& assetService, bool inChallenge) : BaseDialog(assetService), _inChallenge(inChallenge) {}

    void callResume() { report(EVENT_RESUME); }

protected:
    void draw() override;
    void close() override;

private:
    void drawCountdown(double top);
    /// Returns the button's bottom edge.
    double addButton(const char* textKey, engine::Event<> event, double top);
    void drawWarning(double top);
    void layOutBand();
    void countDown(double seconds);
    void clap();
    void report(engine::Event<> event);

    bool _inChallenge;
    bool _hasReported = false;
    double _timeElapsed = 0;
    engine::SlicedImage* _band = nullptr;
    std::array<engine::DisplayObject*, 2> _gloves{};
    engine::Subscription _countdown;
};

} // namespace quorvane

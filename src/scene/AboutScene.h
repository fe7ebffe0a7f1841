#pragma once

#include "scene/Scene.h"
#include "utils/TapSeries.h"

namespace quorvane {

/// The switch for the tutorial hints, the credits and the version. Two long series of taps serve maintenance: in the
/// top right corner they copy the question database to the home folder, in the bottom left they fetch it all again.
class AboutScene final : public Scene {
public:
    static constexpr const char* NAME = "AboutScene";
    static constexpr int ID = 1;

protected:
    void initScene() override;

private:
    static constexpr int GESTURE_TAPS = 21;

    void addHintSwitch(engine::Container& parent);
    void addVersion();
    void showHelpChangeHandler(bool ticked);
    void backhandler();
    void countCornerTap(engine::Point tap);
    void dumpDatabase();
    void clearDatabase();

    engine::Subscription _counting;
    TapSeries _backdoorDBdump{GESTURE_TAPS};
    TapSeries _backdoorClearDB{GESTURE_TAPS};
};

} // namespace quorvane

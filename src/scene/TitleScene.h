#pragma once

#include "scene/Scene.h"
#include "utils/TapSeries.h"

namespace quorvane {

class BubbleButton;

/// The main menu, where most ways back end. Six taps in a row in its top right corner start a demonstration round.
class TitleScene final : public Scene {
public:
    static constexpr const char* NAME = "TitleScene";
    static constexpr int ID = 20;

protected:
    void initScene() override;

private:
    static constexpr int DEMONSTRATION_TAPS = 6;

    /// How a button rises to its place; heights are shares of the screen's.
    struct Entrance {
        double x;
        double fromY;
        double toY;
        double seconds;
        double delay;
    };

    /// Returns where the brain comes to rest.
    engine::Rect addBrain();
    void addFigures(const engine::Rect& brain);
    engine::DisplayObject& addFigure(double scale, double rotation, engine::Point start);
    void addTitle();
    void addMainEntries();
    void addSmallEntries();
    void addEntry(std::unique_ptr<BubbleButton> button, const Entrance& entrance, std::function<void()> action);
    void countCornerTap(const engine::TouchEvent& event);
    void startDemonstration();

    /// Title screens built in this run. Only on the first do the buttons make their entrance.
    static inline int createNum = 0;

    TapSeries _backdoorcnt{DEMONSTRATION_TAPS};
};

} // namespace quorvane

#pragma once

#include "engine/display/Container.h"

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace quorvane {

/// A bar that shows a number beside an icon, with an optional plus button. It does not watch the player's record: the
/// screen refreshes it.
class CounterDisplay : public engine::Container {
public:
    /// From the side of the screen to a bar, where bombs and coins are shown as a pair. A plus button fits into it.
    static double sideMargin();

    /// Up to the plus button's right edge, or of the bar alone.
    double getBackWidth(bool barOnly = false) const;
    double getBackHeight() const;

protected:
    CounterDisplay(bool withPlus, engine::Event<> plusEvent);

    /// Adds the icon, as high as that share of the bar and centred in its height, and the number left of it.
    engine::Image& addIcon(const char* name, double heightShare);
    void showNumber(int number);

private:
    engine::Image* _background;
    engine::DisplayObject* _plus = nullptr;
    engine::TextField* _label = nullptr;
};

class CoinsDisplay final : public CounterDisplay {
public:
    static constexpr engine::Event<> EVENT_BUY_COINS{"event-buy-coins"};

    explicit CoinsDisplay(bool withPlus = true);
    void refreshCoins();
};

class BombsDisplay final : public CounterDisplay {
public:
    static constexpr engine::Event<> EVENT_BUY_BOMBS{"event-buy-bombs"};

    explicit BombsDisplay(bool withPlus = true);
    void refreshBombs();
};

} // namespace quorvane

#pragma once

#include "engine/display/Container.h"

namespace engine {
class Image;
class Timeline;
} // namespace engine

namespace quorvane {

/// The short scene that pays coins to the player: an accountant slides in behind a table, the coins drop into a bag and
/// a sign rises with the amounts. Everything stands above the origin, so its y is the line on which the table stands.
/// Taps anywhere on the stage hurry it along.
class AccountantAnim final : public engine::Container {
public:
    /// Dispatched once. The animation stays until its user disposes it.
    static constexpr engine::Event<> EVENT_ANIM_ENDED{"event-anim-ended."};

    /// One line of the sign.
    struct Line {
        std::string text;
        int amount = 0;
    };

    AccountantAnim(double stageWidth, double stageHeight);
    ~AccountantAnim() override;

    /// Credits the coins at once, or on reaching the stage, and plays the payment; only one payment is ever made.
    /// `stepSeconds` is how long one coin takes to drop.
    void addCoinsToUser(int amount, std::vector<Line> lines, double stepSeconds = 0.6, bool save = true);

protected:
    void onFirstAddedToStage() override;
    void onDispose() override;

private:
    struct Payment {
        int amount;
        std::vector<Line> lines;
        double stepSeconds;
        bool save;
    };

    void pay(const Payment& payment);
    void dropCoin(double time, double stepSeconds, bool swayRightFirst);
    void raiseSign(double time, const std::vector<Line>& lines);
    void handleTouch(const engine::TouchEvent& event);
    void endAnim();

    engine::Point _stageSize;
    std::unique_ptr<engine::Timeline> _timeline;
    std::optional<Payment> _delayedAddCoinCall;
    engine::Subscription _touches;
    /// Where the table and the bag come to rest.
    engine::Rect _tablePlace;
    engine::Rect _bagPlace;
    double _accountantTop = 0;
    bool _startedUp = false;
    bool _endOnTouch = false;
};

} // namespace quorvane

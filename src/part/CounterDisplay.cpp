/*
 * Lays out a bar with a number, an icon and perhaps a plus button, and fills in the player's coins
 * or bombs. The base class builds the bar, then each subclass adds its icon through addIcon(),
 * places it at the right end and shows the first number. Later changes appear only when a refresh
 * method is called.
 */
#include "part/CounterDisplay.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "part/SButton.h"
#include "theme/QuorvaneTheme.h"

#include <cmath>

using namespace engine;

namespace quorvane {
namespace {

constexpr double SIDE_MARGIN = 125;
constexpr Color NUMBER_COLOR = 0x005800;

Assets& assets() {
    return Game::getInstance().assets();
}

const BrainUser& player() {
    return Game::getInstance().userProxy().currentUser();
}

} // namespace

CounterDisplay::CounterDisplay(bool withPlus, Event<> plusEvent)
    : _background(&addChild(assets().makeImage(Key::coinsBar_back))) {
    if (!withPlus)
        return;
    _plus = &add<SButton>(assets().getTextureFromAtlas(Key::coinsBar_plus));
    _plus->setScale(Assets::scaleFromSet);
    _plus->setX(_background->width() + 15 * Assets::gfxScale);
    // Turns the plain trigger into the subclass's own event, so the screen listens to the display
    // and not to the plus button.
    _plus->on(TRIGGERED, *this, [this, plusEvent] { dispatch(plusEvent); });
}

double CounterDisplay::sideMargin() {
    // The bars do not shrink on a tablet, so neither may this.
    return SIDE_MARGIN * Assets::gfxScale / Assets::dpiCorrection;
}

// Without a plus button both variants give the bar's width.
double CounterDisplay::getBackWidth(bool barOnly) const {
    return barOnly || !_plus ? _background->width() : _plus->bounds().right();
}

double CounterDisplay::getBackHeight() const {
    return _background->height();
}

// Also creates the label, so it has to run before showNumber().
Image& CounterDisplay::addIcon(const char* name, double heightShare) {
    Image& icon = addChild(assets().makeImage(name));
    icon.scaleToHeight(std::trunc(heightShare * getBackHeight()));
    icon.setY((getBackHeight() - icon.height()) / 2);
    // The field starts at the bar's left edge and is right-aligned: with a bar of 200 and an icon
    // of 40 it ends at 156, just short of the icon.
    _label = &add<TextField>(getBackWidth(true) - 1.1 * icon.width(), getBackHeight(), "",
                             QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize * 1.3, NUMBER_COLOR, HAlign::Right));
    _label->setWordWrap(false);
    return icon;
}

void CounterDisplay::showNumber(int number) {
    _label->setText(std::to_string(number));
}

CoinsDisplay::CoinsDisplay(bool withPlus) : CounterDisplay(withPlus, EVENT_BUY_COINS) {
    Image& icon = addIcon(Key::coin, 0.85);
    // The gap above the icon serves as the right margin too. In a bar 100 high the icon is 85
    // high, so both are 7.
    const double margin = std::trunc(icon.y());
    icon.setPosition(std::trunc(getBackWidth(true) - icon.width() - margin), margin);
    refreshCoins();
}

void CoinsDisplay::refreshCoins() {
    showNumber(player().coins);
}

BombsDisplay::BombsDisplay(bool withPlus) : CounterDisplay(withPlus, EVENT_BUY_BOMBS) {
    Image& icon = addIcon(Key::bombIcon, 0.97);
    // Lifted from the centred place, so the bomb can stand out above the bar.
    icon.setPosition(std::trunc(getBackWidth(true) - icon.width() - 5 * Assets::gfxScale),
                     std::trunc(icon.y() - 15 * Assets::gfxScale));
    refreshBombs();
}

void BombsDisplay::refreshBombs() {
    showNumber(player().bombs);
}

} // namespace quorvane

/*
 * Swaps full-size screens and slides the old one out while the new one slides in. showScreen()
 * finishes any running slide, gets the screen from its entry, records the visit and starts a
 * Slide, which advanceSlide() moves on each frame until endSlide() parks or disposes the screen
 * that left. A ready screen is owned by its entry while parked and by the display tree while on
 * show, so ownership passes back and forth between the two.
 */
#include "engine/controls/ScreenNavigator.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Subscription Screen::claimBackKey(Callback<> handler) {
    // The subscription shares the claim's flag. A cancelled claim stays in the list until the next
    // back key clears it out.
    return Subscription(_claims.emplace_back(Claim{std::move(handler)}).active);
}

void Screen::handleBackKey() {
    // Dead claims are removed wherever they stand. With claims A and B, cancelling A leaves B in
    // charge, and cancelling B returns the key to A.
    std::erase_if(_claims, [](const Claim& claim) { return !*claim.active || !claim.handler.isLive(); });
    (_claims.empty() ? _backHandler : _claims.back().handler)();
}

ScreenNavigator::ScreenNavigator() {
    stage().on(Stage::BACK, *this, [this] {
        if (_active)
            _active->handleBackKey();
    });
    onEnterFrame([this](double seconds) { advanceSlide(seconds); });
}

void ScreenNavigator::addScreen(const std::string& name, ScreenFactory factory, EventMap events) {
    removeScreen(name);
    _entries[name] = {std::move(factory), std::move(events)};
}

void ScreenNavigator::addScreen(const std::string& name, std::unique_ptr<Screen> screen) {
    removeScreen(name);
    Entry& entry = _entries[name];
    // Only a reference, which still identifies the screen after `parked` has given up ownership.
    entry.ready = *screen;
    entry.parked = std::move(screen);
}

void ScreenNavigator::removeScreen(const std::string& name) {
    // A ready screen that is on show has no `parked` and is left alone here. With its entry gone,
    // endSlide() will dispose it when it leaves.
    auto removed = _entries.extract(name);
    if (removed && removed.mapped().parked) {
        removed.mapped().parked->dispose();
        runtime().freeAfterFrame(std::move(removed.mapped().parked));
    }
}

Screen& ScreenNavigator::showScreen(const std::string& name) {
    if (_active && name == _activeName)
        return *_active;
    const auto found = _entries.find(name);
    if (found == _entries.end())
        throw std::invalid_argument("No screen is registered as " + name);
    // The screen asked for may be the one still sliding out. Ending the slide puts it back into
    // `parked`, where the code below expects it.
    endSlide();

    Entry& entry = found->second;
    std::unique_ptr<DisplayObject> arriving = entry.factory ? entry.factory() : std::move(entry.parked);
    auto& screen = static_cast<Screen&>(*arriving);
    screen.setSize(stage().stageWidth(), stage().stageHeight());
    screen.setX(0);
    screen.setTouchable(true);
    // Ready screens have no events in their entry, so showing them repeatedly does not pile up
    // listeners.
    for (const auto& [event, next] : entry.events)
        screen.on(event, screen, [this, next = next] { showScreen(next); });

    stage().clearFocus();
    const double direction = visit(name);
    const bool skip = std::exchange(_skipNextTransition, false);
    if (Screen* leaving = _active.get()) {
        leaving->setTouchable(false);
        // A ready screen is not frozen, because it has to come back with its state.
        if (!entryKeeping(*leaving))
            leaving->freeze();
        _slide = Slide{leaving, direction};
    }
    _active = screen;
    _activeName = name;
    if (skip)
        endSlide();

    // Last, because a screen may go on to another one while it builds itself. Banners stay above it.
    addChildAt(std::move(arriving), _slide ? indexOf(*_slide->leaving) + 1 : 0);
    // Puts both screens at their starting places at once instead of on the next frame. A
    // transition of zero seconds already ends here, before anything is divided by its length.
    advanceSlide(0);
    return screen;
}

void ScreenNavigator::setTransition(double seconds, Easing easing) {
    _slideSeconds = seconds;
    _slideEasing = easing;
}

void ScreenNavigator::onDispose() {
    // Parked screens are not children of the navigator, so they have to be disposed separately.
    while (!_entries.empty())
        removeScreen(std::string(_entries.begin()->first));
}

ScreenNavigator::Entry* ScreenNavigator::entryKeeping(const Screen& screen) {
    for (auto& [name, entry] : _entries)
        if (entry.ready.get() == &screen)
            return &entry;
    return nullptr;
}

/// Notes the visit, and answers 1 for a step forwards and -1 for a step back.
double ScreenNavigator::visit(const std::string& name) {
    // Going back cuts the history at the earlier visit: after A, B, C, showing A leaves just A and
    // answers -1. Showing D next gives A, D and answers 1.
    const auto earlier = std::ranges::find(_history, name);
    const bool goesBack = earlier != _history.end();
    _history.erase(earlier, _history.end());
    _history.push_back(name);
    return goesBack ? -1 : 1;
}

void ScreenNavigator::advanceSlide(double seconds) {
    if (!_slide)
        return;
    _slide->elapsed += seconds;
    if (_slide->elapsed >= _slideSeconds || !_active) {
        endSlide();
        return dispatch(TRANSITION_COMPLETE);
    }
    const double distance = _slide->direction * stage().stageWidth();
    const double share = _slideEasing(_slide->elapsed / _slideSeconds);
    // With a width of 800 and a share of 0.25, a step forwards puts the leaving screen at -200 and
    // the arriving one at 600. A step back gives 200 and -600.
    _slide->leaving->setX(-distance * share);
    _active->setX(distance * (1 - share));
}

void ScreenNavigator::endSlide() {
    // Cleared before anything is disposed, so a nested call finds no slide and returns.
    const auto slide = std::exchange(_slide, std::nullopt);
    if (!slide)
        return;
    if (_active)
        _active->setX(0);
    if (Entry* entry = entryKeeping(*slide->leaving))
        entry->parked = detach(*slide->leaving);
    else
        slide->leaving->dispose();
}

} // namespace engine

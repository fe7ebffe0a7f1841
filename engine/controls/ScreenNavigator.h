#pragma once

#include "engine/display/Container.h"
#include "engine/motion/Easing.h"

#include <map>

namespace engine {

/// One full-size page of a ScreenNavigator.
class Screen : public Panel {
public:
    /// What the device back key does while this screen is the active one.
    const Callback<>& backButtonHandlerCallback() const { return _backHandler; }
    void setBackButtonHandlerCallback(Callback<> handler) { _backHandler = std::move(handler); }

    /// Lets a dialog take the back key. It goes to the latest claim that is neither cancelled nor left without an owner,
    /// so dialogs may close in any order and the screen always gets it back.
    Subscription claimBackKey(Callback<> handler);
    void handleBackKey();

private:
    struct Claim {
        Callback<> handler;
        std::shared_ptr<bool> active = std::make_shared<bool>(true);
    };

    Callback<> _backHandler;
    std::vector<Claim> _claims;
};

/// Shows one screen at a time, by name, sliding from one to the next: forwards for a new screen, and backwards for one
/// that the player has come through. A screen that is left is disposed at once, so none of its callbacks runs again;
/// only its picture slides out.
class ScreenNavigator : public Container {
public:
    /// A slide has come to its end.
    static constexpr Event<> TRANSITION_COMPLETE{"transition-complete"};

    using ScreenFactory = std::function<std::unique_ptr<Screen>()>;
    /// Events of a screen, each with the name of the screen that it leads to.
    using EventMap = std::vector<std::pair<Event<>, std::string>>;

    ScreenNavigator();

    /// A screen that is made each time it is shown. Replaces an entry of the same name.
    void addScreen(const std::string& name, ScreenFactory factory, EventMap events = {});
    /// A ready screen, which is kept with its state between visits.
    void addScreen(const std::string& name, std::unique_ptr<Screen> screen);
    void removeScreen(const std::string& name);
    bool hasScreen(const std::string& name) const { return _entries.contains(name); }

    /// The screen has been built when this returns. Asking for the active screen changes nothing. Throws for a name
    /// without an entry.
    Screen& showScreen(const std::string& name);
    /// Null before the first screen is shown.
    Screen* activeScreen() const { return _active.get(); }
    const std::string& activeScreenName() const { return _activeName; }

    void setTransition(double seconds, Easing easing);
    void skipNextTransition() { _skipNextTransition = true; }
    bool isInTransition() const { return _slide.has_value(); }

protected:
    void onDispose() override;

private:
    struct Entry {
        ScreenFactory factory;
        EventMap events;
        /// For a ready screen: the screen, and its owner while it is not on show.
        Ref<Screen> ready;
        std::unique_ptr<DisplayObject> parked;
    };
    struct Slide {
        /// A child of the navigator, frozen unless it is a ready screen.
        Screen* leaving;
        double direction;
        double elapsed = 0;
    };

    Entry* entryKeeping(const Screen& screen);
    double visit(const std::string& name);
    void advanceSlide(double seconds);
    void endSlide();

    std::map<std::string, Entry> _entries;
    std::vector<std::string> _history;
    Ref<Screen> _active;
    std::string _activeName;
    std::optional<Slide> _slide;
    double _slideSeconds = 0.25;
    Easing _slideEasing = ease::cubicOut;
    bool _skipNextTransition = false;
};

} // namespace engine

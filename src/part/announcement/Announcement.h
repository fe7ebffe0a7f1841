#pragma once

#include "engine/display/Container.h"

namespace quorvane {

/// A banner that slides down from the top edge when it is added to the stage, rests below the banners already there,
/// and after a while slides back and disposes itself.
class Announcement : public engine::Container {
public:
    /// `clickHandler` runs at the first touch on the banner, which owns it.
    Announcement(std::string text, std::unique_ptr<engine::DisplayObject> icon, std::function<void()> clickHandler = {},
                 double seconds = 2.5);

protected:
    /// Builds the content and sets realHeight.
    virtual void draw();
    /// Sends the banner away. Safe to repeat.
    void endAnnouncement();

    void onFirstAddedToStage() final;
    void onDispose() override { giveRoomBack(); }

    std::string message;
    double realHeight = 0;

private:
    bool giveRoomBack();

    /// Where the next banner comes to rest.
    static inline double lastUsedY = 0;

    std::unique_ptr<engine::DisplayObject> _icon;
    engine::Callback<> _clickHandler;
    double _time;
    bool _holdsRoom = false;
};

} // namespace quorvane

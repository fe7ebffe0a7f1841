#pragma once

#include "part/announcement/Announcement.h"

namespace quorvane {

/// A toast: a low green banner with a text only.
class SmallInfoAnnouncement final : public Announcement {
public:
    explicit SmallInfoAnnouncement(std::string text, double seconds = 2)
        : Announcement(std::move(text), nullptr, {}, seconds) {}

    /// Shows one above every screen, where it outlives a change of screen.
    static void toast(std::string text, double seconds = 2);

protected:
    void draw() override;
};

} // namespace quorvane

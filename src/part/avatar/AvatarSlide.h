#pragma once

namespace engine {
class DisplayObject;
}

/// The exchange of one item, or one whole outfit, for the next. Offsets are in the pixels of the object's parent.
namespace quorvane::AvatarSlide {

inline constexpr double SECONDS = 0.25;

/// How far things usually travel.
double distance();

/// Grows and fades in from `offset` right of where it stands now.
void enter(engine::DisplayObject& object, double offset);
/// Shrinks and fades out while moving right by `offset`, and is then disposed.
void leave(engine::DisplayObject& object, double offset);

} // namespace quorvane::AvatarSlide

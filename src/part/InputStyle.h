#pragma once

#include "engine/controls/TextInput.h"

namespace quorvane {

/// The look of the game's text inputs: grey, and yellow while focused. A text of several lines starts at the top.
engine::TextInputStyle inputStyle(engine::TextFormat format, double designPadding, bool multiline = false);

} // namespace quorvane

#pragma once

#include "app/Options.h"

namespace app {

/// Plays the game in a window until it ends. Answers the program's exit status.
int runOnDesktop(int argc, const char* const* argv, const Edition& edition);

} // namespace app

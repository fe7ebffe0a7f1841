#pragma once

#include "app/Options.h"

namespace pilot {

/// Starts the game and answers requests from standard input until that or the game ends. Answers the exit status.
int runOnStandardStreams(int argc, const char* const* argv, const app::Edition& edition);

} // namespace pilot

#!/bin/bash
# Prints the share of one core that the game takes on show and minimised, on a virtual display.
# Usage: bench/minimised.sh [PROGRAM]
set -euo pipefail
program=${1:-$(dirname "$0")/../build/bin/quorvane}
[[ ${ON_VIRTUAL_DISPLAY:-} ]] || ON_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1200x24" "$0" "$program"

data=$(mktemp -d)
SDL_VIDEODRIVER=x11 "$program" --data-dir "$data" &
game=$!
trap 'kill $game; wait $game; rm -r "$data"' EXIT

measure() {
    local seconds=5 before
    ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
    sleep 2
    before=$(ticks)
    sleep $seconds
    awk "BEGIN { printf \"$1: %.1f %% of a core\n\", 100 * ($(ticks) - $before) / $(getconf CLK_TCK) / $seconds }"
}

window=$(xdotool search --sync --onlyvisible --name '^Quorvane$')
measure "on show"
# With no window manager to ask, the window is unmapped, which is what minimising does to it.
xdotool windowunmap "$window"
measure "minimised"

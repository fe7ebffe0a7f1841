#!/usr/bin/env python3
"""Prints what each screen costs, from the pilot's frame log of the tour. Usage: screens.py BIN_FOLDER"""

import collections
import math
import os
import subprocess
import sys
import tempfile

TOUR = "Tour.*/cs_CZ_540x960"
GOALS = {"p99 ms": 1, "draw calls": 25, "build ms": 16}


def frames_of_tour(bin_folder):
    """Yields the screen, the milliseconds and the draw calls of each frame."""
    with tempfile.NamedTemporaryFile("r") as log:
        tour = subprocess.run([f"{bin_folder}/play_tests", f"--gtest_filter={TOUR}"], capture_output=True, text=True,
                              env={**os.environ, "QUORVANE_FRAME_LOG": log.name})
        if tour.returncode != 0 or os.path.getsize(log.name) == 0:
            sys.exit(f"The tour failed:\n{tour.stdout}")
        for screen, microseconds, draw_calls in map(str.split, log):
            yield screen, int(microseconds) / 1000, int(draw_calls)


def main():
    updates, builds, draw_calls = (collections.defaultdict(list) for _ in range(3))
    previous = None
    for screen, milliseconds, calls in frames_of_tour(sys.argv[1]):
        # A screen is built within the first frame that bears its name.
        (updates if screen == previous else builds)[screen].append(milliseconds)
        draw_calls[screen].append(calls)
        previous = screen

    print(f"{'Screen':<24}{'frames':>8}{'worst ms':>12}" + "".join(f"{name:>12}" for name in GOALS))
    print(f"{'(goal)':<44}" + "".join(f"{goal:>12}" for goal in GOALS.values()))
    for screen in sorted(builds):
        times = sorted(updates[screen]) or [0]
        figures = times[math.ceil(0.99 * len(times)) - 1], max(draw_calls[screen]), max(builds[screen])
        missed = [name for (name, goal), figure in zip(GOALS.items(), figures) if figure > goal]
        print(f"{screen:<24}{len(draw_calls[screen]):>8}{times[-1]:>12.1f}{figures[0]:>12.2f}{figures[1]:>12}"
              f"{figures[2]:>12.1f}" + (f"  missed: {', '.join(missed)}" if missed else ""))


main()

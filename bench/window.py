#!/usr/bin/env python3
"""Compares the game's start and memory with a bare window's, on the current display. Usage: window.py BIN_FOLDER"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

REPEATS = 21
FIXED_PAUSES_SECONDS = 2 * 0.15
PATIENCE_SECONDS = 120
BIN = Path(sys.argv[1])


class Run:
    """One run of a program that reports as WindowProbe.cpp does. Times count from before it is launched."""

    def __init__(self, *command, job="start"):
        launch = time.monotonic()
        process = subprocess.Popen(command, env={**os.environ, "QUORVANE_PROBE": job}, stdout=subprocess.PIPE, text=True)
        watchdog = threading.Timer(PATIENCE_SECONDS, process.kill)
        watchdog.start()
        self.reports = [line.split() for line in process.stdout]
        _, status, usage = os.wait4(process.pid, 0)
        watchdog.cancel()
        if status != 0:
            sys.exit(f"{command[0]} failed at the job {job}")
        self.peak_mib = usage.ru_maxrss / 1024
        self.shown = {}
        for report in self.reports:
            if report[0] == "shown":
                self.shown.setdefault(report[1], float(report[2]) - launch)
        self.first_frame = min(self.shown.values())


def game(data, job):
    return Run(BIN / "probed_game", "--data-dir", data, job=job)


def log_in(data):
    """Leaves a player who is logged in and up to date, so that a start runs through to the title menu."""
    with subprocess.Popen([BIN / "quorvane-pilot", "--data-dir", data], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          text=True) as pilot:
        def ask(**request):
            print(json.dumps(request), file=pilot.stdin, flush=True)
            answer = json.loads(pilot.stdout.readline())
            if not answer["ok"]:
                sys.exit(answer["error"])
            return answer

        ask(do="until", screen="LoginScene")
        x, y, width, height = next(n["box"] for n in ask(do="look")["nodes"] if n.get("texture") == "fbIconBig.png")
        ask(do="tap", x=x + width / 2, y=y + height / 2)
        ask(do="until", screen="TitleScene")


def row(name, value, comparisons=("", ""), goal=""):
    print(f"{name:<50}{value:>10}{comparisons[0]:>16}{comparisons[1]:>16}  {goal}")


def main():
    with tempfile.TemporaryDirectory() as returning, tempfile.TemporaryDirectory() as new:
        log_in(returning)
        # The three take turns, so that a busy moment hits them alike. The first turn only warms the caches.
        turns = [(Run(BIN / "bare_window"), Run(BIN / "bare_window", "textured"), game(returning, "start"))
                 for _ in range(REPEATS + 1)][1:]
        *bare_windows, starts = zip(*turns)
        play = game(returning, "play")
        tap_frames = game(new, "tap").reports[-1][1]

    bare_seconds = [statistics.median(run.first_frame for run in runs) for runs in bare_windows]
    bare_mib = [statistics.median(run.peak_mib for run in runs) for runs in bare_windows]

    def time_row(name, seconds, goal):
        row(name, f"{seconds * 1000:.0f} ms", [f"{seconds / bare:.2f} x" for bare in bare_seconds], goal)

    def memory_row(name, mib):
        row(name, f"{mib:.0f} MiB", [f"+{mib - bare:.0f} MiB" for bare in bare_mib], "+70 MiB")

    row(f"The window (medians of {REPEATS} starts)", "game", ("bare, clearing", "bare, textured"), "goal")
    row("Bare window's first frame", "", [f"{seconds * 1000:.0f} ms" for seconds in bare_seconds])
    time_row("First frame", statistics.median(run.first_frame for run in starts), "1.25 x")
    time_row("Title menu, less the two fixed pauses",
             statistics.median(run.shown["TitleScene"] for run in starts) - FIXED_PAUSES_SECONDS, "2.5 x")
    row("Bare window's peak memory", "", [f"{mib:.0f} MiB" for mib in bare_mib])
    memory_row("Peak memory up to the title menu", statistics.median(run.peak_mib for run in starts))
    memory_row(f"Peak memory of a monkey's run over {len(play.shown)} screens", play.peak_mib)
    row("Frames until a press shows", tap_frames, goal="1")


main()

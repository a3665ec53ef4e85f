#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Zarnilo on scaled and small screens: the real program on virtual X displays.

Usage: scaled_screens_e2e.py PROGRAM --shots DIR

1. On a screen large enough for every scale, the program is started with QT_SCALE_FACTOR 1, 1.25,
   1.5 and 2. Each time the window must be 731 x 489 pixels times the scale, and three screenshots
   are saved into DIR/scaled-screens/ for a person to look at: the window at start (the lesson
   buttons' italic captions), lesson 3 with its task, and the About window.
2. On a 640 x 480 screen, and on a 1024 x 768 screen at QT_SCALE_FACTOR=2, neither window fits
   where it was designed to stand: the main window's top-left corner must lie on the screen, and
   the About window, small enough for both screens, must lie on the screen whole, its OK button
   included. At QT_SCALE_FACTOR=2 the program draws at the largest factor at which the main window
   fits the screen, so there it must lie on the screen whole, drawn at no more than 2. Screenshots
   of the whole screen go into the same folder.

Without a window manager there is no title bar, so a window's corner is its client area's.

Exit status: 0 passed, 1 failed, 77 skipped because Xvfb, xdotool or import is
missing; under CI=true a missing tool fails the test (tests/support/needed_tools.py).
"""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import child_processes  # noqa: E402
import e2e  # noqa: E402
import needed_tools  # noqa: E402
import x11_driving  # noqa: E402
from e2e import Failure  # noqa: E402
from x11_driving import click, geometry, screen_size  # noqa: E402

WINDOW = (731, 489)
ABOUT = (281, 179)
LESSON3_BUTTON = (16 + 313 // 2, 160 + 33 // 2)  # window coordinates at scale 1
ABOUT_BUTTON = (16 + 313 // 2, 440 + 33 // 2)
HEADING = (60, 56)                               # "Wybierz  ćwiczenie", which takes no click
OK_BUTTON = (168, 128, 97, 25)                   # in the About window

SCALES = ("1", "1.25", "1.5", "2")
# name: (screen, scale, screenshots at each scale?)
RUNS = {
    "large": ("2048x1536", None),
    "small": ("640x480", "1"),
    "scaled": ("1024x768", "2"),
}


def find_window(title, seconds=20):
    window = x11_driving.find_window(title, seconds)
    if not window:
        raise Failure(f'no window "{title}" within {seconds} s')
    return window


def shot(window, folder, name):
    path = os.path.join(folder, name + ".png")
    subprocess.run(["import", "-window", window, path], check=True, timeout=30)
    return path


class Program:
    def __init__(self, path, scale):
        env = dict(os.environ, QT_SCALE_FACTOR=scale)
        self.process = subprocess.Popen([path], env=env)

    def stop(self):
        child_processes.end(self.process)


def open_about(main, scale, by_keyboard=False):
    if by_keyboard:
        # The About button may lie below the screen's edge: the window takes the keyboard with a
        # click on its heading, and Shift+Tab goes from the first lesson button to the About button.
        click(main, HEADING, scale)
        x11_driving.key("shift+Tab", "space", delay=100, window=main)
    else:
        click(main, ABOUT_BUTTON, scale)
    about = x11_driving.find_window("O programie", 10)
    if not about:
        raise Failure(f"the {'keys' if by_keyboard else 'click'} reached the program, which opened no About window "
                      f"within 10 s")
    time.sleep(0.5)  # its first paint
    return about


def check_scales(program, folder, report):
    for scale in SCALES:
        run = Program(program, scale)
        try:
            main = find_window("Zarnilo")
            time.sleep(1)
            _, _, width, height = geometry(main)
            want = tuple(round(side * float(scale)) for side in WINDOW)
            if abs(width - want[0]) > 1 or abs(height - want[1]) > 1:
                raise Failure(f"at scale {scale} the window is {width} x {height}, not {want[0]} x {want[1]}")
            shots = [shot(main, folder, f"scale-{scale}-start")]
            click(main, LESSON3_BUTTON, scale)
            time.sleep(1.5)
            shots.append(shot(main, folder, f"scale-{scale}-lesson3"))
            shots.append(shot(open_about(main, scale), folder, f"scale-{scale}-about"))
            report += [f"scale {scale}: window {width} x {height}"] + [f"  screenshot: {p}" for p in shots]
        finally:
            run.stop()


def inside(rect, screen):
    x, y, w, h = rect
    return x >= 0 and y >= 0 and x + w <= screen[0] and y + h <= screen[1]


def check_placement(program, folder, name, scale, report):
    screen = screen_size()
    run = Program(program, scale)
    try:
        main = find_window("Zarnilo")
        time.sleep(1)
        x, y, width, height = geometry(main)
        report.append(f"{name}: screen {screen[0]} x {screen[1]}, scale {scale}: main window at {x}, {y}, "
                      f"{width} x {height}")
        if x < 0 or y < 0 or x >= screen[0] or y >= screen[1]:
            raise Failure(f"the main window's top-left corner {x}, {y} lies off the {screen} screen")
        drawn = width / WINDOW[0]  # the factor the program chose
        if float(scale) > 1:
            if not inside((x, y, width, height), screen):
                raise Failure(f"at scale {scale} the main window {x}, {y}, {width} x {height} does not fit the "
                              f"{screen} screen")
            if not 1 <= drawn <= float(scale) or round(WINDOW[1] * drawn) != height:
                raise Failure(f"at scale {scale} the main window is {width} x {height}: not the design drawn at "
                              f"a factor from 1 to {scale}")
            report.append(f"  drawn at {drawn:g}, the largest factor at which it fits")
        scale = f"{drawn:g}"
        about = open_about(main, scale, by_keyboard=True)
        ax, ay, aw, ah = geometry(about)
        report.append(f"  About window at {ax}, {ay}, {aw} x {ah}")
        if not inside((ax, ay, aw, ah), screen):
            raise Failure(f"the About window {ax}, {ay}, {aw} x {ah} does not lie on the {screen} screen")
        ok = [round(c * float(scale)) for c in OK_BUTTON]
        if not inside((ax + ok[0], ay + ok[1], ok[2], ok[3]), screen):
            raise Failure("the About window's OK button lies off the screen")
        whole = shot("root", folder, f"{name}-screen-with-about")
        report.append(f"  screenshot: {whole}")
    finally:
        run.stop()


def on_display(args):
    folder = os.path.join(args.shots, "scaled-screens")
    os.makedirs(folder, exist_ok=True)
    report = []
    status = 0
    try:
        if args.run == "large":
            check_scales(args.program, folder, report)
        else:
            check_placement(args.program, folder, args.run, RUNS[args.run][1], report)
    except (Failure, subprocess.SubprocessError) as failure:
        e2e.say_failed(failure)
        try:
            print("  screenshot:", shot("root", folder, f"{args.run}-at-failure"))
        except Exception as error:  # the failure itself is what counts
            print(f"  (no screenshot at the failure: {error})")
        status = 1
    for line in report:
        print(" ", line)
    return status


def main():
    parser = e2e.arguments(__doc__)
    parser.add_argument("--run", choices=RUNS, help=argparse.SUPPRESS)
    args = parser.parse_args()
    if not args.shots:
        parser.error("--shots is needed: the screenshots are kept for a person to look at")
    args.shots = os.path.abspath(args.shots)
    args.program = os.path.abspath(args.program)
    if args.on_display:
        return on_display(args)

    tools, packages = ["xdotool", "import"], "xdotool imagemagick"
    status = e2e.status_if_missing(tools, packages)
    if status is not None:
        return status
    failed = [name for name, (screen, _) in RUNS.items()
              if e2e.on_own_display(__file__, [args.program, "--shots", args.shots, "--run", name], screen=screen,
                                    tools=tools, packages=packages, program=args.program) != 0]
    print(f"failed: {', '.join(failed)}" if failed else "passed")
    return needed_tools.FAILED if failed else 0


if __name__ == "__main__":
    sys.exit(main())

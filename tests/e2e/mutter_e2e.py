#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Zarnilo as a native Wayland program under GNOME's compositor mutter, for a pupil at the keyboard.

Usage: mutter_e2e.py PROGRAM [--shots DIR]

On a virtual X display (Xvfb), inside a D-Bus session of its own, the program is first started on
X11, where its start screen and its About window are photographed as the reference: the About
window opened by a click (OK without a focus frame) and opened by keys (OK with its focus frame).
Then mutter runs nested in that display as a Wayland compositor only (`--nested --wayland
--no-x11`, a private XDG_RUNTIME_DIR), and the program is started as a Wayland desktop starts it:
XDG_SESSION_TYPE=wayland, WAYLAND_DISPLAY, no DISPLAY and no variable of ours. xdotool's keys and
clicks on mutter's window reach the focused Wayland client; mutter's screen is 800 x 600, and
where a window stands is read from screenshots. Checked there:

1. it runs as a Wayland client, and its start screen is the X11 start screen pixel for pixel;
2. the maximise button of Qt's title bar leaves the window at its size, where it was, and the
   program running;
3. the About window opened by a click is the X11 one without a focus frame; OK closes it;
4. opened by keys (Shift+Tab and Tab back to "O programie", Space) it is the X11 one with OK's
   focus frame;
   where Qt and the compositor share the dialog protocol (xdg_wm_dialog_v1) it opens over the
   main window, elsewhere where it opens is reported;
5. a click on the blocked main window: the keyboard comes back to the About window with no second
   click (OK, which draws its focus frame only while its window has the keyboard, shows it again),
   and Enter on OK closes it.

Screenshots of a failure go into DIR. Exit status: 0 passed, 1 failed, 77 skipped because a tool
is missing (xvfb-run, xdotool, import, dbus-run-session, mutter, Qt's Wayland plugin); under
CI=true a missing tool fails the test (tests/support/needed_tools.py).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import child_processes  # noqa: E402
import needed_tools  # noqa: E402
from screen_image import Camera, outcome  # noqa: E402
from x11_driving import find_window, xdotool  # noqa: E402

SCREEN = (1024, 768)
MAIN = (731, 489)
HEADING = (60, 56)                                   # "Wybierz  ćwiczenie", which takes no click
ABOUT_BUTTON = (16 + 313 // 2, 440 + 33 // 2)
OK_BUTTON = (168 + 97 // 2, 128 + 25 // 2)           # in the About window
CLEAR_OF_ABOUT = (700, 470)                          # the main window's lower right corner
# The clicked About button keeps the focus when its window closes; away and back with the keys,
# and Space opens the About window as a pupil at the keyboard opens it.
BY_KEYS = ("shift+Tab", "Tab", "space")
# Qt's own title bar on Wayland (Qt 6.4 and 6.8 alike): 3 pixels of frame at the sides, and the
# maximise button's middle 40 pixels left of the frame's right edge, 15 above the client area.
FRAME_SIDE = 3
MAXIMISE_FROM_RIGHT, MAXIMISE_ABOVE = 40, 15
OUT_OF_THE_WAY = (795, 595)                          # the pointer, in mutter's screen (800 x 600) clear of the windows: mutter draws it
# An object in WAYLAND_DEBUG's lines: xdg_toplevel@19 (libwayland 1.21, Debian 12) or xdg_toplevel#19 (1.23).
TOPLEVEL = r"xdg_toplevel[@#]"


class Failure(Exception):
    pass


def click(x, y):
    """A click as a hand makes it, the button held for a tenth of a second: a program sees the press
    before the release, as the compositor's checks of an activation expect."""
    xdotool("mousemove", x, y, "mousedown", "1", "sleep", "0.1", "mouseup", "1", "mousemove", *OUT_OF_THE_WAY)


def keys(*names):
    xdotool("key", "--delay", "150", *names)


# ---- X11: the reference -------------------------------------------------------------------------

def x11_reference(program, camera):
    """The start screen, and the About window opened by a click and by keys, on bare X11."""
    env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(QT_QPA_PLATFORM="xcb", XDG_SESSION_TYPE="x11", XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="zarnilo-x11-"))
    process = subprocess.Popen([program], env=env)
    try:
        main = find_window("Zarnilo", 20)
        if main is None:
            raise Failure("X11: no window Zarnilo within 20 s")
        # Bare Xvfb has no window manager: a click on the heading gives the window the focus.
        xdotool("mousemove", "--window", main, *HEADING, "click", "1", "mousemove", *OUT_OF_THE_WAY)
        start = camera.settled("x11-start", main)
        if (start.width, start.height) != MAIN:
            raise Failure(f"X11: the window is {start.width} x {start.height}")
        # By the mouse first, then by keys, as a pupil may.
        xdotool("mousemove", "--window", main, *ABOUT_BUTTON, "click", "1", "mousemove", *OUT_OF_THE_WAY)
        about = find_window("O programie", 10)
        if about is None:
            raise Failure("X11: a click on the About button opened no About window")
        by_mouse = camera.settled("x11-about-by-mouse", about)
        xdotool("mousemove", "--window", about, *OK_BUTTON, "click", "1", "mousemove", *OUT_OF_THE_WAY)
        xdotool("mousemove", "--window", main, *HEADING, "click", "1", "mousemove", *OUT_OF_THE_WAY)
        keys(*BY_KEYS)
        about = find_window("O programie", 10)
        if about is None:
            raise Failure("X11: Shift+Tab, Tab and Space on the About button opened no About window")
        by_keys = camera.settled("x11-about-by-keys", about)
        if by_keys.rgb == by_mouse.rgb:
            raise Failure(f"X11: opened by keys, the About window's OK shows no focus frame ({by_keys.path})")
        return start, by_mouse, by_keys
    finally:
        child_processes.end(process)
        shutil.rmtree(env["XDG_RUNTIME_DIR"], ignore_errors=True)


# ---- Wayland: mutter ----------------------------------------------------------------------------

class Mutter:
    def __init__(self, folder):
        self.runtime = tempfile.mkdtemp(prefix="zarnilo-mutter-")
        os.chmod(self.runtime, 0o700)
        self.socket = f"zarnilo-mutter-{os.getpid()}"
        self.log = open(os.path.join(folder, "mutter.log"), "w")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        env.pop("WAYLAND_DISPLAY", None)
        self.process = subprocess.Popen(["mutter", "--nested", "--wayland", "--no-x11",
                                         f"--wayland-display={self.socket}"],
                                        env=env, stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 30
        while not os.path.exists(os.path.join(self.runtime, self.socket)):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise Failure(f"mutter did not start (see {self.log.name})")
            time.sleep(0.1)

    def client_environment(self):
        """What a GNOME session on Wayland gives a program it starts: nothing of ours."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_WAYLAND_DECORATION")}
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket, XDG_SESSION_TYPE="wayland",
                   XDG_CURRENT_DESKTOP="GNOME", WAYLAND_DEBUG="1")
        return env

    def stop(self):
        child_processes.end(self.process)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)  # its socket and settings; the log is in the folder


class WaylandProgram:
    """The program under mutter, with its side of the protocol in a log."""

    def __init__(self, program, mutter, folder):
        self.log_path = os.path.join(folder, "protocol.log")
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen([program], env=mutter.client_environment(), stdout=self.log,
                                        stderr=subprocess.STDOUT)

    def protocol(self):
        self.log.flush()
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def ensure_running(self, context):
        if self.process.poll() is not None:
            raise Failure(f"{context}: the program ended with status {self.process.returncode} (see {self.log_path})")

    def wait_in_protocol(self, pattern, context, after=0, seconds=10):
        deadline = time.monotonic() + seconds
        while True:
            match = re.compile(pattern).search(self.protocol(), after)
            if match:
                return match
            self.ensure_running(context)
            if time.monotonic() > deadline:
                raise Failure(f"{context}: the program never sent {pattern!r} (see {self.log_path})")
            time.sleep(0.1)

    def stop(self):
        child_processes.end(self.process)
        self.log.close()


def check_maximise(camera, run, window, place, reference, report):
    """The maximise button of Qt's title bar over the main window, clicked."""
    before = len(run.protocol())
    click(place[0] + reference.width + FRAME_SIDE - MAXIMISE_FROM_RIGHT, place[1] - MAXIMISE_ABOVE)
    try:
        asked = run.wait_in_protocol(TOPLEVEL + rf"{window}\.set_maximized\(\)", "maximise", before, seconds=3)
    except Failure:
        # Qt 6.8 under GNOME draws its Adwaita title bar, whose buttons follow GNOME's button layout.
        run.ensure_running("after a click on the title bar")
        report.append("no maximise button where Qt's own title bar has it: the click asked for nothing")
        return
    run.wait_in_protocol(TOPLEVEL + rf"{window}\.unset_maximized\(\)", "back from maximised", asked.end())
    deadline = time.monotonic() + 10
    while True:
        back, shot = camera.wait_for(reference, "after-maximise")
        if back == place:
            break
        if time.monotonic() > deadline:
            raise Failure(f"after a maximise the window stands at {back}, not at {place} ({shot.path})")
        time.sleep(0.3)
    run.ensure_running("after a maximise")
    report.append(f"maximise in Qt's title bar: set_maximized, unset_maximized, the window back at {place} at its size")


def within(place, size, other_place, other_size):
    return all(other_place[i] <= place[i] and place[i] + size[i] <= other_place[i] + other_size[i] for i in (0, 1))


def check_about_window(camera, run, main_place, references, report):
    _, by_mouse, by_keys = references
    click(main_place[0] + ABOUT_BUTTON[0], main_place[1] + ABOUT_BUTTON[1])
    try:
        about_place, _ = camera.wait_for(by_mouse, "about-by-mouse", seconds=10)
    except AssertionError as failure:
        raise Failure(f"opened by a click, the About window is not the X11 one without a focus frame: {failure}")
    click(about_place[0] + OK_BUTTON[0], about_place[1] + OK_BUTTON[1])
    camera.wait_for(by_mouse, "about-closed-by-ok", seconds=10, absent=True)
    report.append(f"About window opened by a click: the X11 one, OK without a focus frame, at {about_place}; "
                  "OK closed it")

    before = len(run.protocol())
    click(main_place[0] + HEADING[0], main_place[1] + HEADING[1])
    keys(*BY_KEYS)
    try:
        about_place, _ = camera.wait_for(by_keys, "about-by-keys", seconds=10)
    except AssertionError as failure:
        raise Failure(f"opened by keys, the About window is not the X11 one with OK's focus frame: {failure}")
    report.append(f"About window opened by keys: the X11 one with OK's focus frame, at {about_place}")
    dialog_protocol = re.search(r"xdg_wm_dialog_v1[@#]\d+\.get_xdg_dialog", run.protocol()[before:])
    over_main = within(about_place, (by_keys.width, by_keys.height), main_place, MAIN)
    if dialog_protocol and not over_main:
        raise Failure(f"the About window, a modal dialog to the compositor, opened at {about_place}, "
                      f"not over the main window at {main_place}")
    report.append(f"About window {'within' if over_main else 'not within'} the main window at {main_place}; "
                  f"dialog protocol {'used' if dialog_protocol else 'not offered (Qt before 6.8 or mutter before 46)'}")

    # OK draws its focus frame only while its window has the keyboard: the frame, gone when the
    # click took the keyboard away, must come back by itself.
    click(main_place[0] + CLEAR_OF_ABOUT[0], main_place[1] + CLEAR_OF_ABOUT[1])
    time.sleep(1.0)
    try:
        camera.wait_for(by_keys, "about-after-click-on-main", seconds=5)
    except AssertionError as failure:
        raise Failure(f"after a click on the blocked main window the About window did not get the keyboard back "
                      f"(OK shows no focus frame): {failure}")
    keys("Return")
    try:
        for picture in (by_keys, by_mouse):
            camera.wait_for(picture, "about-closed-by-enter", seconds=5, absent=True)
    except AssertionError as failure:
        raise Failure(f"after a click on the blocked main window, Enter did not reach the About window's OK: {failure}")
    run.ensure_running("after the About window")
    report.append("a click on the blocked main window, then Enter: the keyboard was back on the About window, "
                  "and Enter on OK closed it")


def check_mutter(program, camera, folder, references, report):
    start_ref = references[0]
    mutter = Mutter(folder)
    run = None
    try:
        run = WaylandProgram(program, mutter, folder)
        xdotool("mousemove", *OUT_OF_THE_WAY)  # mutter draws the pointer where it last saw it
        try:
            main_place, _ = camera.wait_for(start_ref, "mutter-start", seconds=30)
        except AssertionError as failure:
            raise Failure(f"under mutter the start screen is not the X11 one: {failure}")
        main = re.search(TOPLEVEL + r"(\d+)\.set_title\(\"Zarnilo\"\)", run.protocol())
        if main is None:
            raise Failure(f"no xdg_toplevel titled Zarnilo: the program did not run on Wayland (see {run.log_path})")
        report.append(f"mutter, no variable of ours: xdg_toplevel@{main.group(1)}; the start screen is the X11 one "
                      f"pixel for pixel, at {main_place}")
        check_maximise(camera, run, main.group(1), main_place, start_ref, report)
        check_about_window(camera, run, main_place, references, report)
    finally:
        if run:
            run.stop()
        mutter.stop()


def on_display(args):
    folder = tempfile.mkdtemp(prefix="zarnilo-mutter-")
    camera = Camera(folder)
    report = []
    try:
        xdotool("mousemove", *OUT_OF_THE_WAY)
        references = x11_reference(args.program, camera)
        check_mutter(args.program, camera, folder, references, report)
    except (Failure, AssertionError, subprocess.SubprocessError) as failure:
        return outcome(report, folder, args.shots, "mutter", failure)
    return outcome(report, folder, args.shots, "mutter")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--shots")
    parser.add_argument("--on-display", action="store_true")
    args = parser.parse_args()
    if args.on_display:
        return on_display(args)
    status = needed_tools.status_if_missing(["xvfb-run", "xdotool", "import", "dbus-run-session", "mutter"],
                                            "xvfb xauth xdotool imagemagick dbus mutter")
    if status is not None:
        return status
    status = needed_tools.status_if_no_wayland_plugin()
    if status is not None:
        return status
    # Display numbers from 150 on, clear of the other tests'.
    command = ["xvfb-run", "-a", "-n", "150", "-s", f"-screen 0 {SCREEN[0]}x{SCREEN[1]}x24 -noreset",
               "dbus-run-session", "--", sys.executable, os.path.abspath(__file__), os.path.abspath(args.program),
               "--on-display"]
    if args.shots:
        command += ["--shots", args.shots]
    return subprocess.run(command).returncode


if __name__ == "__main__":
    sys.exit(main())

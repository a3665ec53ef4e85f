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

Every click is a hand's (tests/support/x11_driving.py): the pointer comes into mutter's window
from outside it, the click waits until mutter has told the program that the pointer is on its
window, and the button is held for a tenth of a second (mutter grants the About window's request
for the keyboard for a press that comes before its release); keys wait until the program has the
keyboard.

Screenshots and logs of a failure stay in a folder under DIR, which the failure names. Exit
status: 0 passed, 1 failed, 77 skipped because a tool is missing (Xvfb, xdotool, import,
dbus-run-session, mutter, Qt's Wayland plugin); under CI=true a missing tool fails the test
(tests/support/needed_tools.py).
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import nested_compositor  # noqa: E402
import x11_driving  # noqa: E402
from nested_compositor import Compositor, Failure, ProgramWindow, X11Program  # noqa: E402

SCREEN = (1024, 768)                                 # mutter's window takes 800 x 600 of it
MAIN = (731, 489)
HEADING = (60, 56)                                   # "Wybierz  ćwiczenie", which takes no click
ABOUT_BUTTON = (16 + 313 // 2, 440 + 33 // 2)
OK_BUTTON = (168 + 97 // 2, 128 + 25 // 2)           # in the About window
CLEAR_OF_ABOUT = (700, 470)                          # the main window's lower right corner
# The clicked About button keeps the focus when its window closes; away and back with the keys,
# and Space opens the About window as a pupil at the keyboard opens it.
BY_KEYS = ("shift+Tab", "Tab", "space")
# What GNOME tells the programs it starts, on X11 as on Wayland: Qt takes a platform theme for it
# (GTK's where qt6-gtk-platformtheme is installed), whose palette the reference must share.
GNOME = {"XDG_CURRENT_DESKTOP": "GNOME"}


# ---- X11: the reference -------------------------------------------------------------------------

def x11_reference(program, camera):
    """The start screen, and the About window opened by a click and by keys, on bare X11."""
    with X11Program(program, **GNOME) as x11:
        main = x11.find_window("Zarnilo")
        # Bare Xvfb has no window manager: a click on the heading gives the window the focus.
        x11.click(main, HEADING)
        start = camera.settled("x11-start", main)
        if (start.width, start.height) != MAIN:
            raise Failure(f"X11: the window is {start.width} x {start.height}")
        # By the mouse first, then by keys, as a pupil may.
        x11.click(main, ABOUT_BUTTON)
        about = x11.find_window("O programie", 10)
        by_mouse = camera.settled("x11-about-by-mouse", about)
        x11.click(about, OK_BUTTON)
        if not x11_driving.window_gone("O programie"):
            raise Failure("X11: OK left the About window open")
        x11.click(main, HEADING)
        x11_driving.key(*BY_KEYS, delay=150, window=main)
        about = x11.find_window("O programie", 10)
        by_keys = camera.settled("x11-about-by-keys", about)
        if by_keys.rgb == by_mouse.rgb:
            raise Failure(f"X11: opened by keys, the About window's OK shows no focus frame ({by_keys.path})")
        return start, by_mouse, by_keys


# ---- Wayland: mutter ----------------------------------------------------------------------------

def mutter(folder):
    def command(runtime, socket):
        return ["mutter", "--nested", "--wayland", "--no-x11", f"--wayland-display={socket}"]
    return Compositor("mutter", command, folder, "mutter.log")


def within(place, size, other_place, other_size):
    return all(other_place[i] <= place[i] and place[i] + size[i] <= other_place[i] + other_size[i] for i in (0, 1))


def about_window(camera, run, picture, label, after):
    """The About window once `picture` shows: a ProgramWindow at its place."""
    try:
        place, _ = camera.wait_for(picture, label, seconds=10)
    except AssertionError as failure:
        state = "with OK's focus frame" if label.endswith("keys") else "without a focus frame"
        raise Failure(f"{label}: the About window is not the X11 one {state}: {failure}") from None
    number = run.toplevel_titled("O programie", after)
    if number is None:
        raise Failure(f"{label}: the About window shows, but no xdg_toplevel titled 'O programie' (see {run.log_path})")
    return ProgramWindow(run, number, place)


def check_about_window(camera, mutter_, main, references, report):
    _, by_mouse, by_keys = references
    run = main.run
    before = run.mark()
    mutter_.click(main, ABOUT_BUTTON)
    about = about_window(camera, run, by_mouse, "about-by-mouse", before)
    mutter_.click(about, OK_BUTTON)
    camera.wait_for(by_mouse, "about-closed-by-ok", seconds=10, absent=True)
    report.append(f"About window opened by a click: the X11 one, OK without a focus frame, at {about.place}; "
                  "OK closed it")

    before = run.mark()
    mutter_.click(main, HEADING)
    mutter_.keys(main, *BY_KEYS)
    about = about_window(camera, run, by_keys, "about-by-keys", before)
    report.append(f"About window opened by keys: the X11 one with OK's focus frame, at {about.place}")
    dialog_protocol = re.search(r"xdg_wm_dialog_v1[@#]\d+\.get_xdg_dialog", run.protocol()[before:])
    over_main = within(about.place, (by_keys.width, by_keys.height), main.place, MAIN)
    if dialog_protocol and not over_main:
        raise Failure(f"the About window, a modal dialog to the compositor, opened at {about.place}, "
                      f"not over the main window at {main.place}")
    report.append(f"About window {'within' if over_main else 'not within'} the main window at {main.place}; "
                  f"dialog protocol {'used' if dialog_protocol else 'not offered (Qt before 6.8 or mutter before 46)'}")

    # OK draws its focus frame only while its window has the keyboard: the frame, gone when the
    # click took the keyboard away, must come back by itself. mutter 48 holds a modal dialog's
    # parent back from the pointer altogether: there the click never reaches the program.
    try:
        mutter_.click(main, CLEAR_OF_ABOUT)
        clicked = "the click reached the blocked main window"
    except x11_driving.NeverReached as never:
        if not dialog_protocol:
            raise
        clicked = f"mutter kept the click from the main window under its modal dialog ({str(never)[:60]}...)"
    report.append(clicked)
    try:
        camera.wait_for(by_keys, "about-after-click-on-main", seconds=5)
    except AssertionError as failure:
        raise Failure(f"after a click on the blocked main window (which reached the program) the About window "
                      f"did not get the keyboard back (OK shows no focus frame): {failure}") from None
    mutter_.keys(about, "Return")
    try:
        for picture in (by_keys, by_mouse):
            camera.wait_for(picture, "about-closed-by-enter", seconds=5, absent=True)
    except AssertionError as failure:
        raise Failure(f"with the keyboard on the About window, Enter did not close it: {failure}") from None
    run.ensure_running("after the About window")
    report.append("a click on the blocked main window, then Enter: the keyboard was back on the About window, "
                  "and Enter on OK closed it")


def check_mutter(program, camera, folder, references, report):
    start_ref = references[0]
    mutter_ = mutter(folder)
    with nested_compositor.program_under(mutter_, program, camera, folder, "mutter", start_ref, seconds=30,
                                         **GNOME) as main:
        report.append(f"mutter, no variable of ours: xdg_toplevel@{main.toplevel}; the start screen is the X11 one "
                      f"pixel for pixel, at {main.place}")
        nested_compositor.check_maximise(camera, mutter_, main, start_ref, "main window", report,
                                         button_may_be_missing=True)
        check_about_window(camera, mutter_, main, references, report)


def on_display(args, camera, folder, report):
    references = x11_reference(args.program, camera)
    check_mutter(args.program, camera, folder, references, report)


if __name__ == "__main__":
    sys.exit(nested_compositor.main(__file__, "mutter", f"{SCREEN[0]}x{SCREEN[1]}", ["dbus-run-session", "mutter"],
                                    "dbus mutter", on_display, in_dbus_session=True))

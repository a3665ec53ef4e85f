#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Zarnilo as a native Wayland program under weston, compared with the same program on X11.

Usage: wayland_e2e.py PROGRAM [--shots DIR]

On a virtual X display (Xvfb) the program is first started on X11, where its start screen and
its About window are photographed as the reference, at scale 1 and at QT_SCALE_FACTOR=2, and the
About window must be transient for the main window (WM_TRANSIENT_FOR). Then weston runs nested in
that display (its X11 backend, so that xdotool's keys and clicks reach its seat), with a private
XDG_RUNTIME_DIR, its own socket and no on-screen keyboard, and the program is started as a
Wayland desktop starts it: XDG_SESSION_TYPE=wayland, WAYLAND_DISPLAY, no DISPLAY and no variable
of ours. WAYLAND_DEBUG=1 records what the program says to the compositor. Checked there:

1. it runs as a Wayland client, and its start screen is the X11 start screen pixel for pixel;
2. a click on the maximise button that Qt draws in the title bar leaves the program running,
   and its window comes back at its designed size, where it was;
3. lesson 1 played with the keyboard alone: Space on the first lesson button, Tab past the worked
   example and the arrow to the answer edit, an answer typed, Tab to the tick, Space: a face
   shows, and the answer label shows the right answer exactly when the face is the sad one;
   Shift+Tab to the arrow and Space draw the next task and empty the answer label;
4. the About window is the X11 About window pixel for pixel; its toplevel names the main
   window's as its parent (xdg_toplevel.set_parent); a click on the main window leaves it on top;
   its own maximise button leaves it at its size; OK closes it;
5. under weston at scale 2 the start screen is the X11 start screen at QT_SCALE_FACTOR=2.

Every click is a hand's (tests/support/x11_driving.py): the pointer comes into weston's window
from outside it, and the click waits until weston has told the program that the pointer is on
its window; keys wait until it has the keyboard. The virtual screen is larger than weston's
output, so that there is an outside to come from.

Screenshots and logs of a failure stay in a folder under DIR, which the failure names. Exit
status: 0 passed, 1 failed, 77 skipped because a tool is missing (Xvfb, xdotool, import, xprop,
weston, Qt's Wayland plugin); under CI=true a missing tool fails the test
(tests/support/needed_tools.py).
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import nested_compositor  # noqa: E402
import x11_driving  # noqa: E402
from nested_compositor import Compositor, Failure, ProgramWindow, X11Program  # noqa: E402

OUTPUT = (1600, 1100)                                # weston's output, in pixels at every scale
SCREEN = (OUTPUT[0] + 64, OUTPUT[1] + 64)            # the X screen, with room outside weston's window
MAIN = (731, 489)
HEADING = (60, 56)                                   # "Wybierz  ćwiczenie", which takes no click
ABOUT_BUTTON = (16 + 313 // 2, 440 + 33 // 2)
OK_BUTTON = (168 + 97 // 2, 128 + 25 // 2)           # in the About window
CLEAR_OF_ABOUT = (700, 470)                          # the main window's lower right corner
NEAR_CORNER = (4, 4)                                 # inside the main window, clear of every item
PANEL = (344, 256)                                   # the exercise panel, in the window
ANSWER_LABEL_BOX = (PANEL[0] + 11, PANEL[1] + 188, 190, 22)
FACE_BOX = (PANEL[0] + 224, PANEL[1] + 176, 40, 40)

WESTON_CONFIG = """\
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff406080
[input-method]
path=
"""


# ---- images -----------------------------------------------------------------------------------

def is_dark(r, g, b):
    return max(r, g, b) < 96        # label text is black; panels, hatch and discs are light


def is_sad_fill(r, g, b):
    return r == 0xFF and g == b and g <= 0xEF           # #FF0000 fading to #FFEFEF


def is_happy_fill(r, g, b):
    return r == 0xFF and g == 0xFF and b <= 0xD6        # #FFFF00 fading to #FFFFD6


# ---- X11: the reference -------------------------------------------------------------------------

def x11_reference(program, camera, scale, report):
    with X11Program(program, scale) as x11:
        main = x11.find_window("Zarnilo")
        # Bare Xvfb has no window manager: a click on the heading gives the window the focus, as
        # a compositor gives it to a new window.
        x11.click(main, [c * scale for c in HEADING])
        start = camera.settled(f"x11-start-{scale}x", main)
        if (start.width, start.height) != tuple(c * scale for c in MAIN):
            raise Failure(f"X11 at scale {scale}: the window is {start.width} x {start.height}")
        if scale != 1:
            return start, None
        x11.click(main, ABOUT_BUTTON)
        about = x11.find_window("O programie", 10)
        about_shot = camera.settled("x11-about", about)
        transient = subprocess.run(["xprop", "-id", about, "WM_TRANSIENT_FOR"], capture_output=True,
                                   text=True, timeout=10).stdout
        ids = re.findall(r"0x[0-9a-f]+", transient)
        if not ids or int(ids[0], 16) != int(main):
            raise Failure(f"X11: the About window is not transient for the main window ({transient.strip()!r}, "
                          f"main window {hex(int(main))})")
        report.append(f"X11: the About window is transient for the main window ({ids[0]})")
        return start, about_shot


# ---- Wayland: weston ----------------------------------------------------------------------------

def weston(folder, scale):
    def command(runtime, socket):
        config = os.path.join(runtime, "weston.ini")
        with open(config, "w") as f:
            f.write(WESTON_CONFIG)
        return ["weston", "--backend=x11-backend.so", "--use-pixman", f"--scale={scale}",
                f"--width={OUTPUT[0] // scale}", f"--height={OUTPUT[1] // scale}", f"--socket={socket}",
                f"--config={config}"]
    return Compositor("weston", command, folder, f"weston-{scale}x.log")


def check_maximise(camera, weston_, window, reference, context, report):
    nested_compositor.check_maximise(camera, weston_, window, reference, context, report)
    # Weston ended the program at the next drawing of a window that kept its size when maximised.
    weston_.click(window, NEAR_CORNER)
    time.sleep(0.5)
    window.run.ensure_running(f"{context}: after a click that follows the maximise request")
    camera.wait_for(reference, f"{context}-after-click", seconds=5, at=window.place)
    report.append(f"{context}: the program runs on after a click that follows the maximise")


def play_lesson_by_keys(camera, weston_, main, report):
    """Lesson 1 with the keyboard alone; the first lesson button has the focus at start."""
    place = main.place

    def face_and_label(label):
        shot = camera.grab(label)
        face = (FACE_BOX[0] + place[0], FACE_BOX[1] + place[1], FACE_BOX[2], FACE_BOX[3])
        answer = (ANSWER_LABEL_BOX[0] + place[0], ANSWER_LABEL_BOX[1] + place[1], *ANSWER_LABEL_BOX[2:])
        return shot.count(face, is_sad_fill), shot.count(face, is_happy_fill), shot.count(answer, is_dark), shot

    # Tab passes the worked example (a stop right after its lesson button) and the arrow.
    weston_.keys(main, "space", "Tab", "Tab", "Tab")
    x11_driving.type_text("0", delay=100, window=main)
    weston_.keys(main, "Tab", "space")
    deadline = time.monotonic() + 3
    while True:
        sad, happy, label_ink, shot = face_and_label("lesson1-checked")
        if sad > 50 or happy > 50 or time.monotonic() > deadline:
            break
    main.run.ensure_running("lesson 1")
    if not (sad > 50 or happy > 50):
        raise Failure(f"lesson 1: no face after the answer was checked with the keyboard ({shot.path})")
    if (sad > 50) != (label_ink > 0):
        mood = "sad" if sad > 50 else "happy"
        raise Failure(f"lesson 1: a {mood} face, and the answer label has {label_ink} dark pixels ({shot.path})")
    verdict = "wrong (sad face, the right answer shown)" if sad > 50 else "right (happy face)"
    weston_.keys(main, "shift+Tab", "shift+Tab", "space")
    deadline = time.monotonic() + 3
    while True:
        _, _, label_ink, shot = face_and_label("lesson1-next")
        if label_ink == 0 or time.monotonic() > deadline:
            break
    if label_ink:
        raise Failure(f"lesson 1: the arrow pressed with the keyboard left the answer label showing ({shot.path})")
    main.run.ensure_running("lesson 1: next task")
    report.append(f"lesson 1 by keys: the answer 0 was judged {verdict}; Shift+Tab, Space drew the next task")


def check_about_window(camera, weston_, main, about_ref, report):
    run = main.run
    before = run.mark()
    weston_.click(main, ABOUT_BUTTON)
    about_place, _ = camera.wait_for(about_ref, "wayland-about")
    protocol = run.protocol()[before:]
    number = run.toplevel_titled("O programie", before)
    parent = re.search(nested_compositor.TOPLEVEL + rf"{number}\.set_parent\({nested_compositor.TOPLEVEL}(\d+)\)",
                       protocol) if number else None
    if not parent or parent.group(1) != main.toplevel:
        raise Failure(f"the About window's toplevel (xdg_toplevel@{number}) does not name the main window's "
                      f"(xdg_toplevel@{main.toplevel}) as its parent (see {run.log_path})")
    report.append(f"About window: pixel for pixel the X11 one, at {about_place}; "
                  f"xdg_toplevel@{number}.set_parent(xdg_toplevel@{main.toplevel})")
    about = ProgramWindow(run, number, about_place)

    weston_.click(main, CLEAR_OF_ABOUT)
    time.sleep(0.5)
    _, shot = camera.wait_for(about_ref, "about-after-click-on-main", seconds=3)
    if shot.find(about_ref) != about_place:
        raise Failure(f"a click on the main window moved the About window ({shot.path})")
    report.append("About window: still whole on top after a click on the main window")

    check_maximise(camera, weston_, about, about_ref, "About window", report)
    weston_.click(about, OK_BUTTON)
    camera.wait_for(about_ref, "about-closed", seconds=5, absent=True)
    run.ensure_running("after the About window")


def check_wayland(program, camera, folder, start_ref, about_ref, report):
    weston_ = weston(folder, 1)
    with nested_compositor.program_under(weston_, program, camera, folder, "1x", start_ref) as main:
        report.append(f"Wayland, no variable of ours: xdg_toplevel@{main.toplevel}; the start screen is the X11 one "
                      f"pixel for pixel, at {main.place}")
        check_maximise(camera, weston_, main, start_ref, "main window", report)
        play_lesson_by_keys(camera, weston_, main, report)
        check_about_window(camera, weston_, main, about_ref, report)
        errors = [line for line in main.run.protocol().splitlines() if "error" in line.lower()]
        if errors:
            raise Failure(f"protocol errors (see {main.run.log_path}): {errors[:3]}")


def check_wayland_scale_2(program, camera, folder, start_ref, report):
    with nested_compositor.program_under(weston(folder, 2), program, camera, folder, "2x", start_ref) as main:
        report.append(f"weston at scale 2: the start screen is the X11 one at QT_SCALE_FACTOR=2 pixel for pixel, "
                      f"at {main.place}")


def on_display(args, camera, folder, report):
    start_ref, about_ref = x11_reference(args.program, camera, 1, report)
    start_ref_2x, _ = x11_reference(args.program, camera, 2, report)
    check_wayland(args.program, camera, folder, start_ref, about_ref, report)
    check_wayland_scale_2(args.program, camera, folder, start_ref_2x, report)


if __name__ == "__main__":
    sys.exit(nested_compositor.main(__file__, "wayland", f"{SCREEN[0]}x{SCREEN[1]}", ["xprop", "weston"],
                                    "x11-utils weston", on_display))

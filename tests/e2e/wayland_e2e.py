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

Screenshots of a failure go into DIR. Exit status: 0 passed, 1 failed, 77 skipped because a tool
is missing (xvfb-run, xdotool, import, xprop, weston, Qt's Wayland plugin); under CI=true a missing
tool fails the test (tests/support/needed_tools.py).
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
import x11_driving  # noqa: E402
from screen_image import Image, outcome  # noqa: E402

SCREEN = (1600, 1100)
MAIN = (731, 489)
ABOUT = (281, 179)
HEADING = (60, 56)                                   # "Wybierz  ćwiczenie", which takes no click
ABOUT_BUTTON = (16 + 313 // 2, 440 + 33 // 2)
OK_BUTTON = (168 + 97 // 2, 128 + 25 // 2)           # in the About window
PANEL = (344, 256)                                   # the exercise panel, in the window
ANSWER_LABEL_BOX = (PANEL[0] + 11, PANEL[1] + 188, 190, 22)
FACE_BOX = (PANEL[0] + 224, PANEL[1] + 176, 40, 40)
# Qt's own title bar on Wayland (Qt 6.4 and 6.8 alike): 3 pixels of frame at the sides, and the
# maximise button's middle 40 pixels left of the frame's right edge, 15 above the client area.
FRAME_SIDE = 3
MAXIMISE_FROM_RIGHT, MAXIMISE_ABOVE = 40, 15
OUT_OF_THE_WAY = (SCREEN[0] - 5, SCREEN[1] - 5)      # the pointer, off weston's output

WESTON_CONFIG = """\
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff406080
[input-method]
path=
"""


class Failure(Exception):
    pass


# ---- images -----------------------------------------------------------------------------------

def is_dark(r, g, b):
    return max(r, g, b) < 96        # label text is black; panels, hatch and discs are light


def is_sad_fill(r, g, b):
    return r == 0xFF and g == b and g <= 0xEF           # #FF0000 fading to #FFEFEF


def is_happy_fill(r, g, b):
    return r == 0xFF and g == 0xFF and b <= 0xD6        # #FFFF00 fading to #FFFFD6


# ---- the X display ----------------------------------------------------------------------------

class Display:
    def __init__(self, folder):
        self.folder, self.shots = folder, 0

    def xdotool(self, *args):
        return x11_driving.xdotool(*args)

    def click(self, x, y):
        x11_driving.click_on_screen((x, y), then=("mousemove", *OUT_OF_THE_WAY))

    def click_in(self, window, x, y):
        x11_driving.click(window, (x, y), then=("mousemove", *OUT_OF_THE_WAY))

    def keys(self, *names):
        x11_driving.key(*names, delay=150)

    def grab(self, label, window="root"):
        self.shots += 1
        path = os.path.join(self.folder, f"{self.shots:02d}-{label}.ppm")
        subprocess.run(["import", "-window", window, "-depth", "8", f"ppm:{path}"], check=True, timeout=30)
        try:
            return Image(path)
        except ValueError as error:
            raise Failure(str(error)) from error

    def find_window(self, title, seconds=20):
        found = x11_driving.find_window(title, seconds)
        if found is None:
            raise Failure(f'no X11 window "{title}" within {seconds} s')
        return found

    def wait_for(self, part, label, seconds=20, absent=False, at=None):
        """Screenshots until `part` shows on the screen, at `at` if given (or, with absent, until it
        no longer shows)."""
        deadline = time.monotonic() + seconds
        while True:
            shot = self.grab(label)
            place = shot.find(part)
            if (place is None) == absent and (at is None or place == at):
                return place, shot
            if time.monotonic() > deadline:
                state = "still shows" if absent else f"does not show at {at}" if at else "does not show"
                raise Failure(f"{label}: {os.path.basename(part.path)} {state} on the screen within {seconds} s "
                              f"(found at {place}; last screenshot {shot.path})")
            time.sleep(0.3)


def settle(display, label, grab):
    """A screenshot taken once two in a row agree, after the first paints and the fades of the
    title bar are over."""
    previous = grab()
    for _ in range(20):
        time.sleep(0.3)
        shot = grab()
        if shot.rgb == previous.rgb:
            return shot
        previous = shot
    raise Failure(f"{label}: the window never stopped changing ({shot.path})")


# ---- X11: the reference -------------------------------------------------------------------------

def x11_environment(scale):
    env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(QT_QPA_PLATFORM="xcb", XDG_SESSION_TYPE="x11", XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="zarnilo-x11-"))
    if scale != 1:
        env["QT_SCALE_FACTOR"] = str(scale)
    return env


def x11_reference(program, display, scale, report):
    env = x11_environment(scale)
    process = subprocess.Popen([program], env=env)
    try:
        main = display.find_window("Zarnilo")
        # Bare Xvfb has no window manager: a click on the heading gives the window the focus, as
        # a compositor gives it to a new window.
        display.click_in(main, *(c * scale for c in HEADING))
        start = settle(display, "x11-start", lambda: display.grab(f"x11-start-{scale}x", main))
        if (start.width, start.height) != tuple(c * scale for c in MAIN):
            raise Failure(f"X11 at scale {scale}: the window is {start.width} x {start.height}")
        if scale != 1:
            return start, None
        display.click_in(main, *ABOUT_BUTTON)
        about = display.find_window("O programie", 10)
        about_shot = settle(display, "x11-about", lambda: display.grab("x11-about", about))
        transient = subprocess.run(["xprop", "-id", about, "WM_TRANSIENT_FOR"], capture_output=True,
                                   text=True, timeout=10).stdout
        ids = re.findall(r"0x[0-9a-f]+", transient)
        if not ids or int(ids[0], 16) != int(main):
            raise Failure(f"X11: the About window is not transient for the main window ({transient.strip()!r}, "
                          f"main window {hex(int(main))})")
        report.append(f"X11: the About window is transient for the main window ({ids[0]})")
        return start, about_shot
    finally:
        child_processes.end(process)
        shutil.rmtree(env["XDG_RUNTIME_DIR"], ignore_errors=True)


# ---- Wayland: weston ----------------------------------------------------------------------------

class Weston:
    def __init__(self, folder, scale):
        self.runtime = tempfile.mkdtemp(prefix="zarnilo-weston-")
        os.chmod(self.runtime, 0o700)
        self.socket = f"zarnilo-e2e-{os.getpid()}-{scale}"
        config = os.path.join(self.runtime, "weston.ini")
        with open(config, "w") as f:
            f.write(WESTON_CONFIG)
        self.log = open(os.path.join(folder, f"weston-{scale}x.log"), "w")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        env.pop("WAYLAND_DISPLAY", None)
        self.process = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", f"--scale={scale}",
             f"--width={SCREEN[0] // scale}", f"--height={SCREEN[1] // scale}", f"--socket={self.socket}", f"--config={config}"],
            env=env, stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 20
        while not os.path.exists(os.path.join(self.runtime, self.socket)):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise Failure(f"weston did not start (see {self.log.name})")
            time.sleep(0.1)

    def client_environment(self):
        """What a Wayland desktop session gives a program it starts: nothing of ours."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_WAYLAND_DECORATION")}
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket, XDG_SESSION_TYPE="wayland",
                   WAYLAND_DEBUG="1")
        return env

    def stop(self):
        child_processes.end(self.process)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)  # its socket and settings; the log is in the folder


class WaylandProgram:
    """The program under weston, with its side of the protocol in a log."""

    def __init__(self, program, weston, folder, label):
        self.log_path = os.path.join(folder, f"protocol-{label}.log")
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen([program], env=weston.client_environment(), stdout=self.log,
                                        stderr=subprocess.STDOUT)

    def protocol(self):
        self.log.flush()
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def ensure_running(self, context):
        if self.process.poll() is not None:
            tail = self.protocol().strip().splitlines()[-3:]
            raise Failure(f"{context}: the program ended with status {self.process.returncode}: " + " | ".join(tail))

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


# An object in WAYLAND_DEBUG's lines: xdg_toplevel@19 (libwayland 1.21, Debian 12) or xdg_toplevel#19 (1.23).
TOPLEVEL = r"xdg_toplevel[@#]"


def toplevel_titled(text, title):
    match = re.search(TOPLEVEL + r"(\d+)\.set_title\(\"" + re.escape(title) + r"\"\)", text)
    return match.group(1) if match else None


def check_maximise(display, run, window, place, reference, context, report):
    """Clicks the maximise button of Qt's title bar over a window of `reference`'s size at `place`."""
    x = place[0] + reference.width + FRAME_SIDE - MAXIMISE_FROM_RIGHT
    y = place[1] - MAXIMISE_ABOVE
    before = len(run.protocol())
    display.click(x, y)
    asked = run.wait_in_protocol(TOPLEVEL + rf"{window}\.set_maximized\(\)", f"{context}: maximise", before)
    run.wait_in_protocol(TOPLEVEL + rf"{window}\.unset_maximized\(\)", f"{context}: back from maximised",
                         asked.end())
    display.wait_for(reference, f"{context}-after-maximise", seconds=10, at=place)
    # Weston ended the program at the next drawing of a window that kept its size when maximised.
    display.click(place[0] + 4, place[1] + 4)
    time.sleep(0.5)
    run.ensure_running(f"{context}: after a click that follows the maximise request")
    display.wait_for(reference, f"{context}-after-click", seconds=5, at=place)
    report.append(f"{context}: the maximise button asked the compositor (set_maximized), the window asked "
                  f"back (unset_maximized) and stands again at its size at {place}; the program runs on")


def play_lesson_by_keys(display, run, place, report):
    """Lesson 1 with the keyboard alone; the first lesson button has the focus at start."""
    def face_and_label(label):
        shot = display.grab(label)
        face = (FACE_BOX[0] + place[0], FACE_BOX[1] + place[1], FACE_BOX[2], FACE_BOX[3])
        answer = (ANSWER_LABEL_BOX[0] + place[0], ANSWER_LABEL_BOX[1] + place[1], *ANSWER_LABEL_BOX[2:])
        return shot.count(face, is_sad_fill), shot.count(face, is_happy_fill), shot.count(answer, is_dark), shot

    # Tab passes the worked example (a stop right after its lesson button) and the arrow.
    display.keys("space", "Tab", "Tab", "Tab")
    display.xdotool("type", "--delay", "100", "0")
    display.keys("Tab", "space")
    deadline = time.monotonic() + 3
    while True:
        sad, happy, label_ink, shot = face_and_label("lesson1-checked")
        if sad > 50 or happy > 50 or time.monotonic() > deadline:
            break
    run.ensure_running("lesson 1")
    if not (sad > 50 or happy > 50):
        raise Failure(f"lesson 1: no face after the answer was checked with the keyboard ({shot.path})")
    if (sad > 50) != (label_ink > 0):
        mood = "sad" if sad > 50 else "happy"
        raise Failure(f"lesson 1: a {mood} face, and the answer label has {label_ink} dark pixels ({shot.path})")
    verdict = "wrong (sad face, the right answer shown)" if sad > 50 else "right (happy face)"
    display.keys("shift+Tab", "shift+Tab", "space")
    deadline = time.monotonic() + 3
    while True:
        _, _, label_ink, shot = face_and_label("lesson1-next")
        if label_ink == 0 or time.monotonic() > deadline:
            break
    if label_ink:
        raise Failure(f"lesson 1: the arrow pressed with the keyboard left the answer label showing ({shot.path})")
    run.ensure_running("lesson 1: next task")
    report.append(f"lesson 1 by keys: the answer 0 was judged {verdict}; Shift+Tab, Space drew the next task")


def check_wayland(program, display, folder, start_ref, about_ref, report):
    weston = Weston(folder, 1)
    run = None
    try:
        run = WaylandProgram(program, weston, folder, "1x")
        place, _ = display.wait_for(start_ref, "wayland-start")
        protocol = run.protocol()
        main = toplevel_titled(protocol, "Zarnilo")
        if main is None:
            raise Failure(f"no xdg_toplevel titled Zarnilo: the program did not run on Wayland (see {run.log_path})")
        report.append(f"Wayland, no variable of ours: xdg_toplevel@{main}; the start screen is the X11 one pixel for "
                      f"pixel, at {place}")

        check_maximise(display, run, main, place, start_ref, "main window", report)
        play_lesson_by_keys(display, run, place, report)

        before = len(run.protocol())
        display.click(place[0] + ABOUT_BUTTON[0], place[1] + ABOUT_BUTTON[1])
        about_place, _ = display.wait_for(about_ref, "wayland-about")
        protocol = run.protocol()[before:]
        about = toplevel_titled(protocol, "O programie")
        parent = re.search(TOPLEVEL + rf"{about}\.set_parent\({TOPLEVEL}(\d+)\)", protocol) if about else None
        if not parent or parent.group(1) != main:
            raise Failure(f"the About window's toplevel (xdg_toplevel@{about}) does not name the main window's "
                          f"(xdg_toplevel@{main}) as its parent (see {run.log_path})")
        report.append(f"About window: pixel for pixel the X11 one, at {about_place}; "
                      f"xdg_toplevel@{about}.set_parent(xdg_toplevel@{main})")

        display.click(place[0] + 700, place[1] + 470)  # the main window's lower right corner, clear of it
        time.sleep(0.5)
        _, shot = display.wait_for(about_ref, "about-after-click-on-main", seconds=3)
        if shot.find(about_ref) != about_place:
            raise Failure(f"a click on the main window moved the About window ({shot.path})")
        report.append("About window: still whole on top after a click on the main window")

        check_maximise(display, run, about, about_place, about_ref, "About window", report)
        display.click(about_place[0] + OK_BUTTON[0], about_place[1] + OK_BUTTON[1])
        display.wait_for(about_ref, "about-closed", seconds=5, absent=True)
        run.ensure_running("after the About window")
        errors = [line for line in run.protocol().splitlines() if "error" in line.lower()]
        if errors:
            raise Failure(f"protocol errors: {errors[:3]}")
    finally:
        if run:
            run.stop()
        weston.stop()


def check_wayland_scale_2(program, display, folder, start_ref, report):
    weston = Weston(folder, 2)
    run = None
    try:
        run = WaylandProgram(program, weston, folder, "2x")
        place, _ = display.wait_for(start_ref, "wayland-start-2x")
        report.append(f"weston at scale 2: the start screen is the X11 one at QT_SCALE_FACTOR=2 pixel for pixel, "
                      f"at {place}")
    finally:
        if run:
            run.stop()
        weston.stop()


def on_display(args):
    folder = tempfile.mkdtemp(prefix="zarnilo-wayland-")
    display = Display(folder)
    report = []
    try:
        display.xdotool("mousemove", *OUT_OF_THE_WAY)
        start_ref, about_ref = x11_reference(args.program, display, 1, report)
        start_ref_2x, _ = x11_reference(args.program, display, 2, report)
        check_wayland(args.program, display, folder, start_ref, about_ref, report)
        check_wayland_scale_2(args.program, display, folder, start_ref_2x, report)
    except (Failure, subprocess.SubprocessError) as failure:
        return outcome(report, folder, args.shots, "wayland", failure)
    return outcome(report, folder, args.shots, "wayland")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--shots")
    parser.add_argument("--on-display", action="store_true")
    args = parser.parse_args()
    if args.on_display:
        return on_display(args)
    status = needed_tools.status_if_missing(["xvfb-run", "xdotool", "import", "xprop", "weston"],
                                            "xvfb xauth xdotool imagemagick x11-utils weston")
    if status is not None:
        return status
    status = needed_tools.status_if_no_wayland_plugin()
    if status is not None:
        return status
    command = ["xvfb-run", "-a", "-s", f"-screen 0 {SCREEN[0]}x{SCREEN[1]}x24 -noreset",
               sys.executable, os.path.abspath(__file__), os.path.abspath(args.program), "--on-display"]
    if args.shots:
        command += ["--shots", args.shots]
    return subprocess.run(command).returncode


if __name__ == "__main__":
    sys.exit(main())

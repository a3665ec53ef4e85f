#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The end-to-end tests' hand (x11_driving.py) held to what it promises, on a virtual display of
its own, against plain X windows that record what reaches them:

* a window that maps under the pointer (as weston's does when it starts) is clicked with the
  pointer coming into it from outside: it is told the pointer left and came back before the
  press, and the button is held about a tenth of a second;
* a click on a window that another window covers, so that nothing reaches it, fails with "never
  reached the program", and the covered window is given no press;
* keys wait for the window to have the focus, fail with "never reached" when it never comes, and
  reach the window once it has it;
* under a compositor, the program's protocol log decides: the pointer counts only when it entered
  the surface of the window aimed at and has not left it, and a click only when the program was
  told of the left button's press (nested_compositor.ProgramWindow, on logs as libwayland 1.21 and
  1.23 write them);
* a compositor that never comes up is reported and ended, not left running.

Usage: x11_driving_test.py. Exit status: 0 passed, 1 failed, 77 skipped without Xvfb or xdotool
(under CI=true a missing tool fails).
"""

import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e  # noqa: E402
import nested_compositor  # noqa: E402
import x11_driving  # noqa: E402

KEY_PRESS, BUTTON_PRESS, BUTTON_RELEASE, ENTER_NOTIFY, LEAVE_NOTIFY, MAP_NOTIFY = 2, 4, 5, 7, 8, 19
EVENT_NAMES = {KEY_PRESS: "KeyPress", BUTTON_PRESS: "ButtonPress", BUTTON_RELEASE: "ButtonRelease",
               ENTER_NOTIFY: "EnterNotify", LEAVE_NOTIFY: "LeaveNotify", MAP_NOTIFY: "MapNotify"}
MASKS = (1 << 0) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5) | (1 << 17)  # keys, buttons, crossing, structure
REVERT_TO_PARENT, CURRENT_TIME = 2, 0


class XEvent(ctypes.Union):
    # XButtonEvent, XKeyEvent and XCrossingEvent begin alike: type, serial, send_event, display,
    # window, root, subwindow, time, x, y
    class Pointer(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
                    ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int)]
    _fields_ = [("type", ctypes.c_int), ("pointer", Pointer), ("pad", ctypes.c_long * 24)]


class Windows:
    """Plain X windows on the display, and the events they were sent."""

    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XCreateSimpleWindow.restype = ctypes.c_ulong
        self.x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                               ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                               ctypes.c_ulong]
        for name, arguments in (("XSelectInput", [ctypes.c_ulong, ctypes.c_long]), ("XMapRaised", [ctypes.c_ulong]),
                                ("XSetInputFocus", [ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]),
                                ("XStoreName", [ctypes.c_ulong, ctypes.c_char_p])):
            getattr(self.x, name).argtypes = [ctypes.c_void_p, *arguments]
        for name in ("XFlush", "XPending", "XCloseDisplay"):
            getattr(self.x, name).argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise AssertionError("the virtual display takes no connection")
        self.root = self.x.XDefaultRootWindow(self.display)
        self.events = {}

    def show(self, name, x, y, width, height):
        """A mapped window, once the server has mapped it; the events of its mapping are dropped."""
        window = self.x.XCreateSimpleWindow(self.display, self.root, x, y, width, height, 0, 0, 0xFFFFFF)
        self.x.XStoreName(self.display, window, name.encode())
        self.x.XSelectInput(self.display, window, MASKS)
        self.x.XMapRaised(self.display, window)
        self.x.XFlush(self.display)
        self.events[window] = []
        deadline = time.monotonic() + 10
        while not any(e[0] == "MapNotify" for e in self.read(window)):
            if time.monotonic() > deadline:
                raise AssertionError(f"the window {name} was never mapped")
            time.sleep(0.02)
        time.sleep(0.2)
        self.read(window).clear()
        return window

    def focus(self, window):
        self.x.XSetInputFocus(self.display, window, REVERT_TO_PARENT, CURRENT_TIME)
        self.x.XFlush(self.display)

    def read(self, window):
        """The events the window was sent so far: (name, server time in ms, x, y)."""
        event = XEvent()
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, ctypes.byref(event))
            p = event.pointer
            if p.window in self.events and event.type in EVENT_NAMES:
                self.events[p.window].append((EVENT_NAMES[event.type], p.time, p.x, p.y))
        return self.events[window]

    def settled_events(self, window):
        time.sleep(0.3)
        return list(self.read(window))


def expect_never_reached(action, words):
    try:
        action()
    except x11_driving.NeverReached as reached:
        if words not in str(reached) or "never reached the program" not in str(reached):
            raise AssertionError(f"NeverReached said {reached}, without {words!r}") from None
        return str(reached)
    raise AssertionError(f"no NeverReached: {words}")


def click_into_a_window_that_appeared_under_the_pointer(windows, report):
    x11_driving.xdotool("mousemove", "--sync", 150, 150)
    window = windows.show("appeared-under-the-pointer", 50, 50, 300, 200)
    x11_driving.click(window, (20, 30))
    names = [e[0] for e in windows.settled_events(window)]
    if names[-4:] != ["LeaveNotify", "EnterNotify", "ButtonPress", "ButtonRelease"]:
        raise AssertionError(f"the window was sent {names}: not the pointer leaving, coming back, a press and a release")
    press = next(e for e in windows.read(window) if e[0] == "ButtonPress")
    release = next(e for e in windows.read(window) if e[0] == "ButtonRelease")
    if (press[2], press[3]) != (20, 30):
        raise AssertionError(f"the press came at {press[2:]} in the window, not at (20, 30)")
    held = release[1] - press[1]
    if not 90 <= held <= 2000:
        raise AssertionError(f"the button was held {held} ms, not about 100")
    report.append(f"a window that appeared under the pointer: {' > '.join(names)}, the button held {held} ms")
    return window


def click_into_a_covered_window(windows, window, report):
    cover = windows.show("cover", 40, 40, 320, 220)
    windows.read(window).clear()
    said = expect_never_reached(lambda: x11_driving.click(window, (20, 30)), "never had the pointer")
    if any(e[0] == "ButtonPress" for e in windows.settled_events(window)):
        raise AssertionError("the covered window was given a press all the same")
    report.append(f"a covered window: {said[:90]}...")
    return cover


def keys_wait_for_the_focus(windows, window, report):
    windows.focus(windows.root)
    windows.read(window).clear()
    said = expect_never_reached(lambda: x11_driving.key("a", window=window), "never had the focus")
    if any(e[0] == "KeyPress" for e in windows.settled_events(window)):
        raise AssertionError("a key reached a window without the focus")
    windows.focus(window)
    x11_driving.key("a", window=window)
    if not any(e[0] == "KeyPress" for e in windows.settled_events(window)):
        raise AssertionError("with the focus on the window, the key did not reach it")
    report.append(f"keys: {said[:60]}... without the focus, and reached the window once it had it")


# ---- the protocol log under a compositor ---------------------------------------------------------

class LoggedRun:
    """Stands in for nested_compositor.WaylandProgram: a protocol log that grows as told."""

    def __init__(self):
        self.text, self.log_path = "", "protocol.log"

    def add(self, *lines):
        self.text += "".join(line + "\n" for line in lines)

    def protocol(self):
        return self.text

    def mark(self):
        return len(self.text)

    def seat_events(self, after=0):
        return [m.groups() for m in nested_compositor.SEAT_EVENT.finditer(self.text, after)]

    def ensure_running(self, context):
        pass


def protocol_log_decides(report):
    for sign, queue in (("@", ""), ("#", "{Default Queue} ")):
        run = LoggedRun()
        run.add(f"[1.0]  -> xdg_wm_base{sign}17.get_xdg_surface(new id xdg_surface{sign}18, wl_surface{sign}16)",
                f"[1.1]  -> xdg_surface{sign}18.get_toplevel(new id xdg_toplevel{sign}19)",
                f"[2.0]  -> xdg_wm_base{sign}17.get_xdg_surface(new id xdg_surface{sign}30, wl_surface{sign}29)",
                f"[2.1]  -> xdg_surface{sign}30.get_toplevel(new id xdg_toplevel{sign}31)")
        main, about = (nested_compositor.ProgramWindow(run, toplevel, (0, 0)) for toplevel in ("19", "31"))
        if (main.surface(), about.surface()) != ("16", "29"):
            raise AssertionError(f"the toplevels' surfaces read as {main.surface()}, {about.surface()}")
        mark = run.mark()
        run.add(f"[3.0] {queue}wl_pointer{sign}3.enter(5, wl_surface{sign}16, 60.000000, 56.000000)")
        if not main.has_pointer(mark) or about.has_pointer(mark):
            raise AssertionError(f"an enter on the main window's surface ({sign}) did not count for it alone")
        run.add(f"[3.5]  -> wl_pointer{sign}3.set_cursor(6, wl_surface{sign}40, 0, 0)",
                f"[4.0] {queue}wl_pointer{sign}3.leave(7, wl_surface{sign}16)")
        if main.has_pointer(mark):
            raise AssertionError(f"the pointer counted as on the main window after it left ({sign})")
        run.add(f"[5.0] {queue}wl_pointer{sign}3.enter(8, wl_surface{sign}16, 60.000000, 56.000000)",
                f"[5.1] {queue}wl_pointer{sign}3.button(9, 4711, 273, 1)",
                f"[5.2] {queue}wl_pointer{sign}3.button(10, 4811, 272, 0)")
        if not main.has_pointer(mark) or main.pressed(mark):
            raise AssertionError(f"a right button's press or a release alone counted as a click ({sign})")
        pressed_at = run.mark()
        run.add(f"[5.3] {queue}wl_pointer{sign}3.button(11, 4911, 272, 1)")
        if not main.pressed(pressed_at) or main.pressed(run.mark()):
            raise AssertionError(f"the press was not read, or was read before its mark ({sign})")
        # the About window closed and opened again: its objects are made anew, under new numbers
        run.add(f"[6.0]  -> xdg_wm_base{sign}17.get_xdg_surface(new id xdg_surface{sign}30, wl_surface{sign}33)",
                f"[6.1]  -> xdg_surface{sign}30.get_toplevel(new id xdg_toplevel{sign}31)")
        if about.surface() != "33":
            raise AssertionError(f"the About window made again reads as surface {about.surface()}, not 33")
    report.append("protocol log: the pointer on the window aimed at only, lost when it leaves, a click only with "
                  "its left press, the surface of a window made again (libwayland 1.21 and 1.23 lines)")


def a_compositor_that_never_comes_up_is_ended(report):
    folder = tempfile.mkdtemp(prefix="zarnilo-never-up-")
    started = []

    def command(runtime, socket):
        started.append(runtime)
        return ["sleep", "60"]  # makes no socket, shows no window
    try:
        nested_compositor.Compositor("sleeper", command, folder, "sleeper.log", seconds=1)
    except nested_compositor.Failure as failure:
        if "did not start" not in str(failure) or not os.path.exists(os.path.join(folder, "sleeper.log")):
            raise AssertionError(f"a compositor that never came up was reported as {failure}") from None
    else:
        raise AssertionError("a compositor that made no socket was taken for started")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    still = subprocess.run(["pgrep", "-P", str(os.getpid()), "-x", "sleep"], capture_output=True, text=True).stdout
    if still.strip() or os.path.exists(started[0]):
        raise AssertionError(f"the compositor that never came up still runs (process {still.strip()}) or left "
                             f"its runtime folder")
    report.append("a compositor that never came up: reported, ended, its runtime folder removed")


def on_display():
    report = []
    x11_driving.PATIENCE = 2.0
    windows = Windows()
    try:
        window = click_into_a_window_that_appeared_under_the_pointer(windows, report)
        click_into_a_covered_window(windows, window, report)
        keys_wait_for_the_focus(windows, window, report)
        protocol_log_decides(report)
        a_compositor_that_never_comes_up_is_ended(report)
    except AssertionError as failure:
        print("\n".join(report))
        print(f"FAILED: {failure}")
        return 1
    finally:
        windows.x.XCloseDisplay(windows.display)
    print("\n".join(report))
    print("PASSED")
    return 0


def main():
    if sys.argv[1:] == [e2e.ON_DISPLAY]:
        return on_display()
    return e2e.on_own_display(__file__, screen="640x480", tools=["xdotool"], packages="xdotool")

if __name__ == "__main__":
    sys.exit(main())

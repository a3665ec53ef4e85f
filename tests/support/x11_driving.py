# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Driving a window on an X display as a pupil's hand does, through xdotool: finding it, clicking
into it, typing. The end-to-end scripts share these; each script keeps its own checks.

A hand's click: the pointer comes into the window from outside it (weston's X11 backend gives its
clients no pointer event while the pointer has been inside its window since before that window
appeared), the click waits until the program has the pointer, and the button is held for a tenth
of a second (mutter gives the keyboard back to a window only for a click whose press comes before
its release). Keys wait until the program has the keyboard focus. What "the program has it" means
is the target's to say: an X window has the pointer when the X server reports the pointer in it,
the focus when the server's input focus is on it; a Wayland window under a nested compositor
when the program's own protocol log says so (nested_compositor.ProgramWindow).

When the pointer or the focus never comes to the program, NeverReached says so: the click or key
never reached it, which is a different fault from a program that got it and did nothing.
"""

import subprocess
import time

HOLD = 0.1        # seconds a hand holds the button down
PATIENCE = 10.0   # seconds a click or key waits for the program to have the pointer or the focus


class NeverReached(AssertionError):
    """A click or key that never reached the program: the message says what was waited for."""


def xdotool(*arguments, timeout=30, check=True):
    """Runs xdotool and gives back what it printed; a failing command raises, unless `check` is
    off (a search that finds nothing fails)."""
    return subprocess.run(["xdotool", *map(str, arguments)], check=check, capture_output=True, text=True,
                          timeout=timeout).stdout


def shown_windows(title):
    """The ids of the shown windows titled exactly `title`."""
    return xdotool("search", "--onlyvisible", "--name", f"^{title}$", check=False).split()


def every_shown_window():
    """The ids of every shown window, named or not."""
    return set(xdotool("search", "--onlyvisible", "--name", "", check=False).split())


def find_window(title, seconds=30, meanwhile=None):
    """The id of the shown window titled exactly `title`, or None when none shows in time.
    `meanwhile`, if given, is called between the searches: it may raise, when the program ended."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = shown_windows(title)
        if found:
            return found[0]
        if meanwhile:
            meanwhile()
        time.sleep(0.1)
    return None


def window_gone(title, seconds=10):
    """Whether no window titled `title` shows any more, waiting up to `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not shown_windows(title):
            return True
        time.sleep(0.1)
    return False


# ---- where the pointer and the focus are ------------------------------------------------------

def pointer():
    """The pointer's place on the screen and the id of the top-level window it is in (None: none)."""
    fields = dict(line.split("=", 1) for line in xdotool("getmouselocation", "--shell").split())
    window = int(fields["WINDOW"])
    return (int(fields["X"]), int(fields["Y"])), (window or None)


def focused_window():
    """The id of the window that has the keyboard focus, or None (no window, or the focus follows
    the pointer, as on a bare X server until a program takes it)."""
    found = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True, timeout=30)
    return int(found.stdout) if found.returncode == 0 and found.stdout.strip().isdigit() else None


def window_pid(window):
    """The process id a window names as its own (_NET_WM_PID), or None."""
    found = subprocess.run(["xdotool", "getwindowpid", str(window)], capture_output=True, text=True, timeout=30)
    return int(found.stdout) if found.returncode == 0 and found.stdout.strip().isdigit() else None


def root_window():
    return int(xdotool("search", "--maxdepth", "0", "--name", "").split()[0])


def keys_go_to(window):
    """Whether keys pressed now reach `window`: the focus is on it, or the focus follows the pointer
    (the focus on the root window, or no window) and the pointer is in it."""
    focus = focused_window()
    if focus == int(window):
        return True
    return focus in (None, root_window()) and pointer()[1] == int(window)


def geometry(window):
    """The window's place on the screen and size: x, y, width, height."""
    fields = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window).split())
    return int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"])


def screen_size():
    width, height = xdotool("getdisplaygeometry").split()
    return int(width), int(height)


def spot_off(window):
    """A corner of the screen outside the window, or None where the window covers the whole screen."""
    x, y, width, height = geometry(window)
    screen_width, screen_height = screen_size()
    for spot in ((screen_width - 1, screen_height - 1), (0, screen_height - 1), (screen_width - 1, 0), (0, 0)):
        if not (x <= spot[0] < x + width and y <= spot[1] < y + height):
            return spot
    return None


# ---- what a click or key is aimed at ------------------------------------------------------------

class X11Window:
    """A program's own window on the X display."""

    def __init__(self, window):
        self.window = int(window)
        self._pid = None

    def x11_window(self):
        """The X window that takes the X events meant for the program."""
        return self.window

    def origin(self):
        return geometry(self.window)[:2]

    def mark(self):
        return None

    def has_pointer(self, mark):
        return pointer()[1] == self.window

    def has_focus(self):
        """Whether the focus is on this window or another of the same program (its About window)."""
        focus = focused_window()
        if focus is None or focus == self.window:
            return focus == self.window
        return self.pid() is not None and window_pid(focus) == self.pid()

    def pid(self):
        if self._pid is None:
            self._pid = window_pid(self.window)
        return self._pid

    def pressed(self, mark):
        """Whether the program was given the press since `mark`: on X11 the server gives a press to
        the window the pointer is in, so once it has the pointer it gets the click."""
        return True

    def where_things_are(self):
        (x, y), under = pointer()
        return f"the pointer at {x}, {y} is in window {under}, the focus on {focused_window()}; " \
               f"the program's window is {self.window} at {geometry(self.window)}"


def as_target(window):
    """A window id as an X11Window; a target (an X11Window, a ProgramWindow under a compositor) as it is."""
    return window if hasattr(window, "has_pointer") else X11Window(window)


def wait_until(condition, seconds=None):
    deadline = time.monotonic() + (PATIENCE if seconds is None else seconds)
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


# ---- a hand's click and keys ----------------------------------------------------------------------

def click_on_screen(place, then=(), into=None, before_press=None):
    """A hand's left click at `place` on the screen: the pointer comes from outside the window that
    shows there (or the target `into`, a window id or a target), waits until the program has it,
    presses, holds and releases; `then`: xdotool commands after it, such as moving the pointer
    away; `before_press`, if given, is called just before the press. NeverReached when the program
    never has the pointer, or is never given the press.

    Where a window covers the whole screen the pointer cannot come from outside it; the X server
    itself tells a window that the pointer is in it when it maps under the pointer, so on X11 the
    click goes on; a compositor needs a screen larger than its window."""
    if into is None:
        xdotool("mousemove", "--sync", *place)
        into = pointer()[1]
        if into is None:
            raise NeverReached(f"the click at {place} never reached the program: no window there")
    target = as_target(into)
    mark = target.mark()
    outside = spot_off(target.x11_window())
    if outside is not None:
        xdotool("mousemove", "--sync", *outside)
    xdotool("mousemove", "--sync", *place)
    if not wait_until(lambda: target.has_pointer(mark)):
        raise NeverReached(f"the click at {place} never reached the program: it never had the pointer "
                           f"within {PATIENCE:.0f} s ({target.where_things_are()})")
    if before_press:
        before_press()
    xdotool("mousedown", "1", "sleep", HOLD, "mouseup", "1", *then)
    if not wait_until(lambda: target.pressed(mark)):
        raise NeverReached(f"the click at {place} never reached the program: it had the pointer, but was "
                           f"given no press within {PATIENCE:.0f} s ({target.where_things_are()})")


def click(window, place, scale=1.0, then=(), before_press=None):
    """A hand's left click at `place`, in the window's pixels at scale 1, on a window (an id or a
    target) drawn at `scale`; `then` and `before_press` as for click_on_screen."""
    target = as_target(window)
    x, y = target.origin()
    click_on_screen((x + round(place[0] * float(scale)), y + round(place[1] * float(scale))), then, target,
                    before_press)


def wait_for_focus(window, what="keys"):
    """Waits until the program's window (an id or a target) has the keyboard focus; NeverReached
    when it never comes, and the `what` are then not pressed."""
    target = as_target(window)
    if not wait_until(target.has_focus):
        raise NeverReached(f"{what} never reached the program: its window never had the focus within "
                           f"{PATIENCE:.0f} s, and they were not pressed ({target.where_things_are()})")


def type_text(text, delay=40, window=None):
    """Types `text` where the focus is; given the program's window (an id or a target), once that
    has the focus."""
    if window is not None:
        wait_for_focus(window, f"the text {text!r}")
    # "--": a text such as "-3" is typed, not read as an option.
    xdotool("type", "--delay", delay, "--", text)


def key(*names, delay=40, window=None):
    """Presses keys where the focus is; given the program's window, once that has the focus."""
    if window is not None:
        wait_for_focus(window, f"the keys {' '.join(names)}")
    xdotool("key", "--delay", delay, *names)

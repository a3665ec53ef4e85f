# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Driving a window on an X display as a pupil does, through xdotool: finding it, clicking into
it, typing. The end-to-end scripts share these; each script keeps its own checks."""

import subprocess
import time


def xdotool(*arguments, timeout=30, check=True):
    """Runs xdotool and gives back what it printed; a failing command raises, unless `check` is
    off (a search that finds nothing fails)."""
    return subprocess.run(["xdotool", *map(str, arguments)], check=check, capture_output=True, text=True,
                          timeout=timeout).stdout


def shown_windows(title):
    """The ids of the shown windows titled exactly `title`."""
    return xdotool("search", "--onlyvisible", "--name", f"^{title}$", check=False).split()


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


def click(window, place, scale=1.0, then=()):
    """A left click at `place`, in the window's pixels at scale 1, on a window drawn at `scale`;
    `then`: more xdotool commands in the same call, such as moving the pointer away."""
    x, y = (round(c * float(scale)) for c in place)
    xdotool("mousemove", "--window", window, x, y, "click", "1", *then)


def click_on_screen(place, then=()):
    """A left click at `place` on the screen, not in a window."""
    xdotool("mousemove", *place, "click", "1", *then)


def type_text(text, delay=40):
    # "--": a text such as "-3" is typed, not read as an option.
    xdotool("type", "--delay", delay, "--", text)


def key(*names, delay=40):
    xdotool("key", "--delay", delay, *names)

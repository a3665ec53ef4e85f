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


def find_window(title, seconds=30):
    """The id of the shown window titled exactly `title`, or None when none shows in time."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = shown_windows(title)
        if found:
            return found[0]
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


def click(window, place, scale=1.0):
    """A left click at `place`, in the window's pixels at scale 1, on a window drawn at `scale`."""
    x, y = (round(c * float(scale)) for c in place)
    xdotool("mousemove", "--window", window, x, y, "click", "1")


def type_text(text):
    # "--": a text such as "-3" is typed, not read as an option.
    xdotool("type", "--delay", "40", "--", text)


def key(*names):
    xdotool("key", "--delay", "40", *names)

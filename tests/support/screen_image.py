# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots searched for a window's picture: where on the screen a window shows, pixel for pixel.

A compositor places the program's windows where it likes, and on Wayland no tool reports where;
the picture of a window taken on X11 is found in a screenshot of the compositor's screen instead.
"""

import os
import shutil
import subprocess
import tempfile
import time

import ppm


class Image:
    def __init__(self, path):
        self.width, self.height, self.rgb = ppm.read(path)
        self.path = path

    def row(self, y, x=0, width=None):
        width = self.width - x if width is None else width
        start = (y * self.width + x) * 3
        return self.rgb[start:start + width * 3]

    def find(self, part):
        """The top-left corner at which `part` lies in this image pixel for pixel, or None."""
        first = part.row(0)
        at = self.rgb.find(first)
        while at >= 0:
            if at % 3 == 0:
                x, y = (at // 3) % self.width, (at // 3) // self.width
                if x + part.width <= self.width and y + part.height <= self.height and all(
                        self.row(y + r, x, part.width) == part.row(r) for r in range(part.height)):
                    return x, y
            at = self.rgb.find(first, at + 1)
        return None

    def count(self, box, predicate):
        """How many pixels of the box (x, y, width, height) `predicate(r, g, b)` accepts."""
        x0, y0, w, h = box
        row_pixels = (self.row(y, x0, w) for y in range(y0, y0 + h))
        return sum(predicate(*row[i:i + 3]) for row in row_pixels for i in range(0, len(row), 3))

    def differing_pixels(self, other):
        return sum(self.rgb[i:i + 3] != other.rgb[i:i + 3] for i in range(0, len(self.rgb), 3))


class Camera:
    """Screenshots of an X window (the root window unless told), numbered in a folder."""

    def __init__(self, folder):
        self.folder, self.shots = folder, 0

    def grab(self, label, window="root"):
        self.shots += 1
        path = os.path.join(self.folder, f"{self.shots:02d}-{label}.ppm")
        subprocess.run(["import", "-window", str(window), "-depth", "8", f"ppm:{path}"], check=True, timeout=30)
        return Image(path)

    def settled(self, label, window="root"):
        """A screenshot taken once two in a row agree: the first paints and any fade are over."""
        previous = self.grab(label, window)
        for _ in range(20):
            time.sleep(0.3)
            shot = self.grab(label, window)
            if shot.rgb == previous.rgb:
                return shot
            previous = shot
        raise AssertionError(f"{label}: the window never stopped changing ({shot.path})")

    def wait_for(self, part, label, seconds=20, absent=False, at=None):
        """Screenshots until `part` shows on the screen, at `at` if given (with `absent`, until it no
        longer shows): its place, or None with `absent`, and the last screenshot; AssertionError when
        time runs out, naming the last screenshot."""
        deadline = time.monotonic() + seconds
        while True:
            shot = self.grab(label)
            place = shot.find(part)
            if (place is None) == absent and (at is None or place == at):
                return place, shot
            if time.monotonic() > deadline:
                state = f"still shows at {place}" if absent else f"does not show at {at} (found at {place})" if at \
                    else "does not show"
                raise AssertionError(f"{label}: {os.path.basename(part.path)} {state} on the screen within "
                                     f"{seconds} s (last screenshot {shot.path})")
            time.sleep(0.3)


def outcome(report, folder, failure=None):
    """Prints what a test found and returns its exit status. A test that passed leaves nothing of its
    folder; one that failed keeps its screenshots and logs there, where its messages found them,
    and says where."""
    for line in report:
        print(line)
    if failure is None:
        shutil.rmtree(folder, ignore_errors=True)
        print("PASSED")
        return 0
    print(f"FAILED: {failure}")
    print(f"screenshots and logs: {folder}")
    return 1


def work_folder(shots, name):
    """Where a run writes its screenshots and logs: a new folder under `shots` if given (kept there
    when the test fails), else in the temporary folder."""
    if not shots:
        return tempfile.mkdtemp(prefix=f"zarnilo-{name}-")
    os.makedirs(shots, exist_ok=True)
    return tempfile.mkdtemp(prefix=f"{name}-{time.strftime('%Y%m%d-%H%M%S')}-", dir=shots)

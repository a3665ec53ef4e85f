# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots as the end-to-end scripts read them: an image of 8-bit RGB, pixel for pixel, and
where on the screen a window's picture shows.

Debian's Pillow (python3-pil) reads the files ImageMagick's `import` writes and writes the PNG
files a failure keeps; the checks themselves compare plain bytes, three a pixel row by row, so
that a test asks exactly what it means to (this colour, these bytes) and nothing is rounded.

A compositor places the program's windows where it likes, and on Wayland no tool reports where;
the picture of a window taken on X11 is found in a screenshot of the compositor's screen instead.
"""

import os
import subprocess
import sys
import time

try:
    from PIL import Image as Pillow
except ImportError:  # said by `missing`, before a test starts
    Pillow = None


def missing(python=sys.executable):
    """What the Python that runs a test's second half lacks for reading and writing images, as
    e2e.on_own_display takes it."""
    if python == sys.executable:
        there = Pillow is not None
    else:
        there = subprocess.run([python, "-c", "import PIL.Image"], capture_output=True).returncode == 0
    return [] if there else ["Pillow (python3-pil)"]


class Image:
    """An RGB image: `width`, `height`, `rgb` (three bytes a pixel, row by row), its `name`, the
    file it was read from or saved to (`path`, or None) and when it was taken (`taken_at`)."""

    def __init__(self, width, height, rgb, name, path=None, taken_at=None):
        self.width, self.height, self.rgb, self.name = width, height, bytes(rgb), name
        self.path, self.taken_at = path, taken_at

    @classmethod
    def read(cls, path, name=None):
        with Pillow.open(path) as picture:
            rgb = picture.convert("RGB")
            return cls(rgb.width, rgb.height, rgb.tobytes(), name or os.path.splitext(os.path.basename(path))[0], path)

    def save_png(self, path):
        Pillow.frombytes("RGB", (self.width, self.height), self.rgb).save(path, "PNG")
        self.path = path
        return path

    def row(self, y, x=0, width=None):
        width = self.width - x if width is None else width
        start = (y * self.width + x) * 3
        return self.rgb[start:start + width * 3]

    def _rows(self, box):
        """The rows of the box (x, y, width, height) that lie in the image, each cut to the image."""
        x0, y0, w, h = box
        left, right = max(0, x0), min(self.width, x0 + w)
        for y in range(max(0, y0), min(self.height, y0 + h)):
            if left < right:
                yield y, left, self.row(y, left, right - left)

    def pixels(self, box):
        for _, _, row in self._rows(box):
            for i in range(0, len(row), 3):
                yield row[i], row[i + 1], row[i + 2]

    def count(self, box, predicate):
        """How many pixels of the box (x, y, width, height) `predicate(r, g, b)` accepts."""
        return sum(1 for p in self.pixels(box) if predicate(*p))

    def columns(self, box, predicate):
        """The x of every column of the box in which `predicate(r, g, b)` accepts a pixel."""
        return {left + i // 3 for _, left, row in self._rows(box) for i in range(0, len(row), 3)
                if predicate(row[i], row[i + 1], row[i + 2])}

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

    def differing_pixels(self, other):
        return sum(self.rgb[i:i + 3] != other.rgb[i:i + 3] for i in range(0, len(self.rgb), 3))


def grid(images, name, per_row=16):
    """Lays out small images of one size in rows, 2 white pixels apart, in the order given."""
    cell_w, cell_h = images[0].width + 2, images[0].height + 2
    rows = (len(images) + per_row - 1) // per_row
    width, height = cell_w * min(per_row, len(images)), cell_h * rows
    rgb = bytearray(b"\xff" * (width * height * 3))
    for n, image in enumerate(images):
        left, top = (n % per_row) * cell_w, (n // per_row) * cell_h
        for y in range(image.height):
            start = ((top + y) * width + left) * 3
            rgb[start:start + image.width * 3] = image.row(y)
    return Image(width, height, rgb, name)


def screenshot(path, window="root", timeout=30):
    """A screenshot of an X window (the root window unless told) by ImageMagick's import, kept at
    `path` (a PPM file: written fastest, read exactly) and read."""
    subprocess.run(["import", "-window", str(window), "-depth", "8", f"ppm:{path}"], check=True, timeout=timeout)
    return Image.read(path)


class Camera:
    """Screenshots of an X window (the root window unless told), numbered in a folder."""

    def __init__(self, folder):
        self.folder, self.shots = folder, 0

    def grab(self, label, window="root"):
        self.shots += 1
        return screenshot(os.path.join(self.folder, f"{self.shots:02d}-{label}.ppm"), window)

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

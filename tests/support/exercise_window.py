# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The exercise panel of the real program on a virtual X display, driven and watched as a pupil
sees it: the tests of the answer check and of keyboard reach share it.

`Run` starts the built program, finds its window with xdotool, clicks and types into it, takes
screenshots and reads the shown labels through AT-SPI (`ScreenReader`). It checks:

* the answer label ("Odp:" at 13, 190 in the exercise panel, emptied by every lesson button): after
  a wrong answer dark text pixels appear right of "Odp:" (the right answer is shown there); after a
  right answer the whole label area holds no dark pixel at all (the label is empty, "Odp:" is gone
  too);
* the feedback face in the face box (224, 176 in the exercise panel, 40 x 40 drawn): red after a
  wrong answer, yellow after a right one. The face fades in and out within 2 s and is at full
  colour (fill #FF0000 or #FFFF00) for only one painter tick (100 ms) around 1 s after the check,
  while one `import` takes about 150 ms. The face box is therefore sampled every 20 ms with
  XGetImage from libX11 (through ctypes; libX11 is there wherever xdotool is), and the check asserts
  that the full-colour fill was seen, that no pixel of the other face's colours ever was, and the
  timing with room for a busy machine: nothing before 0.12 s (nominally 0.2 s), full colour
  between 0.7 and 1.6 s (nominally 1.0 s), still there at 1.5 s and wiped by 3 s (nominally 2.0 s).
  A program held up on a busy machine only comes late, so the bounds that a late face breaks grow
  by the time the program waited for a processor (its main thread's run-queue wait, from
  /proc/PID/schedstat); on a quiet machine that is nothing.
  On a busy machine the sampler, or the program's paint of that one frame, may be held up for
  longer than the frame lasts; when the samples miss the full colour the check is pressed again
  (the same answer, the same face), up to three checks in all, and one of them must show it.

`main` runs a test's own `Run` on a virtual display of its own (e2e.on_own_display), inside
`dbus-run-session` with the AT-SPI bus for the screen reader (accessibility_tree.py), saves the
screenshots of a failure and prints their paths.
"""

import ctypes
import ctypes.util
import os
import shutil
import subprocess
import tempfile
import threading
import time

import child_processes
import e2e
import needed_tools
import x11_driving
from accessibility_tree import ScreenReader, reader_missing, start_bus
from e2e import Failure
from screen_image import Image, grid, screenshot
from screen_image import missing as screen_image_missing

WINDOW_SIZE = (731, 489)

# Places in window coordinates. Both exercise panels lie at 344, 256 in the window.
PANEL = (344, 256)


def in_panel(x, y):
    return PANEL[0] + x, PANEL[1] + y


LESSON_BUTTON_CENTRE = {n: (16 + 313 // 2, top + 33 // 2)
                        for n, top in zip(range(1, 7), (80, 120, 160, 200, 240, 280))}
TICK_CENTRE = in_panel(272 + 20, 184 + 16)          # the tick button of either exercise panel
PROMPT_BOX = (*in_panel(13, 14), 280, 18)            # the prompt of either exercise panel
ODP_BOX = (*in_panel(13, 190), 34, 18)               # the answer label as the form shows it: "Odp:"
AFTER_ODP_BOX = (*in_panel(13 + 34 + 1, 188), 150, 22)  # where the right answer follows "Odp:"
ANSWER_LABEL_BOX = (*in_panel(11, 188), 190, 22)     # the whole answer label, however long
FACE_BOX = (*in_panel(224, 176), 40, 40)             # the part of the face box that frames cover
FACE_AREA = (0, 0, 40, 40)                           # the same in a grab of FACE_BOX
ANSWER_LABEL_AT = in_panel(13, 190)                  # the answer label, as the accessibility tree places it

FACE_FULL = {"happy": (0xFF, 0xFF, 0x00), "sad": (0xFF, 0x00, 0x00)}
# Face timing, in seconds after the check, with room for a busy machine (timers only come late):
FACE_NOT_BEFORE = 0.12       # nothing drawn before the stepper's second tick at 0.2 s
FULL_COLOUR_FROM = 0.7       # full colour comes with the tenth tick, at 1.0 s
FULL_COLOUR_BY = 1.6
STILL_THERE_AT = 1.5         # then it fades until 2.0 s,
FACE_GONE_BY = 3.0           # when it is wiped
FULL_FILL_MIN_PIXELS = 300   # a full face has about 600 fill pixels
FACE_CHECKS = 3              # checks pressed at most to see the one full-colour frame


def is_happy_fill(r, g, b):
    # the happy frames fill with #FFFF00 fading to #FFFFD6
    return r == 0xFF and g == 0xFF and b <= 0xD6


def is_sad_fill(r, g, b):
    # the sad frames fill with #FF0000 fading to #FFEFEF
    return r == 0xFF and g == b and g <= 0xEF


def is_face(r, g, b):
    return is_happy_fill(r, g, b) or is_sad_fill(r, g, b)


def is_dark(r, g, b):
    # label text is black; the panels, hatch, discs and grid are all light
    return max(r, g, b) < 96


def is_painted(shot):
    # a window mapped but not yet painted is black, every byte 0; painted, it is light but for
    # its texts, pictures and the yellow of its faces
    return shot.rgb.count(0) < len(shot.rgb) // 4


# ---- fast grabs of a small area with XGetImage --------------------------------------------------

class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def libx11():
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XInitThreads()  # before any other call: the face is sampled from a thread of its own
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


def wait_for_display(seconds):
    """True once the X server named by $DISPLAY takes a connection."""
    x = libx11()
    deadline = time.monotonic() + seconds
    while True:
        display = x.XOpenDisplay(None)
        if display:
            x.XCloseDisplay(display)
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.2)


class Grabber:
    """Copies a rectangle of a window from the X server in a few milliseconds."""

    def __init__(self, window):
        self.x = x = libx11()
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        # Xlib's own handler would end the whole process on an error (a window gone, say); with
        # this one a failed grab just returns nothing
        self._handler = X_ERROR_HANDLER(lambda display, event: 0)  # kept alive with the grabber
        x.XSetErrorHandler(self._handler)
        self.display = x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("XOpenDisplay failed")
        self.window = window

    def grab(self, box, name):
        x0, y0, w, h = box
        image = self.x.XGetImage(self.display, self.window, x0, y0, w, h, 0xFFFFFFFFFFFFFFFF, 2)
        if not image:
            return None
        try:
            im = image.contents
            if im.bits_per_pixel != 32 or im.red_mask != 0xFF0000 or im.blue_mask != 0xFF:
                raise RuntimeError(f"unexpected X image layout: {im.bits_per_pixel} bpp, "
                                   f"masks {im.red_mask:#x} {im.green_mask:#x} {im.blue_mask:#x}")
            raw = ctypes.string_at(im.data, im.bytes_per_line * h)
            rgb = bytearray(w * h * 3)
            for y in range(h):
                row = raw[y * im.bytes_per_line:y * im.bytes_per_line + w * 4]
                out = y * w * 3
                if im.byte_order == 0:  # LSBFirst: B, G, R, unused
                    rgb[out + 0:out + w * 3:3] = row[2::4]
                    rgb[out + 1:out + w * 3:3] = row[1::4]
                    rgb[out + 2:out + w * 3:3] = row[0::4]
                else:
                    rgb[out + 0:out + w * 3:3] = row[1::4]
                    rgb[out + 1:out + w * 3:3] = row[2::4]
                    rgb[out + 2:out + w * 3:3] = row[3::4]
            return Image(w, h, rgb, name)
        finally:
            self.x.XDestroyImage(image)

    def close(self):
        self.x.XCloseDisplay(self.display)


def waited_for_cpu(pid):
    """Seconds the process's main thread has waited for a processor so far (0 where unknown)."""
    try:
        with open(f"/proc/{pid}/schedstat") as stat:
            return int(stat.read().split()[1]) / 1e9
    except (OSError, ValueError, IndexError):
        return 0.0


class FaceWatch:
    """Samples the face box every 20 ms in a thread, from just before a check until told to stop."""

    def __init__(self, grabber, label, pid):
        self.grabber, self.label, self.pid = grabber, label, pid
        self.held_up = 0.0  # seconds the program waited for a processor while watched
        self.samples = []  # images, `taken_at` on the monotonic clock
        self.t0 = None
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)

    def start(self):
        self.t0 = self.started = time.monotonic()
        self._waited_before = waited_for_cpu(self.pid)
        self._thread.start()

    def mark_check(self):
        """Called once the press has been sent. The program took it somewhen between `start` and
        now (xdotool may take long on a busy machine), so times after the check count from now,
        and how long the press took is kept for the bounds that count from its start."""
        self.t0 = time.monotonic()
        self.press_took = self.t0 - self.started

    def _run(self):
        while not self._stop.is_set():
            now = time.monotonic()
            image = self.grabber.grab(FACE_BOX, self.label)
            if image is not None:
                image.taken_at = now  # made relative to the check by `after_check`
                self.samples.append(image)
            time.sleep(0.02)

    def after_check(self):
        """The samples taken from the press on, each with `taken_at` in seconds after it was sent."""
        later = [s for s in self.samples if s.taken_at >= self.started]
        for s in later:
            s.taken_at -= self.t0
        return later

    def _note_held_up(self):
        self.held_up = waited_for_cpu(self.pid) - self._waited_before

    def wait_until_gone(self, limit):
        """Waits until a face has been seen and then wiped, or until `limit` s after the check
        and as long again as the program waited for a processor meanwhile."""
        seen = False
        while True:
            self._note_held_up()
            if time.monotonic() - self.t0 >= limit + self.held_up:
                break
            if self.samples:
                latest = self.samples[-1]
                if latest.count(FACE_AREA, is_face):
                    seen = True
                elif seen and latest.taken_at - self.t0 > 0.5:
                    break
            time.sleep(0.05)
        time.sleep(0.3)  # and a little longer, to see that it stays away
        self._stop.set()
        self._thread.join()
        self._note_held_up()


# ---- the test ---------------------------------------------------------------------------------

class FullColourMissed(Failure):
    """The samples of one check did not catch the face's full-colour frame."""


class Run:
    def __init__(self, program, keep_shots, use_screen_reader):
        self.program, self.keep_shots = program, keep_shots
        self.use_screen_reader = use_screen_reader
        self.tmp = tempfile.mkdtemp(prefix="zarnilo-e2e-")
        self.shot_number = 0
        self.kept = []
        self.process = self.bus = None
        self.window = None
        self.reader = None
        self.grabber = None
        self.report = []
        self.started = time.monotonic()

    # -- driving --

    def click(self, place):
        self.ensure_running()
        x11_driving.click(self.window, place)

    def type_into(self, edit_box, text):
        x, y, w, h = edit_box
        self.click((x + w // 2, y + h // 2))
        # text shows as dark columns inside the border; the caret alone is one column wide
        inside = (x + 3, y + 3, w - 6, h - 6)
        x11_driving.key("ctrl+a", "BackSpace", delay=20, window=self.window)
        shot = self.wait_for(lambda s: len(s.columns(inside, is_dark)) <= 1, 2.0, "edit-emptied")
        if len(shot.columns(inside, is_dark)) > 1:
            raise Failure(f"the edit at {edit_box[:2]} keeps its text after Ctrl+A, Backspace", [shot])
        x11_driving.type_text(text, delay=30, window=self.window)
        shot = self.wait_for(lambda s: len(s.columns(inside, is_dark)) >= 3, 2.0, f"edit-{text}")
        if len(shot.columns(inside, is_dark)) < 3:
            raise Failure(f"the edit at {edit_box[:2]} does not show {text!r} after typing it, with the focus "
                          f"on the program", [shot])

    def screenshot(self, label):
        self.ensure_running()
        self.shot_number += 1
        name = f"{self.shot_number:02d}-{label}"
        image = screenshot(os.path.join(self.tmp, name + ".ppm"), self.window or "root", timeout=15)
        image.taken_at = time.monotonic() - self.started
        if self.keep_shots:
            self.kept.append(image)
        return image

    def time_is_up(self, seconds):
        """A clock for waiting on the program: it runs out `seconds` from now, and later by as long
        as the program waits for a processor meanwhile."""
        start, waited = time.monotonic(), self.program_waited()
        return lambda: time.monotonic() - start > seconds + self.program_waited() - waited

    def program_waited(self):
        return waited_for_cpu(self.process.pid) if self.process is not None else 0.0

    def wait_for(self, condition, seconds, label):
        """Takes screenshots until `condition` holds or the time is up; returns the last one."""
        up = self.time_is_up(seconds)
        while True:
            shot = self.screenshot(label)
            if condition(shot) or up():
                return shot
            time.sleep(0.05)

    def ensure_running(self):
        if self.process is not None and self.process.poll() is not None:
            raise Failure(f"the program ended on its own with status {self.process.returncode}")

    # -- start and stop --

    def start(self):
        if not wait_for_display(10):
            raise Failure(f"the virtual display {os.environ.get('DISPLAY')} takes no connection")
        env = dict(os.environ)
        env["QT_QPA_PLATFORM"] = "xcb"
        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = runtime
        if self.use_screen_reader:
            self.bus = start_bus()
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.process = subprocess.Popen([self.program], env=env)
        self.window = x11_driving.find_window("Zarnilo", 20, meanwhile=self.ensure_running)
        if self.window is None:
            self.ensure_running()
            raise Failure("no visible window titled 'Zarnilo' within 20 s")
        geometry = x11_driving.xdotool("getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in geometry.split())
        origin = (int(values["X"]), int(values["Y"]))
        size = (int(values["WIDTH"]), int(values["HEIGHT"]))
        if size != WINDOW_SIZE:
            raise Failure(f"the window is {size[0]} x {size[1]}, not 731 x 489",
                          [self.screenshot("window")])
        self.grabber = Grabber(int(self.window))
        if self.use_screen_reader:
            self.reader = ScreenReader(self.process.pid, origin)

    def stop(self):
        child_processes.end(self.process, self.bus)
        if self.grabber is not None:
            self.grabber.close()

    # -- checks --

    def check_face(self, watch, mood, context):
        """The face seen after a check: `mood` is "happy" or "sad"."""
        samples = watch.after_check()
        full = FACE_FULL[mood]
        own = is_happy_fill if mood == "happy" else is_sad_fill
        other = is_sad_fill if mood == "happy" else is_happy_fill
        whole = FACE_AREA
        strip = grid(samples, f"face-{context}") if samples else None
        images = [strip] if strip else []

        if len(samples) < 40:
            raise FullColourMissed(f"{context}: only {len(samples)} samples of the face box in "
                                   f"{samples[-1].taken_at if samples else 0:.1f} s", images)
        wrong = [s for s in samples if s.count(whole, other)]
        if wrong:
            raise Failure(f"{context}: the face box showed the colours of the other face at "
                          f"{wrong[0].taken_at:.2f} s (expected a {mood} face only)", images)
        full_at = [s.taken_at for s in samples
                   if s.count(whole, lambda *p: p == full) >= FULL_FILL_MIN_PIXELS]
        seen_at = [s.taken_at for s in samples if s.count(whole, own)]
        if not full_at:
            most = max(s.count(whole, lambda *p: p == full) for s in samples)
            gap = max(b.taken_at - a.taken_at for a, b in zip(samples, samples[1:]))
            raise FullColourMissed(f"{context}: the {mood} face never showed its full colour "
                                   f"#{full[0]:02X}{full[1]:02X}{full[2]:02X} (at most {most} such "
                                   f"pixels in one sample; seen at all: {bool(seen_at)}; longest gap "
                                   f"between samples {gap:.2f} s)", images)
        timing = (f"seen {seen_at[0]:.2f}-{seen_at[-1]:.2f} s after the check, full colour from "
                  f"{full_at[0]:.2f} s")
        if watch.press_took > 0.05:
            timing += f" (sending the press took {watch.press_took:.2f} s)"
        if watch.held_up > 0.05:
            timing += f" (the program waited {watch.held_up:.2f} s for a processor)"
        # The bounds that a face coming too early or going too soon breaks count from the start
        # of the press, the others from its end and grow by the time the program was held up:
        # a busy machine fails neither.
        early, late = watch.press_took, watch.held_up
        if seen_at[0] + early < FACE_NOT_BEFORE:
            raise Failure(f"{context}: the {mood} face came too early: {timing}", images)
        if not (FULL_COLOUR_FROM <= full_at[0] + early and full_at[0] <= FULL_COLOUR_BY + late):
            raise Failure(f"{context}: the {mood} face reached full colour at the wrong time "
                          f"(expected about 1 s): {timing}", images)
        if seen_at[-1] + early < STILL_THERE_AT:
            raise Failure(f"{context}: the {mood} face went too early (expected about 2 s): {timing}",
                          images)
        if samples[-1].count(whole, own) or seen_at[-1] > FACE_GONE_BY + late:
            raise Failure(f"{context}: the {mood} face was not wiped (expected at about 2 s): {timing}",
                          images)
        self.report.append(f"{context}: {mood} face {timing} ({len(samples)} samples)")
        if self.keep_shots and strip:
            self.kept.append(strip)

    def watch_face(self, watch, press, mood, context):
        """Checks the face `watch` sees after a check. Where its samples missed the full colour, waits
        for the face to go and calls `press` for another check of the same answer (it returns the
        new watch), up to FACE_CHECKS checks in all."""
        missed = []
        while True:
            watch.wait_until_gone(FACE_GONE_BY + 1)
            try:
                self.check_face(watch, mood, context)
            except FullColourMissed as failure:
                missed.append(str(failure))
                if len(missed) == FACE_CHECKS:
                    raise Failure(f"{context}: in {FACE_CHECKS} checks: " + "; ".join(missed),
                                  failure.images) from None
                self.wait_for_quiet_face()
                watch = press()
                continue
            if missed:
                self.report.append(f"{context}: full colour seen at check {len(missed) + 1} "
                                   f"(missed before: {'; '.join(missed)})")
            return

    def press_tick_and_watch(self):
        watch = FaceWatch(self.grabber, "face", self.process.pid)
        self.ensure_running()
        # the watch starts once the program has the pointer, just before the press: the moment of
        # the check lies between the press and the end of the release
        x11_driving.click(self.window, TICK_CENTRE, before_press=watch.start)
        watch.mark_check()
        return watch

    def wait_for_quiet_face(self):
        """Lets a running face animation end, so that the next check starts a fresh one."""
        up = self.time_is_up(4)
        clear_since = None
        while not up():
            image = self.grabber.grab(FACE_BOX, "face")
            if image is None or image.count(FACE_AREA, is_face):
                clear_since = None
            elif clear_since is None:
                clear_since = time.monotonic()
            elif time.monotonic() - clear_since > 0.3:
                return
            time.sleep(0.05)
        raise Failure("the face box did not clear within 4 s", [self.screenshot("face-stuck")])

    def wait_for_face(self):
        """Waits until a face shows in the face box."""
        up = self.time_is_up(4)
        while not up():
            image = self.grabber.grab(FACE_BOX, "face")
            if image is not None and image.count(FACE_AREA, is_face):
                return
            time.sleep(0.02)
        raise Failure("no face within 4 s of a check", [self.screenshot("no-face")])

    def answer_label_text(self):
        return self.reader.label_at(ANSWER_LABEL_AT, "answer label") if self.reader else None

    def check_wrong(self, context, expected_label):
        watch = self.press_tick_and_watch()
        shot = self.wait_for(lambda s: s.count(AFTER_ODP_BOX, is_dark) > 0, 2.0, f"{context}-label")
        if not shot.count(ODP_BOX, is_dark) or not shot.count(AFTER_ODP_BOX, is_dark):
            watch.wait_until_gone(0)
            raise Failure(f"{context}: the answer label does not show 'Odp:' followed by the right "
                          f"answer", [shot])
        if self.reader:
            text = self.answer_label_text()
            if text != expected_label:
                watch.wait_until_gone(0)
                raise Failure(f"{context}: the answer label reads {text!r}, expected "
                              f"{expected_label!r}", [shot])
        columns = sorted(shot.columns(ANSWER_LABEL_BOX, is_dark))
        self.report.append(f"{context}: answer label shown, text from x {columns[0]} to "
                           f"{columns[-1]}" + (f" ({expected_label!r})" if self.reader else ""))
        self.watch_face(watch, self.press_tick_and_watch, "sad", context)

    def check_right(self, context):
        watch = self.press_tick_and_watch()
        shot = self.wait_for(lambda s: s.count(ANSWER_LABEL_BOX, is_dark) == 0, 2.0, f"{context}-label")
        if shot.count(ANSWER_LABEL_BOX, is_dark):
            watch.wait_until_gone(0)
            raise Failure(f"{context}: the answer label is not empty after a right answer", [shot])
        if self.reader and self.answer_label_text() != "":
            watch.wait_until_gone(0)
            raise Failure(f"{context}: the answer label reads {self.answer_label_text()!r} after a "
                          f"right answer, expected an empty text", [shot])
        self.report.append(f"{context}: answer label empty")
        self.watch_face(watch, self.press_tick_and_watch, "happy", context)

    def choose_lesson(self, number, context):
        self.click(LESSON_BUTTON_CENTRE[number])
        shot = self.wait_for(lambda s: s.count(PROMPT_BOX, is_dark) > 0, 3.0, context)
        if not shot.count(PROMPT_BOX, is_dark):
            raise Failure(f"{context}: the click on lesson button {number} reached the program, which "
                          f"showed no exercise panel with its prompt", [shot])
        # a lesson command empties the answer label: no answer to another task stands there
        if shot.count(ANSWER_LABEL_BOX, is_dark):
            raise Failure(f"{context}: the answer label is not empty when the lesson starts", [shot])
        return shot

    def save(self, images, folder):
        os.makedirs(folder, exist_ok=True)
        paths = []
        for image in images:
            path = os.path.join(folder, image.name + ".png")
            image.save_png(path)
            paths.append(path)
        return paths


def on_display(args, run_class, name, needs_reader):
    absent = reader_missing() if not args.no_screen_reader else ["the screen reader's tools (not asked for)"]
    reader_ok = not absent
    if not reader_ok and (needs_reader or not args.no_screen_reader):
        status = needed_tools.status_without(", ".join(absent), "dbus at-spi2-core python3-pyatspi")
        if status != needed_tools.SKIPPED or needs_reader:
            return status
    stamp = time.strftime("%Y%m%d-%H%M%S")
    folder = os.path.join(args.shots, f"{name}-{stamp}-{os.getpid()}")
    run = run_class(os.path.abspath(args.program), args.keep_shots, reader_ok)
    print("right answers:", "read through the accessibility tree" if reader_ok else "found by trial")
    status = 0
    try:
        run.run()
    except Exception as failure:  # a Failure, or trouble with the tools: both fail the test
        status = 1
        e2e.say_failed(failure)
        images = getattr(failure, "images", [])
        try:
            images = images + [run.screenshot("at-failure")]
        except Exception as error:  # the failure itself is what counts
            print(f"  (no screenshot at the failure: {error})")
        for path in run.save(images, folder):
            print(f"  screenshot: {path}")
    finally:
        run.stop()
        if run.kept:
            for path in run.save(run.kept, folder):
                print(f"  kept: {path}")
        shutil.rmtree(run.tmp, ignore_errors=True)
    for line in run.report:
        print(" ", line)
    print(f"{'passed' if status == 0 else 'failed'} in {time.monotonic() - run.started:.1f} s")
    return status


def main(run_class, script, description, name, needs_reader=False):
    """The command line of a test script whose `run_class` plays its scenario: `script` is the
    script's own path, which runs again on a display of its own (e2e.on_own_display)."""
    parser = e2e.arguments(description)
    parser.set_defaults(shots=os.path.join(tempfile.gettempdir(), "zarnilo-e2e-shots"))
    parser.add_argument("--keep-shots", action="store_true", help="save every screenshot")
    parser.add_argument("--no-screen-reader", action="store_true",
                        help="find lesson 3's answer by trial, without the accessibility tree")
    args = parser.parse_args()
    args.shots = os.path.abspath(args.shots)

    if args.on_display:
        return on_display(args, run_class, name, needs_reader)

    forwarded = [args.program, "--shots", args.shots]
    if args.keep_shots:
        forwarded.append("--keep-shots")
    if args.no_screen_reader:
        forwarded.append("--no-screen-reader")
    # The screen reader's bus is the D-Bus session's; without dbus-run-session the second half says
    # what is missing.
    inside = ["dbus-run-session", "--"] if shutil.which("dbus-run-session") and not args.no_screen_reader else []
    return e2e.on_own_display(script, forwarded, tools=["xdotool", "import"], packages="xdotool imagemagick python3-pil",
                              also_missing=screen_image_missing(e2e.SYSTEM_PYTHON), program=args.program, inside=inside,
                              python=e2e.SYSTEM_PYTHON)

#!/usr/bin/python3

# SPDX-FileCopyrightText: 2027 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end test of the Windows package: zarnilo.exe, unpacked from its zip, under Wine.

Usage: program_under_wine_e2e.py ZIP [--shots DIR] [--keep-shots] [--scale PERCENT]

The zip is unpacked into a temporary folder and the program started from there with a Wine prefix
of its own, in a Polish locale, on a virtual display of its own with openbox as the window manager
(Wine leaves placing and focusing its windows to one). It is driven as a pupil's hand drives it
(tests/support/x11_driving.py) and checked on screenshots as the Linux program's answer check is
(tests/support/exercise_window.py):

* the window is 731 x 489 pixels (at 100 %), or that scaled (--scale: Windows' display scale,
  set as the prefix's LogPixels);
* lesson 2 ("Zmiana wykładnika potęgi ") writes its numbers with the regional decimal comma: a
  glyph below the digits' baseline in the task line, which a full stop does not have;
* an answer typed with a decimal comma ("1,5") is wrong: "Odp:" with the right answer, the sad
  face; then the right exponent, found by trial over the exponents the lesson draws (-4 to 4),
  empties the answer label and brings the happy face;
* "O programie" opens the About window and its OK button closes it, and the main window is there
  still: the program keeps one process and ends when its window is closed.

Wine hands the program no QT_* variable, so the program runs as on Windows; FREETYPE_PROPERTIES,
which Wine's own FreeType reads on the Unix side, is given to Wine so that the shipped Liberation
Sans is hinted as on Linux. Screen readers cannot be tested under Wine (a UI Automation client that
walks the window hangs Qt under Wine 8).

Exit status: 0 passed, 1 failed (screenshots saved, their paths printed), 77 skipped when Wine,
Xvfb, openbox, xdotool or import is missing (under CI a missing tool fails).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import child_processes  # noqa: E402
import e2e  # noqa: E402
import x11_driving  # noqa: E402
from e2e import Failure  # noqa: E402
from exercise_window import (ANSWER_LABEL_BOX, PANEL, TICK_CENTRE, WINDOW_SIZE, Grabber, Run,  # noqa: E402
                             in_panel, is_dark, is_painted, wait_for_display)
from screen_image import missing as screen_image_missing  # noqa: E402

# Lesson 2's task line, Label2 at 53, 86 in the exercise panel, 21 px Arial: its digits stand on a
# baseline 18 px below the label's top, and only a comma's tail reaches below it (1 to 3 pixels,
# grey where it is antialiased).
BELOW_BASELINE = (*in_panel(53, 86 + 19), 280, 4)
TASK_ROW = PANEL[1] + 86 + 12                  # a row through the task line's digits
NEXT_CENTRE = in_panel(320 + 20, 184 + 16)     # the arrow, right of the tick


def is_ink(r, g, b):
    return max(r, g, b) < 160
# The answer edit follows the task line at the exponent's height: its place depends on the line.
EDIT_ROW_TOP = PANEL[1] + 64
EDIT_SIZE = (41, 26)
LESSON2_EXPONENTS = [str(e) for e in range(-4, 5)]
ABOUT_BUTTON = (16 + 313 // 2, 440 + 16)  # "O programie" at the foot of the lesson buttons
ABOUT_OK = (168 + 97 // 2, 128 + 25 // 2)
WEB_LINK = (8 + 40, 120 + 8)    # Label5, the web address
MAIL_LINK = (8 + 50, 136 + 8)   # Label17, the mail address


def parent_window(window):
    """The X parent of `window`, or None at the root."""
    tree = subprocess.run(["xwininfo", "-tree", "-id", str(window)], capture_output=True, text=True,
                          timeout=30).stdout
    for line in tree.splitlines():
        if "Parent window id:" in line:
            parent = int(line.split(":", 1)[1].split()[0], 16)
            return None if "(the root window)" in line else parent
    return None


def absolute_geometry(window):
    """The window's place on the screen and its size, as the X server has them. (xdotool's
    getwindowgeometry counts the frame's offset twice for a window that openbox frames.)"""
    info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True, timeout=30).stdout
    fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return tuple(int(fields[name]) for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


class WineWindow(x11_driving.X11Window):
    """A window of a program under Wine. Wine's windows carry no WM_STATE of their own, so xdotool
    names the window manager's frame around one as the window under the pointer: the program has
    the pointer when the frame does and the pointer lies inside the window itself."""

    def has_pointer(self, mark):
        (x, y), under = x11_driving.pointer()
        if under == self.window:
            return True
        frame, window = None, self.window
        for _ in range(8):
            window = parent_window(window)
            if window is None or window == under:
                frame = window
                break
        if frame is None:
            return False
        left, top, width, height = absolute_geometry(self.window)
        return left <= x < left + width and top <= y < top + height

    def origin(self):
        return absolute_geometry(self.window)[:2]


def wine_target(window):
    return window if hasattr(window, "has_pointer") else WineWindow(window)


# Every click of the shared driving (exercise_window.Run, x11_driving.click) goes to a Wine window.
x11_driving.as_target = wine_target


class WineRun(Run):
    """The Linux answer check's driving and checks, on the Windows program under Wine."""

    def __init__(self, folder, keep_shots, scale):
        super().__init__(os.path.join(folder, "zarnilo.exe"), keep_shots, use_screen_reader=False)
        self.folder, self.scale = folder, scale
        self.prefix = os.path.join(self.tmp, "wine")
        # Wine's server keeps its socket in the temporary folder: this run's own, removed with it.
        wine_tmp = os.path.join(self.tmp, "wine-tmp")
        os.mkdir(wine_tmp)
        # Wine's shell hands a web or mail address to the Linux desktop's xdg-open or xdg-email:
        # stand-ins here write down what they were given.
        self.links = os.path.join(self.tmp, "links.txt")
        bin_folder = os.path.join(self.tmp, "bin")
        os.mkdir(bin_folder)
        for name in ("xdg-open", "xdg-email"):
            with open(os.path.join(bin_folder, name), "w") as stand_in:
                stand_in.write(f'#!/bin/sh\necho "$*" >> "{self.links}"\n')
            os.chmod(os.path.join(bin_folder, name), 0o755)
        self.env = dict(os.environ, PATH=bin_folder + os.pathsep + os.environ["PATH"],
                        WINEPREFIX=self.prefix, TMPDIR=wine_tmp, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", LANG="pl_PL.UTF-8", LC_ALL="pl_PL.UTF-8",
                        FREETYPE_PROPERTIES="truetype:interpreter-version=35")
        self.wm = None

    def wine(self, *arguments, timeout=120):
        return subprocess.run(["wine", *arguments], env=self.env, capture_output=True, text=True,
                              errors="replace", timeout=timeout)

    def prepare_prefix(self):
        started = time.monotonic()
        subprocess.run(["wineboot", "--init"], env=self.env, capture_output=True, timeout=300, check=True)
        # Windows' regional settings: Polish, as a Polish school PC has them.
        self.wine("reg", "add", r"HKCU\Control Panel\International", "/v", "LocaleName", "/d", "pl-PL", "/f")
        self.wine("reg", "add", r"HKCU\Control Panel\International", "/v", "sDecimal", "/d", ",", "/f")
        # Wine's shell passes web addresses to xdg-open and mail addresses to xdg-email (by
        # default it may take /usr/bin/open first): the stand-ins.
        for kind, tool in (("Browsers", "xdg-open"), ("Mailers", "xdg-email")):
            self.wine("reg", "add", r"HKCU\Software\Wine\WineBrowser", "/v", kind, "/d", tool, "/f")
        if self.scale != 100:
            # Windows' display scale: 96 dots per inch is 100 %.
            dpi = str(96 * self.scale // 100)
            self.wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                      "/d", dpi, "/f")
            self.wine("reg", "add", r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts",
                      "/v", "LogPixels", "/t", "REG_DWORD", "/d", dpi, "/f")
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=60)
        self.report.append(f"Wine prefix made in {time.monotonic() - started:.1f} s")

    def start(self):
        if not wait_for_display(10):
            raise Failure(f"the virtual display {os.environ.get('DISPLAY')} takes no connection")
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.prepare_prefix()
        self.before = self.prefix_state()
        log = open(os.path.join(self.tmp, "wine.log"), "w")
        self.process = subprocess.Popen(["wine", self.program], cwd=self.folder, env=self.env,
                                        stdout=log, stderr=log)
        self.window = x11_driving.find_window("Zarnilo", 60, meanwhile=self.ensure_running)
        if self.window is None:
            self.ensure_running()
            raise Failure("no visible window titled 'Zarnilo' within 60 s")
        size = absolute_geometry(self.window)[2:4]
        expected = self.scaled(WINDOW_SIZE)
        if size != expected:
            raise Failure(f"the window is {size[0]} x {size[1]}, not {expected[0]} x {expected[1]}",
                          [self.screenshot("window")])
        self.report.append(f"window {size[0]} x {size[1]}")
        self.grabber = Grabber(int(self.window))

    def stop(self):
        child_processes.end(self.process)
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=60)
        child_processes.end(self.wm)
        if self.grabber is not None:
            self.grabber.close()

    def run(self):
        self.start()
        shot = self.wait_for(is_painted, 20.0, "start")
        if not is_painted(shot):
            raise Failure("at start the window is not painted within 20 s", [shot])
        if self.scale != 100:
            self.about_window_opens_and_closes()
            self.report.append(f"at {self.scale} %: the windows' sizes checked; lessons are played at 100 %")
            return
        self.lesson2_shows_the_regional_comma()
        edit = self.find_answer_edit()
        self.type_into(edit, "1,5")
        self.check_wrong("lesson2-comma", None)
        self.find_lesson2_answer_by_trial(edit)
        self.about_window_opens_and_closes()
        self.one_process_that_writes_nothing()

    def prefix_state(self):
        """The files in the prefix's drive C: (but Wine's own windows folder) and the registry's keys."""
        files = set()
        drive = os.path.join(self.prefix, "drive_c")
        for top, folders, names in os.walk(drive):
            if top == drive:
                folders[:] = [f for f in folders if f != "windows"]
            files |= {os.path.relpath(os.path.join(top, name), drive) for name in names}
        keys = set()
        for hive in ("system.reg", "user.reg"):
            with open(os.path.join(self.prefix, hive), errors="replace") as registry:
                keys |= {f"{hive}: {line.rsplit(']', 1)[0]}]" for line in registry if line.startswith("[")}
        return files, keys

    def own_processes(self):
        """The processes of this run's Wine prefix that are the program."""
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/environ", "rb") as environ:
                    ours = f"WINEPREFIX={self.prefix}".encode() in environ.read().split(b"\0")
                with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                    program = b"zarnilo.exe" in cmdline.read()
            except OSError:
                continue
            if ours and program:
                found.append(int(pid))
        return found

    def one_process_that_writes_nothing(self):
        """One process; closed as the pupil closes it (Alt+F4 on the window), it ends, and the
        prefix holds no file and no registry key that it did not hold before the program started."""
        processes = self.own_processes()
        if len(processes) != 1:
            raise Failure(f"the program runs as {len(processes)} processes under Wine: {processes}")
        x11_driving.key("alt+F4", window=self.window)
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            raise Failure("Alt+F4 on the main window did not end the program within 20 s",
                          [self.screenshot("still-running")]) from None
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=60)
        files, keys = self.prefix_state()
        written = sorted(files - self.before[0]) + sorted(keys - self.before[1])
        if written:
            raise Failure(f"the program left in the Wine prefix: {written[:10]}")
        self.report.append("one process; Alt+F4 ended it; no file or registry key written")

    def scaled(self, size):
        return tuple(int(side * self.scale / 100 + 0.5) for side in size)  # as Qt rounds

    def click(self, place):
        self.ensure_running()
        x11_driving.click(self.window, place, scale=self.scale / 100)

    def lesson2_shows_the_regional_comma(self):
        for attempt in range(1, 16):
            shot = self.choose_lesson(2, f"lesson2-{attempt}") if attempt == 1 else self.next_task(attempt)
            if shot.count(BELOW_BASELINE, is_ink):
                self.report.append(f"lesson 2: a decimal comma in the task line (task {attempt})")
                return
        raise Failure("lesson 2 drew 15 tasks and none showed a comma below the task line's baseline: "
                      "its numbers are not written with Windows' regional decimal comma", [shot])

    def next_task(self, attempt):
        before = self.screenshot(f"lesson2-{attempt - 1}-again")
        self.click(NEXT_CENTRE)
        self.wait_for_quiet_face()
        # a new task, as a rule another line (the same one comes again now and then)
        return self.wait_for(lambda shot: shot.row(TASK_ROW) != before.row(TASK_ROW), 2.0, f"lesson2-{attempt}")

    def find_answer_edit(self):
        """The answer edit's box: the white run of about its width on its row, right of the task."""
        shot = self.screenshot("lesson2-edit")
        y = EDIT_ROW_TOP + EDIT_SIZE[1] // 2
        row = [shot.rgb[(y * shot.width + x) * 3:(y * shot.width + x) * 3 + 3] for x in range(shot.width)]
        run_start = None
        for x in range(PANEL[0] + 53, shot.width):
            white = row[x] == b"\xff\xff\xff"
            if white and run_start is None:
                run_start = x
            if not white and run_start is not None:
                if x - run_start >= EDIT_SIZE[0] - 6:
                    return (run_start - 2, EDIT_ROW_TOP, EDIT_SIZE[0], EDIT_SIZE[1])
                run_start = None
        raise Failure("lesson 2 shows no white answer edit after its task line", [shot])

    def find_lesson2_answer_by_trial(self, edit):
        for candidate in LESSON2_EXPONENTS:
            self.wait_for_quiet_face()
            self.type_into(edit, candidate)
            shot = self.screenshot(f"trial-{candidate}")
            self.click(TICK_CENTRE)
            self.wait_for_face()
            shot = self.screenshot(f"trial-{candidate}-checked")
            if not shot.count(ANSWER_LABEL_BOX, is_dark):
                self.report.append(f"lesson 2: right answer {candidate} found by trial")
                self.wait_for_quiet_face()
                self.check_right("lesson2-right")
                return
        raise Failure(f"lesson 2: none of the exponents {LESSON2_EXPONENTS} empties the answer label", [shot])

    def about_window_opens_and_closes(self):
        self.click(ABOUT_BUTTON)
        about = x11_driving.find_window("O programie", 20, meanwhile=self.ensure_running)
        if about is None:
            raise Failure("the About button opened no window titled 'O programie' within 20 s",
                          [self.screenshot("no-about")])
        size, expected = absolute_geometry(about)[2:4], self.scaled((281, 179))
        if size != expected:
            raise Failure(f"the About window is {size[0]} x {size[1]}, not {expected[0]} x {expected[1]}",
                          [self.screenshot("about")])
        if self.keep_shots:
            self.screenshot_of(about, "about")  # kept with the others
        if self.scale == 100:
            self.links_go_to_the_shell(about)
        x11_driving.click(WineWindow(about), ABOUT_OK, scale=self.scale / 100)
        if not x11_driving.window_gone("O programie", 10):
            raise Failure("the About window's OK button did not close it", [self.screenshot("about-stays")])
        self.ensure_running()
        self.report.append(f"About window {size[0]} x {size[1]}, closed by OK; the program goes on")

    def links_go_to_the_shell(self, about):
        """Each link hands its address to the shell's "open" (ShellExecute, which Wine passes on to
        the desktop's xdg-open), and the About window stays open."""
        expected = []
        for place, address in ((WEB_LINK, "http://www.example.com"),
                               (MAIL_LINK, "mailto:zarnilo@example.com?subject=Brindel2.0")):
            x11_driving.click(WineWindow(about), place)
            expected.append(address)
            up = self.time_is_up(15)
            while not up() and self.handed_over() != expected:
                time.sleep(0.2)
            if self.handed_over() != expected:
                raise Failure(f"after the click on the link at {place} the shell was handed {self.handed_over()}, "
                              f"not {expected}", [self.screenshot("links")])
            if not x11_driving.shown_windows("O programie"):
                raise Failure(f"the About window closed on the click on the link at {place}",
                              [self.screenshot("links")])
        self.report.append(f"the links handed the shell {expected}; the About window stayed open")

    def handed_over(self):
        if not os.path.exists(self.links):
            return []
        with open(self.links) as links:
            return [line.strip().rstrip("/") for line in links if line.strip()]

    def screenshot_of(self, window, label):
        main, self.window = self.window, window
        try:
            return self.screenshot(label)
        finally:
            self.window = main


def on_display(args):
    """The second half, on the display: unpacks the zip and plays the program from it."""
    folder = e2e.work_folder(args.shots, f"wine-{args.scale}")
    failure = None
    with tempfile.TemporaryDirectory(prefix="zarnilo-wine-zip-") as unpacked:
        with zipfile.ZipFile(args.program) as archive:
            archive.extractall(unpacked)
        folders = [os.path.join(unpacked, name) for name in os.listdir(unpacked)]
        if len(folders) != 1 or not os.path.isfile(os.path.join(folders[0], "zarnilo.exe")):
            return e2e.outcome([], folder, Failure(f"the zip holds {os.listdir(unpacked)}, not one folder "
                                                   f"with zarnilo.exe"))
        run = WineRun(folders[0], args.keep_shots, args.scale)
        try:
            run.run()
            if args.keep_shots:
                run.screenshot("end")  # kept with the others
        except Exception as error:  # a Failure, or trouble with the tools: both fail the test
            failure = error
            try:
                failure.images = list(getattr(failure, "images", [])) + [run.screenshot("at-failure")]
            except Exception as no_shot:  # the failure itself is what counts
                run.report.append(f"(no screenshot at the failure: {no_shot})")
            run.save(getattr(failure, "images", []), folder)
            log = os.path.join(run.tmp, "wine.log")
            if os.path.exists(log):
                shutil.copy(log, folder)
        finally:
            run.stop()
            if run.kept:
                run.save(run.kept, folder)
            shutil.rmtree(run.tmp, ignore_errors=True)
    run.report.append(f"in {time.monotonic() - run.started:.1f} s")
    if args.keep_shots and failure is None:
        print(f"screenshots kept: {folder}")
        for line in run.report:
            print(line)
        print("PASSED")
        return 0
    return e2e.outcome(run.report, folder, failure)


def main():
    parser = e2e.arguments(__doc__)  # PROGRAM is the zip
    parser.add_argument("--keep-shots", action="store_true", help="keep every screenshot")
    parser.add_argument("--scale", type=int, default=100, choices=(100, 125, 150, 200))
    args = parser.parse_args()
    args.shots = os.path.abspath(args.shots) if args.shots else None
    if args.on_display:
        return on_display(args)
    if not os.path.isfile(args.program):
        print(f"FAILED: no zip at {args.program}: tools/windows makes it")
        return 1
    forwarded = [os.path.abspath(args.program), "--scale", args.scale] + (["--shots", args.shots] if args.shots else []) + \
        (["--keep-shots"] if args.keep_shots else [])
    return e2e.on_own_display(__file__, forwarded, screen="1024x768" if args.scale == 100 else "1600x1200",
                              tools=["wine", "wineserver", "openbox", "xdotool", "xwininfo", "import"],
                              packages="wine wine64 openbox xdotool x11-utils imagemagick python3-pil",
                              also_missing=screen_image_missing(e2e.SYSTEM_PYTHON), python=e2e.SYSTEM_PYTHON)


if __name__ == "__main__":
    sys.exit(main())

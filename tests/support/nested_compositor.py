# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a native Wayland client under a compositor nested in a virtual X display
(weston, mutter), beside the same program on X11: what the compositor tests share.

A script gives `main` its own checks (`on_display(args, camera, folder, report)`); `main` checks
the tools, starts the virtual display (inside a D-Bus session of its own if asked), runs the
checks there and reports: a test that passes leaves nothing, one that fails keeps its
screenshots and logs in the folder it wrote them to, which every message names.

Under the compositor the program's side of the protocol is logged (WAYLAND_DEBUG=1), and that
log says when the program has the pointer and the keyboard: `ProgramWindow` is one of its
windows as a target of x11_driving's hand, so that a click waits until the compositor has given
the program the pointer, and tells a click that never reached it from one it ignored.
"""

import contextlib
import os
import re
import shutil
import subprocess
import tempfile
import time

import child_processes
import e2e
import needed_tools
import screen_image
import x11_driving
from e2e import Failure
from screen_image import Camera

# An object in WAYLAND_DEBUG's lines: xdg_toplevel@19 (libwayland 1.21, Debian 12) or xdg_toplevel#19 (1.23).
TOPLEVEL = r"xdg_toplevel[@#]"
# Qt's own title bar on Wayland (Qt 6.4 and 6.8 alike): 3 pixels of frame at the sides, and the
# maximise button's middle 40 pixels left of the frame's right edge, 15 above the client area.
FRAME_SIDE = 3
MAXIMISE_FROM_RIGHT, MAXIMISE_ABOVE = 40, 15
# The events the compositor sends about the seat, as the program's log writes them (requests, the
# program's own lines, carry "->"): wl_pointer@3.enter(12, wl_surface@16, 60.0, 56.0),
# wl_pointer@3.button(13, 4711, 272, 1), wl_keyboard@7.leave(14, wl_surface@16).
SEAT_EVENT = re.compile(r"^(?!.*->).*\b(wl_pointer|wl_keyboard)[@#]\d+\.(enter|leave|button)\((.*)\)\s*$", re.M)
SURFACE = re.compile(r"wl_surface[@#](\d+)")
LEFT_BUTTON = "272"  # BTN_LEFT
SESSION_BUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "session_bus_without_services.conf")


# ---- the compositor -----------------------------------------------------------------------------

class Compositor:
    """A Wayland compositor nested in the X display, with a private XDG_RUNTIME_DIR and a socket
    of its own; what it prints goes to `log_name` in the test's folder. `command(runtime, socket)`
    gives its command line. Its X window is the one that shows when it starts."""

    def __init__(self, name, command, folder, log_name, seconds=30):
        self.name = name
        self.runtime = tempfile.mkdtemp(prefix=f"zarnilo-{name}-")
        os.chmod(self.runtime, 0o700)
        self.socket = f"zarnilo-{name}-{os.getpid()}-{len(os.listdir(folder))}"
        self.log = open(os.path.join(folder, log_name), "w")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        env.pop("WAYLAND_DISPLAY", None)
        shown_before = x11_driving.every_shown_window()
        self.process = subprocess.Popen(command(self.runtime, self.socket), env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        try:
            deadline = time.monotonic() + seconds
            while not os.path.exists(os.path.join(self.runtime, self.socket)):
                if self.process.poll() is not None or time.monotonic() > deadline:
                    raise Failure(f"{name} did not start (see {self.log.name})")
                time.sleep(0.1)
            self.window = self._new_window(shown_before, deadline)
        except BaseException:
            self.stop()  # no one else knows of it yet
            raise
        x, y, width, height = x11_driving.geometry(self.window)
        # Where the pointer waits between clicks: inside the compositor, which draws it there,
        # clear of the program's windows.
        self.park = (x + width - 5, y + height - 5)

    def _new_window(self, shown_before, deadline):
        while True:
            new = x11_driving.every_shown_window() - shown_before
            if len(new) == 1:
                return new.pop()
            self._ensure_running()
            if time.monotonic() > deadline:
                raise Failure(f"{self.name} shows no X window of its own, or more than one ({sorted(new)}; "
                              f"see {self.log.name})")
            time.sleep(0.1)

    def _ensure_running(self):
        if self.process.poll() is not None:
            raise Failure(f"{self.name} ended with status {self.process.returncode} (see {self.log.name})")

    def client_environment(self, **extra):
        """What a Wayland desktop session gives a program it starts: nothing of ours."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_WAYLAND_DECORATION")}
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket, XDG_SESSION_TYPE="wayland",
                   WAYLAND_DEBUG="1", **extra)
        return env

    def click(self, window, place):
        """A hand's click at `place` in `window` (a ProgramWindow), the pointer parked after it."""
        x11_driving.click(window, place, then=("mousemove", *self.park))

    def keys(self, window, *names):
        """Keys pressed once `window` (a ProgramWindow) has the keyboard."""
        x11_driving.key(*names, delay=150, window=window)

    def stop(self):
        child_processes.end(self.process)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)  # its socket and settings; the log is in the folder


# ---- the program under it -----------------------------------------------------------------------

class WaylandProgram:
    """The program under the compositor, with its side of the protocol in a log."""

    def __init__(self, program, compositor, folder, label, **extra_environment):
        self.compositor = compositor
        self.log_path = os.path.join(folder, f"protocol-{label}.log")
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen([program], env=compositor.client_environment(**extra_environment),
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self._reader = open(self.log_path, errors="replace")
        self._text = ""

    def protocol(self):
        """All the program has written so far."""
        self.log.flush()
        self._text += self._reader.read()
        return self._text

    def mark(self):
        return len(self.protocol())

    def ensure_running(self, context):
        if self.process.poll() is not None:
            tail = self.protocol().strip().splitlines()[-3:]
            raise Failure(f"{context}: the program ended with status {self.process.returncode} (see {self.log_path}): "
                          + " | ".join(tail))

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

    def toplevel_titled(self, title, after=0):
        """The number of the program's newest xdg_toplevel titled `title` since `after`, or None."""
        found = re.findall(TOPLEVEL + r"(\d+)\.set_title\(\"" + re.escape(title) + r"\"\)", self.protocol()[after:])
        return found[-1] if found else None

    def seat_events(self, after=0):
        """The compositor's pointer and keyboard events since `after`: (device, event, arguments)."""
        text = self.protocol()
        return [m.groups() for m in SEAT_EVENT.finditer(text, after)]

    def stop(self):
        child_processes.end(self.process)
        self.log.close()
        self._reader.close()


def surface_of(protocol, toplevel):
    """The number of the wl_surface behind xdg_toplevel `toplevel`, as last made, or None."""
    made = list(re.finditer(r"xdg_surface[@#](\d+)\.get_toplevel\(new id " + TOPLEVEL + re.escape(toplevel) + r"\)",
                            protocol))
    if not made:
        return None
    role = made[-1]
    surfaces = re.findall(r"get_xdg_surface\(new id xdg_surface[@#]" + role.group(1) + r", wl_surface[@#](\d+)\)",
                          protocol[:role.start()])
    return surfaces[-1] if surfaces else None


class ProgramWindow:
    """A window of the program under the compositor, at `place` on the screen (read from a
    screenshot), as a target of x11_driving's hand: it has the pointer once the compositor told the
    program the pointer entered its surface, the keyboard likewise; a click reached it when the
    program was told of the press."""

    def __init__(self, run, toplevel, place):
        self.run, self.toplevel, self.place = run, toplevel, place

    def surface(self):
        return surface_of(self.run.protocol(), self.toplevel)

    def x11_window(self):
        return self.run.compositor.window

    def origin(self):
        return self.place

    def mark(self):
        return self.run.mark()

    def _last(self, device, after=0):
        events = [e for e in self.run.seat_events(after) if e[0] == device and e[1] in ("enter", "leave")]
        return events[-1] if events else None

    def _entered(self, event):
        if event is None or event[1] != "enter":
            return False
        surface = SURFACE.search(event[2])
        return surface is not None and surface.group(1) == self.surface()

    def has_pointer(self, mark):
        self.run.ensure_running("waiting for the pointer")
        return self._entered(self._last("wl_pointer", mark))

    def pressed(self, mark):
        # The press is what reaches the program: a compositor takes the release itself when the
        # press made the program ask for a move (a press on the title bar away from its buttons).
        buttons = [e[2].split(", ")[-2:] for e in self.run.seat_events(mark) if e[:2] == ("wl_pointer", "button")]
        return [LEFT_BUTTON, "1"] in buttons

    def has_focus(self):
        # xdotool's keys go to the compositor's X window first, and from it to the program.
        return x11_driving.keys_go_to(self.x11_window()) and self._entered(self._last("wl_keyboard"))

    def where_things_are(self):
        (x, y), under = x11_driving.pointer()
        return (f"xdg_toplevel {self.toplevel} is wl_surface {self.surface()}; the compositor's last pointer event "
                f"{self._last('wl_pointer')}, keyboard event {self._last('wl_keyboard')} in {self.run.log_path}; "
                f"the X pointer at {x}, {y} in window {under}, the X focus on {x11_driving.focused_window()}, "
                f"the compositor's window {self.x11_window()}")


# ---- the two sides: X11 and Wayland ------------------------------------------------------------

class X11Program:
    """The program on the bare X display, for the reference pictures: `with X11Program(...) as p`.
    `desktop`: the variables of the desktop the Wayland side runs in (XDG_CURRENT_DESKTOP), so that
    Qt takes the same platform theme, and with it the same palette, on both sides."""

    def __init__(self, program, scale=1, **desktop):
        self.env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        self.env.update(QT_QPA_PLATFORM="xcb", XDG_SESSION_TYPE="x11",
                        XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="zarnilo-x11-"), **desktop)
        if scale != 1:
            self.env["QT_SCALE_FACTOR"] = str(scale)
        self.process = subprocess.Popen([program], env=self.env)

    def find_window(self, title, seconds=20):
        found = x11_driving.find_window(title, seconds, meanwhile=self._ensure_running)
        if found is None:
            raise Failure(f'X11: no window "{title}" within {seconds} s')
        return found

    def _ensure_running(self):
        if self.process.poll() is not None:
            raise Failure(f"X11: the program ended with status {self.process.returncode}")

    def click(self, window, place):
        """A hand's click, the pointer then parked off the program's windows (no hover shows)."""
        x11_driving.click(window, place, then=("mousemove", *[side - 1 for side in x11_driving.screen_size()]))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        child_processes.end(self.process)
        shutil.rmtree(self.env["XDG_RUNTIME_DIR"], ignore_errors=True)


@contextlib.contextmanager
def program_under(compositor, program, camera, folder, label, start_ref, seconds=20, **environment):
    """The program started under `compositor`, as its main window (a ProgramWindow) once it shows
    the start screen of `start_ref`; the program and the compositor end with the block."""
    run = None
    try:
        run = WaylandProgram(program, compositor, folder, label, **environment)
        x11_driving.xdotool("mousemove", *compositor.park)  # clear of the windows, where the compositor draws it
        try:
            place, _ = camera.wait_for(start_ref, f"{compositor.name}-start-{label}", seconds)
        except AssertionError as failure:
            run.ensure_running("at start")
            raise Failure(f"under {compositor.name} the start screen is not the X11 one: {failure}") from None
        number = run.toplevel_titled("Zarnilo")
        if number is None:
            raise Failure(f"no xdg_toplevel titled Zarnilo: the program did not run on Wayland (see {run.log_path})")
        yield ProgramWindow(run, number, place)
    finally:
        if run:
            run.stop()
        compositor.stop()


def check_maximise(camera, compositor, window, reference, context, report, button_may_be_missing=False):
    """Clicks the maximise button of Qt's title bar over `window`, showing `reference`: the program
    must ask for it and ask back, and the window stand again at its size and place. Returns whether
    it asked; with `button_may_be_missing`, a title bar without the button is no failure."""
    run, place = window.run, window.place
    button = (reference.width + FRAME_SIDE - MAXIMISE_FROM_RIGHT, -MAXIMISE_ABOVE)
    before = run.mark()
    compositor.click(window, button)
    try:
        asked = run.wait_in_protocol(TOPLEVEL + rf"{window.toplevel}\.set_maximized\(\)",
                                     f"{context}: the click on maximise reached the program, but",
                                     before, seconds=3 if button_may_be_missing else 10)
    except Failure:
        if not button_may_be_missing:
            raise
        # Qt 6.8 under GNOME draws its Adwaita title bar, whose buttons follow GNOME's button layout.
        run.ensure_running(f"{context}: after a click on the title bar")
        report.append(f"{context}: no maximise button where Qt's own title bar has it: the click asked for nothing")
        return False
    run.wait_in_protocol(TOPLEVEL + rf"{window.toplevel}\.unset_maximized\(\)", f"{context}: back from maximised",
                         asked.end())
    camera.wait_for(reference, f"{context}-after-maximise", seconds=10, at=place)
    run.ensure_running(f"{context}: after a maximise")
    report.append(f"{context}: the maximise button asked the compositor (set_maximized), the window asked "
                  f"back (unset_maximized) and stands again at its size at {place}")
    return True


# ---- the test's command line --------------------------------------------------------------------

def main(script, name, screen, tools, packages, on_display, in_dbus_session=False):
    """The command line of a compositor test. `on_display(args, camera, folder, report)` runs its
    checks on the virtual display (`screen`, "WIDTHxHEIGHT"), raising Failure, AssertionError or
    NeverReached for what it finds wrong; `tools` beyond Xvfb, xdotool and import, with their
    Debian `packages`, must be installed. `in_dbus_session`: inside a D-Bus session of its own,
    one that starts no service on demand (session_bus_without_services.conf)."""
    args = e2e.arguments(__doc__).parse_args()
    if args.on_display:
        return run_checks(args, name, on_display)
    absent = screen_image.missing()
    if not needed_tools.has_wayland_plugin():
        absent.append("Qt's Wayland plugin (qt6-wayland)")
    forwarded = [os.path.abspath(args.program)] + (["--shots", os.path.abspath(args.shots)] if args.shots else [])
    inside = ["dbus-run-session", f"--config-file={SESSION_BUS}", "--"] if in_dbus_session else []
    return e2e.on_own_display(script, forwarded, screen=screen, tools=["xdotool", "import", *tools],
                              packages=f"xdotool imagemagick python3-pil qt6-wayland {packages}", also_missing=absent,
                              program=args.program, inside=inside)


def run_checks(args, name, on_display):
    folder = e2e.work_folder(args.shots, name)
    report = []
    try:
        on_display(args, Camera(folder), folder, report)
    except Exception as failure:  # what it found wrong, or trouble in its own tools: a failure all the same
        return e2e.outcome(report, folder, failure)
    return e2e.outcome(report, folder)

#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program, traced while a pupil clicks through every lesson, types answers and opens and
closes the About window on an X server: it must write no file, open no network socket and start no
process.

    no_side_effects.py PROGRAM

Runs PROGRAM under `strace -f -e trace=file,network,process` on a virtual X display of its own
(tests/support/e2e.py; inside a session bus of its own where dbus-run-session is installed, as on
a desktop), with a private HOME
and XDG_RUNTIME_DIR, drives it with xdotool, closes it the way the window manager's close button
does, and reads the trace. Exits 0 when the trace is clean, 1 with a report of every call found
otherwise, and 77 (CTest's skip) when strace, Xvfb or xdotool is missing; under CI (CI=true) a
missing tool fails it (tests/support/needed_tools.py).
"""

import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import e2e  # noqa: E402
import x11_driving  # noqa: E402
from x11_driving import find_window, key, type_text, window_gone, xdotool  # noqa: E402

# The main window, in window coordinates: the lesson buttons (left 16, 313 x 33), the About
# button, the tick and the arrow of the exercise panels.
LESSON_BUTTON_TOPS = [80, 120, 160, 200, 240, 280]
BUTTON_MIDDLE_X = 16 + 313 // 2
ABOUT_BUTTON = (BUTTON_MIDDLE_X, 440 + 16)
TICK = (344 + 272 + 20, 256 + 184 + 16)
ARROW = (344 + 320 + 20, 256 + 184 + 16)
# The About window (281 x 179, first shown at 443, 183 of the screen) and its OK button.
ABOUT_OK = (168 + 48, 128 + 12)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == e2e.ON_DISPLAY:
        return inside(sys.argv[2], sys.argv[3])
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    # A desktop session has its own session bus; without one, libdbus would try to start
    # dbus-launch on the program's behalf when Qt's accessibility bridge asks for the bus.
    around = (lambda command: ["dbus-run-session", "--"] + command) if shutil.which("dbus-run-session") else None
    with tempfile.TemporaryDirectory(prefix="zarnilo-trace-") as folder:
        return e2e.on_own_display(__file__, [program, folder], tools=["strace", "xdotool"], packages="strace xdotool",
                                  program=program, around=around, seconds=240)


# --- Inside the X server ---------------------------------------------------------------------

def click(window, point, pause=0.3):
    x11_driving.click(window, point)
    time.sleep(pause)


def erase():
    key("End", "BackSpace", "BackSpace", "BackSpace")


def close_window(window_id):
    """Asks the window to close as a window manager's close button does: WM_DELETE_WINDOW."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):  # XEvent: 24 longs
        _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    if not display:
        return False
    event = Event()
    event.message.type = 33  # ClientMessage
    event.message.window = int(window_id)
    event.message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.message.format = 32
    event.message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.message.data[1] = 0  # CurrentTime
    sent = x11.XSendEvent(display, int(window_id), 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)
    return bool(sent)


def pupil(window):
    """Every lesson, with answers typed (right-looking, wrong and hostile), checked and drawn anew;
    the About window opened and closed with OK. Returns what went wrong on the way, if anything."""
    troubles = []
    # Where the answer edits are, per lesson: lessons 1 and 2 reach MaskEdit1 with the keyboard
    # (its place follows the task line): Tab from lesson 1's button, Shift+Tab from lesson 2's
    # button and from the tick button, which a click on it focuses. Lesson 3's edit lies under the
    # fraction bar; lesson 4 has two edits; in lessons 5 and 6 one point lies in the edit of either
    # sub-panel.
    places = {3: (344 + 192 + 20, 256 + 120 + 13), 4: (344 + 200 + 12, 256 + 84 + 12), 5: (588, 357), 6: (580, 365)}

    def into_the_edit(lesson, first):
        if lesson in places:
            click(window, places[lesson])
        elif lesson == 1 and first:
            key("Tab", "Tab")
        elif lesson == 2 and first:
            key("shift+Tab", "shift+Tab")
        else:
            key("shift+Tab")

    for lesson, top in enumerate(LESSON_BUTTON_TOPS, start=1):
        click(window, (BUTTON_MIDDLE_X, top + 16), pause=0.6)
        into_the_edit(lesson, first=True)
        type_text("-3")
        click(window, TICK)
        into_the_edit(lesson, first=False)
        erase()
        type_text("12")
        if lesson == 4:
            click(window, (344 + 146 + 12, 256 + 72 + 12))  # the root's index
            type_text("4")
        click(window, TICK)
        into_the_edit(lesson, first=False)
        erase()
        type_text("ż−ó")
        click(window, TICK)
        click(window, ARROW, pause=1.5)  # the face runs 2 s; the worked examples go on
    click(window, (BUTTON_MIDDLE_X, LESSON_BUTTON_TOPS[0] + 16), pause=2.5)

    for _ in range(2):
        click(window, ABOUT_BUTTON, pause=0.5)
        about = find_window("O programie", seconds=15)
        if not about:
            troubles.append("the About window did not open")
            break
        geometry = " ".join(xdotool("getwindowgeometry", about).split())
        click(about, ABOUT_OK, pause=0.5)
        if not window_gone("O programie"):
            troubles.append("OK did not close the About window (" + geometry + ")")
            break
    return troubles


def inside(program, folder):
    home = os.path.join(folder, "home")
    runtime = os.path.join(folder, "runtime")
    os.mkdir(home)
    os.mkdir(runtime, 0o700)
    trace = os.path.join(folder, "trace")

    environment = dict(os.environ)
    for variable in ("QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"):
        environment.pop(variable, None)
    environment.update(HOME=home, XDG_RUNTIME_DIR=runtime)
    # A desktop session always names its session bus. With no name at all, libdbus would fork and
    # exec "dbus-launch --autolaunch" on its own when Qt's accessibility bridge looks for the bus:
    # without dbus-run-session, name the session's usual place, where no bus listens.
    environment.setdefault("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + os.path.join(runtime, "bus"))
    # LeakSanitizer stops the world with ptrace, which strace already holds: in a sanitizer build
    # the leak check is left to the other tests.
    environment["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))

    traced = subprocess.Popen(["strace", "-f", "-qq", "-o", trace, "-e", "trace=file,network,process", program],
                              env=environment)
    troubles = []
    try:
        window = find_window("Zarnilo")
        if not window:
            troubles.append("the main window never showed")
        else:
            troubles += pupil(window)
            if not close_window(window):
                troubles.append("could not ask the main window to close")
        status = traced.wait(timeout=60)
        if status != 0:
            troubles.append("the program ended with status %d" % status)
    except subprocess.TimeoutExpired:
        troubles.append("the program did not end when its window was closed")
        traced.kill()
        traced.wait()

    with open(trace, encoding="utf-8", errors="replace") as lines:
        calls = whole_calls(lines)
    found, allowed, local, counts = judge(calls, runtime)
    print("traced %d calls in %d processes and threads: %s" % (
        len(calls), len({pid for pid, _ in calls}),
        ", ".join("%d %s" % (n, kind) for kind, n in sorted(counts.items()))))
    for call in local:
        print("local: " + call)
    for call, why in allowed:
        print("allowed: " + call + "\n    " + why)
    for call in found:
        print("FOUND: " + call)
    for trouble in troubles:
        print("FAIL: " + trouble)
    if found or troubles:
        return 1
    print("no file written, no network socket, no process started")
    return 0


# --- Reading the trace -----------------------------------------------------------------------

LINE = re.compile(r"^(\d+) +(.*)$")
RESUMED = re.compile(r"^<\.\.\. \w+ resumed>(.*)$")


def whole_calls(lines):
    """(pid, call) for every system call of the trace, its interrupted halves joined."""
    calls, pending = [], {}
    for raw in lines:
        match = LINE.match(raw.rstrip("\n"))
        if not match:
            continue
        pid, text = int(match.group(1)), match.group(2)
        if text.startswith("+++") or text.startswith("---"):
            continue  # exits and signals
        resumed = RESUMED.match(text)
        if resumed:
            text = pending.pop(pid, "") + resumed.group(1)
        elif text.endswith("<unfinished ...>"):
            pending[pid] = text[: -len("<unfinished ...>")].rstrip()
            continue
        calls.append((pid, text))
    return calls


WRITING_OPEN = re.compile(r"\bO_(WRONLY|RDWR|CREAT|TRUNC)\b")
CHANGING = re.compile(r"^(creat|mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat|"
                      r"symlink|symlinkat|mknod|mknodat|truncate|chmod|fchmodat|chown|lchown|fchownat|"
                      r"utime|utimes|utimensat|futimesat|setxattr|lsetxattr|removexattr|lremovexattr)\(")
INET = re.compile(r"\b(AF|PF)_INET6?\b")
NETWORK = re.compile(r"^(socket|socketpair|connect|bind|sendto|sendmsg|recvfrom|recvmsg|accept|accept4|listen)\(")
NEW_PROCESS = re.compile(r"^(fork|vfork)\(|^clone3?\(")


def judge(calls, runtime):
    """The calls that write, reach the network or start a process; those allowed, with why; the
    local sockets (the X server's, the session bus's)."""
    found, allowed, local, counts = [], [], [], {}
    first_exec = True
    for pid, call in calls:
        name = call.split("(", 1)[0]
        counts[name] = counts.get(name, 0) + 1
        shown = "%d %s" % (pid, call)
        if name in ("execve", "execveat"):
            if first_exec:  # strace starting the program itself
                first_exec = False
            else:
                found.append(shown)
        elif NEW_PROCESS.match(call):
            # Threads share the process (CLONE_THREAD); anything else is a new process.
            if "CLONE_THREAD" not in call:
                found.append(shown)
        elif name in ("open", "openat", "openat2") and WRITING_OPEN.search(call):
            found.append(shown)
        elif CHANGING.match(call):
            if re.fullmatch(r'mkdir\("%s", 0700\)\s+= -1 EEXIST \(File exists\)' % re.escape(runtime), call):
                allowed.append((shown, "Qt (QStandardPaths::writableLocation(RuntimeLocation), called while the "
                                       "application object looks for its platform plugin) makes sure that the "
                                       "runtime folder exists by creating it; it exists, so nothing is created"))
            else:
                found.append(shown)
        elif NETWORK.match(call) and INET.search(call):
            found.append(shown)
        elif name in ("socket", "connect", "bind"):
            local.append(shown)
    return found, allowed, local, counts


if __name__ == "__main__":
    sys.exit(main())

# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What every end-to-end script shares: it runs itself again on a virtual X display of its own,
it raises one `Failure` for what it finds wrong, and it says in one way how it ended.

A script has two halves. Started by CTest, it checks that what it needs is installed and starts
itself again with --on-display on a display of its own (`on_own_display`); there it plays its
cases. Like this:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
    import e2e  # noqa: E402
    from e2e import Failure  # noqa: E402

    def main():
        parser = e2e.arguments(__doc__)      # PROGRAM, --shots, --on-display
        args = parser.parse_args()
        if args.on_display:
            return e2e.outcome(report, folder, failure)   # or a status of its own
        return e2e.on_own_display(__file__, [args.program, "--shots", args.shots], program=args.program,
                                  tools=["xdotool", "import"], packages="xdotool imagemagick")

Exit status: 0 passed, 1 failed, 77 skipped (SKIP_RETURN_CODE in CMake). Skipped means only that a
tool is not installed on a developer's machine (needed_tools.py); under CI=true that fails too. A
display that does not start fails the test everywhere, CI or not: Xvfb is installed then, so the
machine is meant to run the test, and a test that cannot start its display has found a fault of
the machine or of the harness, not a missing tool. Reporting it as skipped would turn a suite in
which almost nothing ran green.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

import child_processes
import needed_tools
import virtual_display

SCREEN = "1024x768"
ON_DISPLAY = "--on-display"
# Debian's python3-pyatspi and python3-gi belong to the system's Python, not to a virtual
# environment's.
SYSTEM_PYTHON = "/usr/bin/python3" if os.access("/usr/bin/python3", os.X_OK) else sys.executable


class Failure(Exception):
    """What a test found wrong, in words that name the cause; `images`: screenshots that show it."""

    def __init__(self, message, images=()):
        super().__init__(message)
        self.images = list(images)


# ---- the first half: on a display of its own ------------------------------------------------------

def arguments(doc):
    """The command line every end-to-end script takes: PROGRAM, --shots DIR, and --on-display for its
    second half. A script adds its own options to it."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--shots", help="where the screenshots and logs of a failure are kept")
    parser.add_argument(ON_DISPLAY, action="store_true", help=argparse.SUPPRESS)
    return parser


def status_if_missing(tools=(), packages="", also_missing=()):
    """None when Xvfb and each of `tools` are on PATH and `also_missing` (what the script itself
    found missing, such as a Python module) is empty; otherwise, naming what is missing and the
    Debian packages (xvfb and `packages`), the status of a test skipped (failed under CI)."""
    absent = [tool for tool in ("Xvfb", *tools) if shutil.which(tool) is None] + list(also_missing)
    if not absent:
        return None
    return needed_tools.status_without(", ".join(absent), " ".join(["xvfb", *packages.split()]))


def on_own_display(script, arguments=(), screen=SCREEN, tools=(), packages="", also_missing=(), program=None,
                   inside=(), python=sys.executable, around=None, seconds=None):
    """Runs `script` again with --on-display and `arguments` on a virtual X display of its own
    (virtual_display.py, `screen` as WIDTHxHEIGHT) and returns its exit status.

    Before that: Xvfb and `tools` must be on PATH and `also_missing` empty, or the test is skipped
    (failed under CI), naming the Debian packages (xvfb and `packages`); `program`, if given, must
    be an executable. `inside`: the command the script runs in on the display, such as
    ["dbus-run-session", "--"]; `python`: the interpreter it runs with; `around(command)`, if given,
    wraps the whole command, display and all (a process name space), or raises Failure; `seconds`,
    if given, how long the whole may take before it fails."""
    status = status_if_missing(tools, packages, also_missing)
    if status is not None:
        return status
    if program is not None and not os.access(program, os.X_OK):
        print(f"FAILED: no program at {program}", flush=True)
        return needed_tools.FAILED
    command = virtual_display.command(f"{screen}x24") + list(inside) + [python, os.path.abspath(script), ON_DISPLAY,
                                                                       *map(str, arguments)]
    if around is not None:
        try:
            command = around(command)
        except Failure as failure:
            print(f"FAILED: {failure}", flush=True)
            return needed_tools.FAILED
    sys.stdout.flush()
    run = subprocess.Popen(command)
    try:
        return run.wait(seconds)
    except subprocess.TimeoutExpired:
        print(f"FAILED: the run took longer than {seconds} s", flush=True)
        return needed_tools.FAILED
    finally:
        child_processes.end(run)  # the display ends with it (virtual_display.py)


# ---- the second half: how it ended ----------------------------------------------------------------

def say_failed(failure):
    """Prints why the test failed. What it found wrong (a Failure, an assertion, a click that never
    reached the program) says it in its message; anything else is trouble in the test's own tools,
    told with its traceback so that its place is seen."""
    if isinstance(failure, (Failure, AssertionError)):
        print(f"FAILED: {failure}", flush=True)
        return
    print(f"FAILED with an error: {type(failure).__name__}: {failure}")
    traceback.print_exception(type(failure), failure, failure.__traceback__, file=sys.stdout)
    sys.stdout.flush()


def outcome(report, folder, failure=None):
    """Prints what a test found and returns its exit status. A test that passed leaves nothing of its
    folder; one that failed keeps its screenshots and logs there, where its messages found them,
    and says where. `failure`: the exception it ended with, or None."""
    for line in report:
        print(line)
    if failure is None:
        shutil.rmtree(folder, ignore_errors=True)
        print("PASSED")
        return 0
    say_failed(failure)
    print(f"screenshots and logs: {folder}")
    return needed_tools.FAILED


def work_folder(shots, name):
    """Where a run writes its screenshots and logs: a new folder under `shots` if given (kept there
    when the test fails), else in the temporary folder."""
    if not shots:
        return tempfile.mkdtemp(prefix=f"zarnilo-{name}-")
    os.makedirs(shots, exist_ok=True)
    return tempfile.mkdtemp(prefix=f"{name}-{time.strftime('%Y%m%d-%H%M%S')}-", dir=shots)

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a test with a temporary folder of its own, and holds it to leaving nothing there.

Usage: own_temporary_folder.py NAME COMMAND [ARGUMENT...]

The command runs with TMPDIR set to a new folder, zarnilo-NAME-* in the system's temporary folder;
Python's tempfile, Qt and mktemp all make their files and folders there. Where no desktop
session gives an XDG_RUNTIME_DIR, the command gets one as a session would, "session" in that folder,
which ends with the command as a session's does. When the command
passes, the folder must be empty: anything the test left behind is listed and fails it. When the
command fails, the folder is kept for the failure report, and its place is printed. A skipped test
(exit status 77) is skipped all the same, and leaves nothing.
"""

import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77


SESSION = "session"


def left_behind(folder):
    found = []
    for top, folders, files in os.walk(folder):
        found += [os.path.relpath(os.path.join(top, name), folder) for name in folders + files]
    return sorted(path for path in found if path != SESSION and not path.startswith(SESSION + os.sep))


def run(name, command):
    folder = tempfile.mkdtemp(prefix=f"zarnilo-{name}-")
    env = dict(os.environ, TMPDIR=folder)
    if not env.get("XDG_RUNTIME_DIR"):
        env["XDG_RUNTIME_DIR"] = os.path.join(folder, SESSION)
        os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
    status = subprocess.run(command, env=env).returncode
    shutil.rmtree(os.path.join(folder, SESSION), ignore_errors=True)
    leftovers = left_behind(folder)
    if status == 0 and leftovers:
        print(f"FAILED: the test passed but left behind in {folder}: {', '.join(leftovers[:20])}", flush=True)
        return 1
    if status in (0, SKIPPED) or not leftovers:
        shutil.rmtree(folder, ignore_errors=True)
        return status
    top = sorted({path.split(os.sep)[0] for path in leftovers})
    print(f"kept for the failure report: {folder} ({', '.join(top)})", flush=True)
    return status


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(run(sys.argv[1], sys.argv[2:]))

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command on a virtual X display of its own, as `xvfb-run -a` does, but on a display
number that Xvfb picks itself.

Usage: virtual_display.py [--screen WIDTHxHEIGHTxDEPTH] -- COMMAND [ARGUMENT...]

xvfb-run -a takes the first number without a lock file and then starts Xvfb on it: two tests
starting at the same moment take the same number, and one of them fails ("Xvfb failed to
start"). Xvfb's -displayfd makes the server take a free number as it starts and tell which; the
command runs with DISPLAY set to it, and the server ends with the command. -noreset: by default
the server resets whenever its last client leaves, and refuses connections for a moment while it
does, which a helper that connects and leaves just before the program starts would cause.
Exit status: the command's; 1 when the server does not start, with the server's last words.
"""

import argparse
import os
import select
import subprocess
import sys
import tempfile
import time

import child_processes

SCREEN = "1024x768x24"
START_SECONDS = 30


def command(screen=SCREEN):
    """The command line that runs the command after it on a display of its own."""
    return [sys.executable, os.path.abspath(__file__), "--screen", screen, "--"]


def start(screen, log):
    """Starts Xvfb; returns the process and its display number, or the process and None."""
    reader, writer = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", screen, "-noreset", "-nolisten", "tcp"],
                              pass_fds=(writer,), stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    os.close(writer)
    written = b""
    deadline = time.monotonic() + START_SECONDS
    while not written.endswith(b"\n") and server.poll() is None and time.monotonic() < deadline:
        ready, _, _ = select.select([reader], [], [], 0.5)
        if ready:
            chunk = os.read(reader, 64)
            if not chunk:
                break
            written += chunk
    os.close(reader)
    number = written.strip()
    return server, (number.decode() if number.isdigit() else None)


def run(screen, arguments):
    with tempfile.TemporaryFile("w+") as log:
        server, number = start(screen, log)
        try:
            if number is None:
                server.poll()
                log.seek(0)
                said = " | ".join(log.read().strip().splitlines()[-5:])
                print(f"the virtual display did not start (Xvfb's status {server.returncode}): {said}", flush=True)
                return 1
            return subprocess.run(arguments, env=dict(os.environ, DISPLAY=f":{number}")).returncode
        finally:
            child_processes.end(server)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screen", default=SCREEN)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    arguments = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not arguments:
        parser.error("no command to run")
    return run(args.screen, arguments)


if __name__ == "__main__":
    sys.exit(main())

# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Ending the processes a test script started."""

import subprocess


def end(*processes):
    """Asks each process that is still running to end, and kills it if it has not within 5 s.
    None stands for a process that was never started."""
    for process in processes:
        if process is not None and process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

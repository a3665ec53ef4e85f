# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The ranges each lesson's task numbers are drawn from, as the lessons were designed.

They are read from the `task_numbers` program the build makes (tests/support/PrintTaskNumbers.cpp),
whose path CTest gives in ZARNILO_TASK_NUMBERS: the C++ tests and these read the one table of
tests/support/DesignedRanges.h, written apart from the program's own ranges, so that a range
mistyped in the program fails the tests instead of agreeing with itself.
"""

import json
import os
import subprocess

PROGRAM_VARIABLE = "ZARNILO_TASK_NUMBERS"


def drawn_numbers(lesson):
    """{name: range} of every number lesson `lesson` draws, e.g. lesson 3's {"a": range(2, 6), ...}."""
    program = os.environ.get(PROGRAM_VARIABLE)
    if not program:
        raise RuntimeError(f"{PROGRAM_VARIABLE} names no program: run the test through ctest, or set it "
                           f"to the task_numbers program in the build folder (tests/support/task_numbers)")
    if not os.access(program, os.X_OK):
        raise RuntimeError(f"{PROGRAM_VARIABLE}={program}: no such program (is the build complete?)")
    lessons = json.loads(subprocess.run([program], check=True, capture_output=True, text=True).stdout)
    return {name: range(lowest, highest + 1) for name, (lowest, highest) in lessons[str(lesson)].items()}

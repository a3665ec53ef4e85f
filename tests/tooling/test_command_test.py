#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/test is green only when every step passed, and red names the steps that failed.

Runs the real tools/test and tools/steps.sh from a scratch copy of the tools folder, in which
ensure-packages, check-format and windows are stubs, with stub cmake, ctest and reuse first on PATH: nothing
is built. A stub records how it was called and fails when its call matches one of the shell
patterns in ZARNILO_STUB_FAILS, one a line.

Usage: test_command_test.py SOURCE_FOLDER
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = None

STUB = """#!/bin/sh
call="$(basename "$0") $*"
echo "$call" >>"$ZARNILO_STUB_LOG"
echo "$ZARNILO_STUB_FAILS" | while IFS= read -r pattern; do
    case $call in $pattern) exit 1 ;; esac
done || { echo "$call: failing as told" >&2; exit 2; }
exit 0
"""

STEPS = {
    "format": "Layout of the code (clang-format)",
    "licence": "Licence of every file (reuse lint)",
    "dev": "Zarnilo and every test",
    "sanitize": "Every test again, under AddressSanitizer and UndefinedBehaviorSanitizer",
    "windows": "The Windows package, with its tests under Wine (tools/windows)",
}


class TestCommand(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="zarnilo-test-command-")
        self.addCleanup(shutil.rmtree, self.scratch)
        tools = os.path.join(self.scratch, "root", "tools")
        os.makedirs(tools)
        for name in ("test", "steps.sh", "packages.sh"):
            shutil.copy2(os.path.join(SOURCE, "tools", name), tools)
        stubs = os.path.join(self.scratch, "stubs")
        os.makedirs(stubs)
        for folder, names in ((tools, ("ensure-packages", "check-format", "windows")), (stubs, ("cmake", "ctest", "reuse"))):
            for name in names:
                path = os.path.join(folder, name)
                with open(path, "w") as stub:
                    stub.write(STUB)
                os.chmod(path, 0o755)
        self.tool = os.path.join(tools, "test")
        self.stubs = stubs
        self.log = os.path.join(self.scratch, "calls")

    def run_test_command(self, fails):
        """Runs tools/test with the stubs; `fails` holds the shell patterns of the calls that fail."""
        env = dict(os.environ, PATH=self.stubs + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
                   ZARNILO_STUB_LOG=self.log, ZARNILO_STUB_FAILS="\n".join(fails))
        done = subprocess.run([self.tool], env=env, capture_output=True, text=True, timeout=60)
        calls = []
        if os.path.exists(self.log):
            with open(self.log) as log:
                calls = log.read().splitlines()
        return done.returncode, done.stdout + done.stderr, calls

    def assert_failed_steps(self, output, failed):
        report = output[output.index("== Failed:"):] if "== Failed:" in output else ""
        self.assertTrue(report, "no report of failed steps in:\n" + output)
        for key, name in STEPS.items():
            if key in failed:
                self.assertIn("  - " + name, report)
            else:
                self.assertNotIn(name, report)
        self.assertNotIn("Every step passed", output)

    def test_every_step_passing_is_green(self):
        status, output, calls = self.run_test_command([])
        self.assertEqual(status, 0, output)
        self.assertTrue(output.rstrip().endswith("== Every step passed"), output)
        self.assertNotIn("Failed", output)
        for call in ("check-format", "reuse lint --quiet", "cmake --build --preset dev", "ctest --preset dev",
                     "cmake --build --preset sanitize", "ctest --preset sanitize", "windows --tests"):
            self.assertTrue(any(line.startswith(call) for line in calls), f"{call} never ran: {calls}")

    # The fault that .ci/run once passed over: a sanitize build that does not compile.
    def test_a_sanitize_build_that_does_not_compile_is_red(self):
        status, output, calls = self.run_test_command(["cmake --build --preset sanitize*"])
        self.assertNotEqual(status, 0, output)
        self.assert_failed_steps(output, {"sanitize"})
        self.assertFalse(any(line.startswith("ctest --preset sanitize") for line in calls), calls)

    def test_a_failing_first_step_leaves_the_others_to_run(self):
        status, output, calls = self.run_test_command(["check-format*"])
        self.assertNotEqual(status, 0, output)
        self.assert_failed_steps(output, {"format"})
        self.assertTrue(any(line.startswith("ctest --preset sanitize") for line in calls), calls)

    def test_every_failing_step_is_named(self):
        status, output, _ = self.run_test_command(["reuse*", "ctest --preset dev*", "ctest --preset sanitize*",
                                                   "windows*"])
        self.assertNotEqual(status, 0, output)
        self.assert_failed_steps(output, {"licence", "dev", "sanitize", "windows"})

    def test_a_configure_step_that_fails_fails_its_suite(self):
        status, output, calls = self.run_test_command(["cmake --preset dev"])
        self.assertNotEqual(status, 0, output)
        self.assert_failed_steps(output, {"dev"})
        self.assertFalse(any(line.startswith("ctest --preset dev") for line in calls), calls)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SOURCE = sys.argv.pop(1)
    unittest.main(verbosity=2)

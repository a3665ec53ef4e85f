#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Under CI=true a test whose tool is missing fails; elsewhere it is skipped. A virtual display
that does not start fails a test everywhere.

needed_tools.py for a tool that does not exist; needed_tools.py and UnderCi.h (through a probe
built from it) agreeing on what is CI; and every test of the build that reports itself skipped when
a tool is missing (the end-to-end tests, the strace test, the voice's tests), run as CTest
registers it but with nothing on PATH: skipped without CI, failed under it. Then every test that
runs on a virtual display, with an Xvfb that cannot start: failed, with or without CI, and saying
why (a display that cannot start is a broken machine or harness, never a missing tool).

Usage: needed_tools_test.py SOURCE_FOLDER BUILD_FOLDER CTEST UNDER_CI_PROBE
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = BUILD = CTEST = PROBE = None
NO_SUCH_TOOL = "zarnilo-no-such-tool"


def environment(ci, **more):
    env = {key: value for key, value in os.environ.items() if key != "CI"}
    if ci is not None:
        env["CI"] = ci
    env.update(more)
    return env


class NeededTools(unittest.TestCase):
    def check_missing_tool(self, ci):
        """What a script that needs a tool which does not exist reports, and its exit status."""
        script = ("import sys; sys.path.insert(0, sys.argv[1]); import needed_tools; "
                  f"sys.exit(needed_tools.status_if_missing(['{NO_SUCH_TOOL}', 'sh'], 'zarnilo-no-such-package') or 0)")
        done = subprocess.run([sys.executable, "-c", script, os.path.join(SOURCE, "tests", "support")],
                              env=environment(ci), capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout

    def test_a_missing_tool_fails_under_ci(self):
        status, output = self.check_missing_tool("true")
        self.assertEqual(status, 1, output)
        self.assertIn(f"FAILED: {NO_SUCH_TOOL} not installed", output)
        self.assertIn("zarnilo-no-such-package", output)

    def test_a_missing_tool_is_skipped_elsewhere(self):
        for ci in (None, "false", ""):
            with self.subTest(CI=ci):
                status, output = self.check_missing_tool(ci)
                self.assertEqual(status, 77, output)
                self.assertIn(f"SKIPPED: {NO_SUCH_TOOL} not installed", output)

    def test_tools_that_are_there_are_not_reported(self):
        sys.path.insert(0, os.path.join(SOURCE, "tests", "support"))
        import needed_tools
        self.assertIsNone(needed_tools.status_if_missing(["sh"], "dash"))

    # The Python scripts and the C++ tests tell CI by the same rule.
    def test_the_scripts_and_the_cpp_tests_agree_on_what_is_ci(self):
        rule = "import sys; sys.path.insert(0, sys.argv[1]); import needed_tools; sys.exit(0 if needed_tools.under_ci() else 1)"
        for ci, expected in ((None, False), ("true", True), ("false", False), ("", False), ("1", False),
                             ("TRUE", False), ("yes", False)):
            with self.subTest(CI=ci):
                script = subprocess.run([sys.executable, "-c", rule, os.path.join(SOURCE, "tests", "support")],
                                        env=environment(ci), timeout=60).returncode == 0
                probe = subprocess.run([PROBE], env=environment(ci), timeout=60).returncode == 0
                self.assertEqual(script, expected, "needed_tools.under_ci()")
                self.assertEqual(probe, expected, "UnderCi.h's underCi()")


def registered_tests():
    """The build's tests as CTest registers them: (name, command, properties)."""
    listed = subprocess.run([CTEST, "--test-dir", BUILD, "--show-only=json-v1"], capture_output=True,
                                text=True, check=True, timeout=120)
    tests = []
    for test in json.loads(listed.stdout)["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        # A script's interpreter as CMake found it may be a wrapper that looks for the real one on
        # PATH; the real one, this one, needs no PATH.
        command = [sys.executable if re.fullmatch(r"python3?(\.\d+)?", os.path.basename(part)) else part
                   for part in test["command"]]
        tests.append((test["name"], command, properties))
    return tests


def run_as_registered(command, properties, ci, path):
    """Runs a test's command with the environment CTest gives it, `path` as PATH and CI as told:
    its exit status and all it printed."""
    env = environment(ci)
    for setting in properties.get("ENVIRONMENT", []):
        key, _, value = setting.partition("=")
        env[key] = value
    env["PATH"] = path
    done = subprocess.run(command, env=env, cwd=properties.get("WORKING_DIRECTORY", BUILD),
                          capture_output=True, text=True, timeout=120)
    return done.returncode, done.stdout + done.stderr


class EveryTestThatCanSkip(unittest.TestCase):
    """The build's own tests that may report themselves skipped, each without any tool."""

    def setUp(self):
        # Every GoogleTest test may skip; of those only the voice's need a tool.
        self.tests = [(name, command, properties) for name, command, properties in registered_tests()
                      if "SKIP_RETURN_CODE" in properties or "speech" in properties.get("LABELS", [])]
        self.empty = tempfile.mkdtemp(prefix="zarnilo-no-tools-")
        self.addCleanup(os.rmdir, self.empty)

    def run_without_tools(self, command, properties, ci):
        # the programs are named by their paths; no tool is found
        status, output = run_as_registered(command, properties, ci, self.empty)
        skip_code = properties.get("SKIP_RETURN_CODE")
        patterns = properties.get("SKIP_REGULAR_EXPRESSION", [])
        skipped = (skip_code is not None and status == int(skip_code)) or any(
            re.search(pattern, output) for pattern in patterns)
        return status, skipped, output

    def test_each_fails_under_ci_and_skips_elsewhere(self):
        names = [name for name, _, _ in self.tests]
        self.assertTrue(any(name.startswith("e2e_") for name in names), f"no end-to-end test may skip: {names}")
        self.assertTrue(any(name.startswith("speech.") for name in names), f"no test of the voice: {names}")
        for name, command, properties in self.tests:
            with self.subTest(test=name):
                status, skipped, output = self.run_without_tools(command, properties, "true")
                self.assertFalse(skipped or status == 0, f"under CI=true it was {'skipped' if skipped else 'passed'}:\n{output}")
                self.assertIn("not installed", output)
                status, skipped, output = self.run_without_tools(command, properties, None)
                self.assertTrue(skipped, f"without CI it ended with {status}, not skipped:\n{output}")


class EveryTestOnAVirtualDisplay(unittest.TestCase):
    """The build's tests that start a virtual display (label xvfb), with an Xvfb that cannot start."""

    def setUp(self):
        self.tests = [test for test in registered_tests() if "xvfb" in test[2].get("LABELS", [])]
        self.stubs = tempfile.mkdtemp(prefix="zarnilo-broken-xvfb-")
        self.addCleanup(shutil.rmtree, self.stubs)
        xvfb = os.path.join(self.stubs, "Xvfb")
        with open(xvfb, "w") as stub:
            # as Xvfb says it when it cannot start
            stub.write("#!/bin/sh\necho '(EE) Fatal server error: (EE) Cannot establish any listening sockets' >&2\n"
                       "exit 1\n")
        os.chmod(xvfb, 0o755)
        self.path = self.stubs + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")

    def test_the_display_itself_fails_and_says_why(self):
        for ci in ("true", None):
            with self.subTest(CI=ci):
                launcher = os.path.join(SOURCE, "tests", "support", "virtual_display.py")
                status, output = run_as_registered([sys.executable, launcher, "--", "true"], {}, ci, self.path)
                self.assertEqual(status, 1, output)
                self.assertIn("the virtual display did not start", output)
                self.assertIn("Cannot establish any listening sockets", output)

    def test_each_fails_with_or_without_ci(self):
        names = [name for name, _, _ in self.tests]
        for expected in ("e2e_answer_check", "e2e_scaled_screens", "e2e_orca", "e2e_hand", "no_side_effects_test"):
            self.assertIn(expected, names)
        for name, command, properties in self.tests:
            for ci in ("true", None):
                with self.subTest(test=name, CI=ci):
                    status, output = run_as_registered(command, properties, ci, self.path)
                    if status == 77 and "not installed" in output and ci is None:
                        self.skipTest(f"{name} lacks a tool here, before its display starts:\n{output}")
                    self.assertEqual(status, 1, f"with an Xvfb that cannot start it ended with {status}:\n{output}")
                    self.assertIn("the virtual display did not start", output)
                    self.assertNotIn("SKIPPED", output)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    SOURCE, BUILD, CTEST, PROBE = map(os.path.abspath, sys.argv[1:5])
    del sys.argv[1:5]
    unittest.main(verbosity=2)

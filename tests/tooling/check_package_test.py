#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/check-package calls a hardening check passed only when it passed, and runs one at a time.

tools/judge-hardening over what hardening-check said of the package on Debian 12 and 13 and over
made-up verdicts; and tools/check-package, from a scratch copy of the tools folder with stubs for
id, debootstrap and ensure-packages, started twice at once on one cache.

Usage: check_package_test.py SOURCE_FOLDER
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = None

# As hardening-check 2.23.4 (Debian 12) and 2.25.15 (Debian 13) said of the package's program.
DEBIAN_12 = """/tmp/unpacked/usr/bin/zarnilo:
 Position Independent Executable: yes
 Stack protected: yes
 Fortify Source functions: yes (some protected functions found)
 Read-only relocations: yes
 Immediate binding: yes
 Stack clash protection: unknown, no -fstack-clash-protection instructions found
 Control flow integrity: no, not found!
"""
DEBIAN_13 = DEBIAN_12 + " Branch Protection: no, not found!\n"
FLAGS = "-g -O2 -fstack-protector-strong -fstack-clash-protection -fcf-protection -D_FORTIFY_SOURCE=2"


class JudgeHardening(unittest.TestCase):
    def judge(self, output, start_files_marked="no", largest_frame=3944, architecture="amd64", flags=FLAGS):
        with tempfile.NamedTemporaryFile("w", prefix="zarnilo-hardening-", suffix=".txt") as file:
            file.write(output)
            file.flush()
            arguments = [file.name, start_files_marked, str(largest_frame), architecture]
            if flags is not None:
                arguments.append(flags)
            done = subprocess.run([os.path.join(SOURCE, "tools", "judge-hardening")] + arguments,
                                  capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout, done.stderr

    def test_what_each_release_says_passes_with_every_no_and_unknown_told(self):
        for release, output, explained in (("Debian 12", DEBIAN_12, 2), ("Debian 13", DEBIAN_13, 3)):
            with self.subTest(release=release):
                status, said, errors = self.judge(output)
                self.assertEqual(status, 0, said + errors)
                self.assertEqual(said.count("not passed, explained:"), explained, said)
                for check in ("Stack clash protection: unknown", "Control flow integrity: no"):
                    self.assertIn("not passed, explained: " + check, said)
                self.assertIn(f"hardening-check: 5 yes, {explained} not passed but explained above, 0 failed", said)
                self.assertNotIn("yes: Stack clash", said)
                self.assertNotIn("yes: Control flow", said)

    def test_a_no_or_unknown_without_its_fact_fails(self):
        cases = {
            "the start files are marked": dict(start_files_marked="yes"),
            "a frame of a page, which GCC would probe": dict(largest_frame=4096),
            "built without -fstack-clash-protection": dict(flags="-g -O2 -fcf-protection"),
            "built with -fno-stack-clash-protection": dict(flags="-g -O2 -fno-stack-clash-protection"),
            "the flag undone by a later -fno-stack-clash-protection":
                dict(flags=FLAGS + " -fno-stack-clash-protection"),
            "branch protection missing on arm64": dict(architecture="arm64"),
        }
        failing = {"the start files are marked": "Control flow integrity",
                   "a frame of a page, which GCC would probe": "Stack clash protection",
                   "built without -fstack-clash-protection": "Stack clash protection",
                   "built with -fno-stack-clash-protection": "Stack clash protection",
                   "the flag undone by a later -fno-stack-clash-protection": "Stack clash protection",
                   "branch protection missing on arm64": "Branch Protection"}
        for name, facts in cases.items():
            with self.subTest(name):
                status, said, errors = self.judge(DEBIAN_13, **facts)
                self.assertEqual(status, 1, said + errors)
                self.assertIn("FAILED: hardening-check: " + failing[name], errors)
                self.assertIn("1 failed", said)

    def test_any_other_no_or_unknown_fails(self):
        for verdict in (" Stack protected: no, not found!",
                        " Fortify Source functions: unknown, no protectable libc functions used",
                        " Immediate binding: no, not found!"):
            with self.subTest(verdict=verdict):
                name = verdict.split(":")[0]
                output = "\n".join(verdict if line.startswith(name) else line for line in DEBIAN_12.splitlines())
                status, said, errors = self.judge(output)
                self.assertEqual(status, 1, said + errors)
                self.assertIn("FAILED: hardening-check:" + name, errors)

    def test_the_last_of_the_two_flags_decides_as_for_gcc(self):
        for flags in ("-fno-stack-clash-protection -fstack-clash-protection", FLAGS + " -Wall"):
            with self.subTest(flags=flags):
                status, said, errors = self.judge(DEBIAN_12, flags=flags)
                self.assertEqual(status, 0, said + errors)
                self.assertRegex(said, r"not passed, explained: Stack clash protection: unknown.* -- built with "
                                       r"-fstack-clash-protection, which probes only")

    def test_unknown_flags_still_explain_a_small_frame_and_say_so(self):
        status, said, _ = self.judge(DEBIAN_12, flags=None)
        self.assertEqual(status, 0, said)
        self.assertIn("the build's flags are not known here", said)

    def test_no_verdict_at_all_fails(self):
        status, said, errors = self.judge("hardening-check: cannot read the file\n")
        self.assertEqual(status, 1, said + errors)


class OneRunAtATime(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="zarnilo-check-package-")
        self.addCleanup(shutil.rmtree, self.scratch)
        tools = os.path.join(self.scratch, "root", "tools")
        stubs = os.path.join(self.scratch, "stubs")
        os.makedirs(tools)
        os.makedirs(stubs)
        shutil.copy2(os.path.join(SOURCE, "tools", "check-package"), tools)
        self.log = os.path.join(self.scratch, "calls")
        # debootstrap takes a while and then fails: check-package stops there, before any mount.
        for folder, name, body in ((tools, "ensure-packages", "exit 0"), (stubs, "id", "echo 0"),
                                   (stubs, "debootstrap", 'echo "debootstrap $*" >>"$ZARNILO_STUB_LOG"; sleep 2; exit 1')):
            path = os.path.join(folder, name)
            with open(path, "w") as stub:
                stub.write("#!/bin/sh\n" + body + "\n")
            os.chmod(path, 0o755)
        self.command = [os.path.join(tools, "check-package"), "bookworm"]
        self.env = dict(os.environ, PATH=stubs + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
                        ZARNILO_STUB_LOG=self.log, ZARNILO_CHECK_CACHE=os.path.join(self.scratch, "cache"),
                        DEBIAN_MIRROR="http://mirror.invalid/debian", TMPDIR=self.scratch)

    def debootstraps(self):
        if not os.path.exists(self.log):
            return 0
        with open(self.log) as log:
            return len(log.read().splitlines())

    def test_a_second_run_at_once_stops_and_says_why(self):
        first = subprocess.Popen(self.command, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            # the first run holds the cache once it has reached debootstrap
            for _ in range(200):
                if self.debootstraps():
                    break
                subprocess.run(["sleep", "0.05"])
            self.assertEqual(self.debootstraps(), 1, "the first run never reached debootstrap")
            second = subprocess.run(self.command, env=self.env, capture_output=True, text=True, timeout=60)
        finally:
            first_output, _ = first.communicate(timeout=60)
        self.assertEqual(second.returncode, 1, second.stdout + second.stderr)
        self.assertIn("another tools/check-package is running", second.stderr)
        self.assertIn(os.path.join(self.env["ZARNILO_CHECK_CACHE"], "lock"), second.stderr)
        self.assertEqual(self.debootstraps(), 1, "the second run went on")
        self.assertNotEqual(first.returncode, 0, first_output)  # its debootstrap failed

        # once the first is over, the next run goes on
        third = subprocess.run(self.command, env=self.env, capture_output=True, text=True, timeout=60)
        self.assertNotIn("another tools/check-package is running", third.stderr)
        self.assertEqual(self.debootstraps(), 2)

    def test_a_run_on_a_cache_of_its_own_goes_on(self):
        first = subprocess.Popen(self.command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            for _ in range(200):
                if self.debootstraps():
                    break
                subprocess.run(["sleep", "0.05"])
            env = dict(self.env, ZARNILO_CHECK_CACHE=os.path.join(self.scratch, "another-cache"))
            second = subprocess.run(self.command, env=env, capture_output=True, text=True, timeout=60)
        finally:
            first.wait(timeout=60)
        self.assertNotIn("another tools/check-package is running", second.stderr)
        self.assertEqual(self.debootstraps(), 2)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SOURCE = sys.argv.pop(1)
    unittest.main(verbosity=2)

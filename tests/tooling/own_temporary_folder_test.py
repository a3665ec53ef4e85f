#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""own_temporary_folder.py holds a test to leaving nothing in its temporary folder.

Runs own_temporary_folder.py around small child commands that leave files behind or not and pass,
fail or skip, with the system's temporary folder pointed at a scratch folder of this test's own, so
that what the wrapper keeps or removes can be seen there.

Usage: own_temporary_folder_test.py SOURCE_FOLDER
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = None


class OwnTemporaryFolder(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="zarnilo-own-folder-test-")
        self.addCleanup(shutil.rmtree, self.scratch)

    def run_around(self, child, runtime_dir=None):
        """own_temporary_folder.py around a shell command; its status, output and what it kept."""
        env = dict(os.environ, TMPDIR=self.scratch)
        env.pop("XDG_RUNTIME_DIR", None)
        if runtime_dir:
            env["XDG_RUNTIME_DIR"] = runtime_dir
        wrapper = os.path.join(SOURCE, "tests", "support", "own_temporary_folder.py")
        done = subprocess.run([sys.executable, wrapper, "selftest", "sh", "-c", child], env=env,
                              capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout + done.stderr, sorted(os.listdir(self.scratch))

    def test_a_passing_test_that_leaves_a_file_fails(self):
        status, output, kept = self.run_around('touch "$TMPDIR/left-behind"')
        self.assertEqual(status, 1, output)
        self.assertIn("left behind", output)
        self.assertIn("left-behind", output)
        self.assertEqual(len(kept), 1, kept)  # kept, for whoever looks into the failure

    def test_a_passing_test_that_leaves_a_folder_fails(self):
        status, output, _ = self.run_around('mkdir "$TMPDIR/folder"')
        self.assertEqual(status, 1, output)
        self.assertIn("folder", output)

    def test_a_passing_test_that_cleans_up_passes_and_leaves_nothing(self):
        status, output, kept = self.run_around('f=$(mktemp) && echo x >"$f" && rm "$f"')
        self.assertEqual(status, 0, output)
        self.assertEqual(kept, [])

    def test_the_test_gets_a_folder_of_its_own(self):
        status, output, _ = self.run_around('case "$TMPDIR" in "$ORIGINAL"/zarnilo-selftest-*) exit 0 ;; esac; exit 5'
                                            .replace("$ORIGINAL", self.scratch))
        self.assertEqual(status, 0, output)

    def test_a_failing_test_keeps_its_files_and_says_where(self):
        status, output, kept = self.run_around('touch "$TMPDIR/evidence"; exit 3')
        self.assertEqual(status, 3, output)
        self.assertEqual(len(kept), 1, kept)
        self.assertIn(os.path.join(self.scratch, kept[0]), output)
        self.assertTrue(os.path.exists(os.path.join(self.scratch, kept[0], "evidence")))

    def test_a_failing_test_that_leaves_nothing_keeps_nothing(self):
        status, output, kept = self.run_around("exit 4")
        self.assertEqual(status, 4, output)
        self.assertEqual(kept, [])

    def test_a_skipped_test_is_skipped_and_leaves_nothing(self):
        status, output, kept = self.run_around('touch "$TMPDIR/half-done"; exit 77')
        self.assertEqual(status, 77, output)
        self.assertEqual(kept, [])

    # Where no desktop gives one, the test's session folder lies in its folder and ends with it.
    def test_a_session_folder_of_its_own_ends_with_the_test(self):
        status, output, kept = self.run_around(
            'case "$XDG_RUNTIME_DIR" in "$TMPDIR"/*) touch "$XDG_RUNTIME_DIR/socket" ;; *) exit 6 ;; esac')
        self.assertEqual(status, 0, output)
        self.assertEqual(kept, [])

    def test_a_session_folder_given_is_kept(self):
        given = tempfile.mkdtemp(dir=self.scratch, prefix="runtime-")
        status, output, _ = self.run_around('[ "$XDG_RUNTIME_DIR" = "' + given + '" ]', runtime_dir=given)
        self.assertEqual(status, 0, output)
        self.assertTrue(os.path.isdir(given))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SOURCE = sys.argv.pop(1)
    unittest.main(verbosity=2)

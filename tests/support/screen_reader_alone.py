# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starting a test's own Orca beside the screen reader that a blind developer already runs.

Orca refuses to start while any process named `orca` of the same user runs (its start script asks
`pgrep -u UID -x orca`), and says so only on its own output. A test therefore runs its whole
desktop (X display, D-Bus session, AT-SPI bus, Orca and the program) in a process name space of
its own, with its own /proc: there the developer's Orca cannot be seen, and it is never stopped,
replaced or spoken to. Root (as on CI) may make one directly; another user only where the kernel
allows user name spaces.
"""

import os
import shutil
import subprocess

NAME_SPACE = ["unshare", "--pid", "--fork", "--kill-child", "--mount-proc"]
AS_ANOTHER_USER = ["unshare", "--user", "--map-root-user", "--pid", "--fork", "--kill-child", "--mount-proc"]
# The name space's first process is a shell that waits for the command, which then runs as an
# ordinary process: a name space's process 1 gets only the signals it handles, and reaps every
# orphan of the desktop.
FIRST_PROCESS = ["sh", "-c", '"$@"; exit $?', "sh"]


class Refused(Exception):
    """Orca cannot start for the test: the message names the cause and the other Orca."""


def other_orcas():
    """The process ids of the orca processes of this user, as Orca itself looks for them."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return [int(pid) for pid in found.stdout.split()]


def _name_space_prefix():
    """The unshare command that works on this machine, with what went wrong otherwise."""
    if shutil.which("unshare") is None:
        return None, "unshare is not installed (Debian: util-linux)"
    prefix = NAME_SPACE if os.geteuid() == 0 else AS_ANOTHER_USER
    probe = subprocess.run(prefix + ["true"], capture_output=True, text=True)
    if probe.returncode == 0:
        return prefix, None
    return None, probe.stderr.strip() or f"unshare ended with status {probe.returncode}"


def alone(command):
    """`command` wrapped to run in a process name space of its own, where no other Orca is seen.

    Where this machine allows none, `command` itself when no other Orca runs; Refused when one does.
    """
    prefix, why_not = _name_space_prefix()
    if prefix:
        return prefix + FIRST_PROCESS + command
    others = other_orcas()
    if others:
        pids = ", ".join(str(pid) for pid in others)
        raise Refused(f"another Orca of this user runs (process id {pids}), and Orca will not start beside it; "
                      f"the test's Orca cannot be kept apart from it here: {why_not}")
    return command

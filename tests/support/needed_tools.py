# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a test script does when something it needs is not installed.

On a developer's machine the test reports itself skipped (exit status 77, which CTest shows as
skipped with SKIP_RETURN_CODE 77), so that nobody has to install Xvfb to run the other tests.
Under CI (the environment variable CI set to "true", as CI services set it; .ci/run sets nothing
and leaves it to them) a missing tool means a broken install step, and the test fails: a green CI run is one in which every test
really ran, all of it.

An end-to-end script checks its tools through e2e.on_own_display, which asks this; a script under
tests/ that needs no display follows it like this:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
    import needed_tools

    status = needed_tools.status_if_missing(["strace"], "strace")
    if status is not None:
        return status
    ...
    if not reader_found:  # a part of the test that needs more than a tool on PATH
        status = needed_tools.status_without("pyatspi", "python3-pyatspi")
        if status != needed_tools.SKIPPED:
            return status
        # on a developer's machine: go on without that part, and say so
"""

import glob
import os
import shutil

SKIPPED = 77
FAILED = 1


def under_ci():
    """CI services set CI=true. UnderCi.h is this same rule for the C++ tests: change both together."""
    return os.environ.get("CI") == "true"


def status_without(what, debian_packages):
    """Says that `what` is missing and returns the exit status for it: skipped, or failed under CI."""
    if under_ci():
        print(f"FAILED: {what} not installed, and CI must run every test (Debian: apt-get install {debian_packages})",
              flush=True)
        return FAILED
    print(f"SKIPPED: {what} not installed (Debian: apt-get install {debian_packages})", flush=True)
    return SKIPPED


def status_if_missing(tools, debian_packages):
    """None when every tool is on PATH; otherwise the exit status of status_without."""
    missing = [tool for tool in tools if shutil.which(tool) is None]
    return status_without(", ".join(missing), debian_packages) if missing else None


def has_wayland_plugin():
    return bool(glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"))


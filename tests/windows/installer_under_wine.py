#!/usr/bin/python3

# SPDX-FileCopyrightText: 2027 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows installer run silently under Wine, as a school's admin deploys it.

Usage: installer_under_wine.py SETUP_EXE INSTALLER_NSI STAGE

In a Wine prefix of its own (in the temporary folder), on a virtual display of its own:
0. An earlier version is installed first: the same installer script (INSTALLER_NSI) made with
   makensis as version 1.9, from the installed folder (STAGE) with one more file.
1. `setup.exe /S` installs over it into Program Files\\Zarnilo for every user: zarnilo.exe with its DLLs,
   the Windows platform plugin, Qt's Polish texts, qt.conf and the licences; a Start menu entry
   for all users; an uninstaller registered under HKLM's Uninstall key with its name, version,
   install folder and quiet uninstall command; nothing of the earlier version stays.
2. `setup.exe /S` again, over the installed copy, as an update installs over an earlier version:
   the same files, one entry.
3. The registered quiet uninstall command removes the folder, the Start menu entry and the key.

Exit status: 0 passed, 1 failed, 77 skipped when Wine, NSIS or Xvfb is missing (under CI that
fails).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import e2e  # noqa: E402
from e2e import Failure  # noqa: E402

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarnilo"
INSTALLED = ["zarnilo.exe", "odinstaluj.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
             "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll", "qt.conf",
             "plugins/platforms/qwindows.dll",
             "translations/qtbase_pl.qm", "licences/Zarnilo-GPL-3.0.txt", "licences/Qt-LGPL-3.0.txt",
             "licences/Qt-SOURCE.txt"]


class Prefix:
    def __init__(self, folder):
        self.folder = folder
        # Wine's server keeps its socket in the temporary folder: this run's own, removed with it.
        wine_tmp = folder + "-tmp"
        os.mkdir(wine_tmp)
        self.env = dict(os.environ, WINEPREFIX=folder, TMPDIR=wine_tmp, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.program_files = os.path.join(folder, "drive_c", "Program Files", "Zarnilo")
        self.start_menu_entry = os.path.join(folder, "drive_c", "ProgramData", "Microsoft", "Windows",
                                             "Start Menu", "Programs", "Zarnilo.lnk")

    def run(self, *command, timeout=300):
        result = subprocess.run(list(command), env=self.env, capture_output=True, text=True,
                                errors="replace", timeout=timeout)
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=120)
        return result

    def windows_path(self, path):
        return "Z:" + path.replace("/", "\\")

    def uninstall_entry(self):
        """The values under the uninstall key, or None when there is no key."""
        result = self.run("wine", "reg", "query", UNINSTALL_KEY)
        if result.returncode != 0:
            return None
        values = {}
        for line in result.stdout.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values

    def installed_files(self):
        found = []
        for top, _, files in os.walk(self.program_files):
            found += [os.path.relpath(os.path.join(top, name), self.program_files).replace(os.sep, "/")
                      for name in files]
        return sorted(found)


def check_installed(prefix, when, report):
    files = prefix.installed_files()
    missing = [name for name in INSTALLED if name not in files]
    if missing:
        raise Failure(f"{when}: Program Files\\Zarnilo lacks {missing} (it holds {files})")
    if not os.path.isfile(prefix.start_menu_entry):
        raise Failure(f"{when}: no Start menu entry for all users at {prefix.start_menu_entry}")
    entry = prefix.uninstall_entry()
    if entry is None:
        raise Failure(f"{when}: no uninstaller registered under {UNINSTALL_KEY}")
    expected = {"DisplayName": "Zarnilo", "DisplayVersion": "2.0",
                "InstallLocation": r"C:\Program Files\Zarnilo",
                "QuietUninstallString": r'"C:\Program Files\Zarnilo\odinstaluj.exe" /S'}
    for name, value in expected.items():
        if entry.get(name) != value:
            raise Failure(f"{when}: the uninstall entry's {name} is {entry.get(name)!r}, not {value!r}")
    report.append(f"{when}: {len(files)} files in Program Files\\Zarnilo, Start menu entry, uninstall entry")
    return files


EARLIER_ONLY = "licences/earlier-version-only.txt"


def removal_lists(stage, folder):
    """The installer's lists of what its uninstaller removes, as tools/windows writes them."""
    files, folders = [], []
    for top, subfolders, names in os.walk(stage):
        relative = os.path.relpath(top, stage)
        if relative != ".":
            folders.append(relative.replace("/", "\\"))
        files += [os.path.normpath(os.path.join(relative, name)).replace("/", "\\") for name in names]
    with open(os.path.join(folder, "remove-files.nsh"), "w") as out:
        out.writelines(f'Delete "$INSTDIR\\{name}"\n' for name in sorted(files))
    with open(os.path.join(folder, "remove-folders.nsh"), "w") as out:
        out.writelines(f'RMDir "$INSTDIR\\{name}"\n' for name in sorted(folders, reverse=True))


def earlier_installer(nsi, stage, folder):
    """An installer of version 1.9 made from the same script, whose folder holds one more file."""
    earlier = os.path.join(folder, "zarnilo-1.9")
    shutil.copytree(stage, earlier)
    with open(os.path.join(earlier, *EARLIER_ONLY.split("/")), "w") as extra:
        extra.write("a file that only the earlier version installed\n")
    removal_lists(earlier, folder)
    setup = os.path.join(folder, "zarnilo-1.9-setup.exe")
    subprocess.run(["makensis", "-V1", "-INPUTCHARSET", "UTF8", "-DVERSION=1.9", "-DSIZE_KB=1",
                    f"-DSTAGE={earlier}", f"-DLISTS={folder}", f"-DOUTFILE={setup}", nsi],
                   check=True, timeout=300)
    return setup


def run_all(setup, nsi, stage, report):
    with tempfile.TemporaryDirectory(prefix="zarnilo-wine-setup-") as folder:
        prefix = Prefix(os.path.join(folder, "wine"))
        try:
            started = time.monotonic()
            prefix.run("wineboot", "--init")
            report.append(f"Wine prefix made in {time.monotonic() - started:.1f} s")
            if os.path.exists(prefix.program_files) or prefix.uninstall_entry() is not None:
                raise Failure("a fresh Wine prefix already has Zarnilo")

            earlier = earlier_installer(nsi, stage, folder)
            result = prefix.run("wine", prefix.windows_path(earlier), "/S")
            entry = prefix.uninstall_entry() or {}
            if result.returncode != 0 or entry.get("DisplayVersion") != "1.9" or \
                    EARLIER_ONLY not in prefix.installed_files():
                raise Failure(f"the earlier version 1.9 did not install (status {result.returncode}, "
                              f"uninstall entry {entry})")
            report.append("earlier version 1.9 installed")

            result = prefix.run("wine", prefix.windows_path(setup), "/S")
            if result.returncode != 0:
                raise Failure(f"setup.exe /S ended with status {result.returncode}: {result.stderr[-500:]}")
            first = check_installed(prefix, "installed over 1.9", report)
            if EARLIER_ONLY in first:
                raise Failure(f"installed over version 1.9, its {EARLIER_ONLY} stays behind")

            result = prefix.run("wine", prefix.windows_path(setup), "/S")
            if result.returncode != 0:
                raise Failure(f"setup.exe /S over the installed copy ended with status {result.returncode}")
            again = check_installed(prefix, "installed over itself", report)
            if again != first:
                raise Failure(f"installed over itself, the folder holds {again}, not {first}")

            quiet = prefix.uninstall_entry()["QuietUninstallString"]
            uninstaller = quiet.split('"')[1]
            result = prefix.run("wine", uninstaller, "/S")
            if result.returncode != 0:
                raise Failure(f"{quiet} ended with status {result.returncode}")
            # The NSIS uninstaller copies itself to the temporary folder and runs from there, so
            # its work may end a moment after the command does.
            deadline = time.monotonic() + 30
            while os.path.exists(prefix.program_files) and time.monotonic() < deadline:
                time.sleep(0.5)
            if os.path.exists(prefix.program_files):
                raise Failure(f"after uninstalling, Program Files\\Zarnilo holds {prefix.installed_files()}")
            if os.path.exists(prefix.start_menu_entry):
                raise Failure("after uninstalling, the Start menu entry is still there")
            if prefix.uninstall_entry() is not None:
                raise Failure(f"after uninstalling, {UNINSTALL_KEY} is still there")
            report.append("uninstalled: no folder, no Start menu entry, no uninstall entry left")
        finally:
            subprocess.run(["wineserver", "-k"], env=prefix.env, timeout=60)


def main():
    parser = e2e.arguments(__doc__)  # PROGRAM is setup.exe
    parser.add_argument("nsi")
    parser.add_argument("stage")
    args = parser.parse_args()
    setup, nsi, stage = (os.path.abspath(path) for path in (args.program, args.nsi, args.stage))
    if args.on_display:
        report = []
        failure = None
        try:
            run_all(setup, nsi, stage, report)
        except Exception as error:  # a Failure, or trouble with the tools: both fail the test
            failure = error
        return e2e.outcome(report, e2e.work_folder(args.shots, "windows-installer"), failure)
    if not os.path.isfile(setup):
        print(f"FAILED: no installer at {setup}: tools/windows makes it")
        return 1
    return e2e.on_own_display(__file__, [setup, nsi, stage], tools=["wine", "wineserver", "makensis"],
                              packages="wine wine64 nsis")


if __name__ == "__main__":
    sys.exit(main())

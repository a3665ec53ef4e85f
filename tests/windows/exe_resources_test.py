#!/usr/bin/python3

# SPDX-FileCopyrightText: 2027 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Windows shows of zarnilo.exe before it runs, read from the exe in the zip.

Usage: exe_resources_test.py ZIP VERSION RIGHTS_NOTICE ICON_FOLDER

- a GUI program (the WIN32 subsystem: no console window opens beside it);
- its icon MAINICON (Explorer's, the Start menu's, the title bar's) in 16, 24, 32, 48, 64 and 256
  pixels, each the same pixels as the PNG that the program's picture code drew for that size
  (ICON_FOLDER/<size>/zarnilo.png, the pictures of the Linux icon theme);
- its version resource, as the file's Properties show it: product name "Zarnilo", the product and
  file version VERSION, and the About window's rights notice RIGHTS_NOTICE.

Exit status: 0 passed, 1 failed, 77 skipped when icoutils is missing (under CI that fails).
"""

import os
import re
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import needed_tools  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 256)


def version_strings(exe):
    """The StringFileInfo values of the exe's version resource."""
    raw = subprocess.run(["wrestool", "-x", "--raw", "--type=16", exe], capture_output=True, check=True).stdout
    text = raw.decode("utf-16-le", errors="replace")
    # Each String: its lengths and type, the key, padding to 32 bits, the value; all UTF-16.
    return dict(re.findall(r"(ProductName|ProductVersion|FileVersion|LegalCopyright|OriginalFilename)\0+([^\0]*)\0", text))


def subsystem(exe):
    """The PE header's subsystem: 2 is a GUI program, 3 a console one."""
    with open(exe, "rb") as image:
        data = image.read(4096)
    header = int.from_bytes(data[0x3C:0x40], "little")
    return int.from_bytes(data[header + 24 + 68:header + 24 + 70], "little")


def icon_failures(exe, icons, folder):
    ico = os.path.join(folder, "zarnilo.ico")
    with open(ico, "wb") as out:
        subprocess.run(["wrestool", "-x", "--type=group_icon", "--name=MAINICON", exe], stdout=out, check=True)
    pngs = os.path.join(folder, "icons")
    os.mkdir(pngs)
    subprocess.run(["icotool", "-x", "-o", pngs, ico], check=True)
    failures = []
    from PIL import Image
    for size in SIZES:
        found = [name for name in os.listdir(pngs) if f"_{size}x{size}x" in name]
        if not found:
            failures.append(f"the icon has no {size} x {size} picture (it has {sorted(os.listdir(pngs))})")
            continue
        with Image.open(os.path.join(pngs, found[0])) as shown, Image.open(os.path.join(icons, str(size), "zarnilo.png")) as drawn:
            if shown.convert("RGBA").tobytes() != drawn.convert("RGBA").tobytes():
                failures.append(f"the icon's {size} x {size} picture is not the one the picture code drew")
    return failures


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    zip_path, version, rights, icons = sys.argv[1:]
    for tool in ("wrestool", "icotool"):
        if subprocess.run(["which", tool], capture_output=True).returncode != 0:
            return needed_tools.status_without(tool, "icoutils")
    with tempfile.TemporaryDirectory(prefix="zarnilo-exe-") as folder:
        with zipfile.ZipFile(zip_path) as archive:
            exe = archive.extract(f"zarnilo-{version}/zarnilo.exe", folder)
        failures = []
        if subsystem(exe) != 2:
            failures.append(f"zarnilo.exe is not a GUI program: its subsystem is {subsystem(exe)}, not 2")
        expected = {"ProductName": "Zarnilo", "ProductVersion": version, "FileVersion": version,
                    "LegalCopyright": rights, "OriginalFilename": "zarnilo.exe"}
        found = version_strings(exe)
        failures += [f"the version resource's {name} is {found.get(name)!r}, not {value!r}"
                     for name, value in expected.items() if found.get(name) != value]
        failures += icon_failures(exe, icons, folder)
    for failure in failures:
        print(f"FAILED: {failure}")
    if not failures:
        print(f"GUI program; icon in {', '.join(map(str, SIZES))} px as drawn; version resource {found}")
        print("PASSED")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

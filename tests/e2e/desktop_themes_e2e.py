#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Zarnilo under desktop themes with dark colour schemes looks as it does without a theme.

Usage: desktop_themes_e2e.py PROGRAM --shots DIR   (ZARNILO_THEME_WITNESS: the witness program)

The real program runs on a virtual X display, first without any desktop theme, then under each
theme a pupil's desktop may give it:

- qt6ct with its "darker" colour scheme and the Windows style (QT_QPA_PLATFORMTHEME=qt6ct);
- Qt's GTK theme with Adwaita's dark variant (QT_QPA_PLATFORMTHEME=gtk3, GTK_THEME=Adwaita:dark);
- KDE Plasma 6's platform theme with Breeze Dark and the Breeze style (Debian 13: Debian 12 has
  KDE's platform theme for Qt 5 only);
- GNOME's dark style, told by the desktop portal (xdg-desktop-portal with its GTK backend, reading
  GNOME's color-scheme setting) to Qt's GNOME theme (Debian 13: Qt 6.4 on Debian 12 does not ask).
  Qt 6.8.2 hears the portal's dark scheme and still gives programs its light palette; the case is
  there for a Qt that follows it.

Each time the same screenshots are taken and compared pixel for pixel with those without a theme:
the start screen, the lesson column, lesson 5's worked example, lesson 3's empty answer edit and
the About window. Then each theme that can change its scheme while a program runs does so
(qt6ct re-reads its changed configuration, KDE's platform theme hears Plasma's change signal on the
session bus, the portal tells of GNOME's changed setting): the program starts light, the scheme
turns dark, and the screenshots are taken and compared again.

A plain Qt program, the witness, runs beside the program under every theme and reports the palette
and style the theme gives it: each case first checks that the theme really turned it dark, so that
a theme that failed to load cannot pass unseen.

A theme that is not installed skips its case on a developer's machine and fails it under CI=true;
the KDE and portal cases are skipped on Debian 12, which cannot have them, and say so.

Exit status: 0 passed, 1 failed, 77 skipped because Xvfb, xdotool or import is missing;
under CI=true a missing tool fails the test (tests/support/needed_tools.py).
"""

import colorsys
import glob
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import child_processes  # noqa: E402
import e2e  # noqa: E402
import needed_tools  # noqa: E402
import screen_image  # noqa: E402
import x11_driving  # noqa: E402
from e2e import Failure  # noqa: E402

LESSON3_BUTTON = (16 + 313 // 2, 160 + 33 // 2)
LESSON5_BUTTON = (16 + 313 // 2, 240 + 33 // 2)
ABOUT_BUTTON = (16 + 313 // 2, 440 + 33 // 2)
AWAY = ("mousemove", "0", "0")  # the pointer off the window: no button shows its hover

# The regions compared, in the window's pixels: x, y, width, height.
WHOLE = None
LESSON_COLUMN = (0, 0, 344, 489)
EXPLANATION_PANEL = (344, 48, 369, 201)
LESSON3_ANSWER_EDIT = (344 + 192, 256 + 120, 41, 26)

QT_PLUGINS = "/usr/lib/*/qt6/plugins"
RELEASE = ""
if os.path.exists("/etc/os-release"):
    with open("/etc/os-release") as release:
        RELEASE = dict(line.rstrip("\n").split("=", 1) for line in release if "=" in line).get("VERSION_CODENAME", "")

# Whatever may bring a desktop's theme into a Qt program, taken away for the run without a theme.
DESKTOP_VARIABLES = ("QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GTK_THEME", "XDG_CURRENT_DESKTOP",
                     "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                     "GNOME_DESKTOP_SESSION_ID", "DBUS_SESSION_BUS_ADDRESS", "GSETTINGS_BACKEND",
                     "QT_QPA_PLATFORM")


def plugin_installed(pattern):
    return bool(glob.glob(os.path.join(QT_PLUGINS, pattern)))


def qt6ct_configuration(scheme):
    palette = f"color_scheme_path=/usr/share/qt6ct/colors/{scheme}.conf\ncustom_palette=true\n" if scheme else ""
    return {"qt6ct/qt6ct.conf": f"[Appearance]\n{palette}style=Windows\n"}


def kde_configuration(scheme):
    with open(f"/usr/share/color-schemes/{scheme}.colors") as colours:
        return {"kdeglobals": colours.read() + f"\n[General]\nColorScheme={scheme}\n\n[KDE]\nwidgetStyle=Breeze\n"}


def gnome_configuration(scheme):
    return {"glib-2.0/settings/keyfile": f"[org/gnome/desktop/interface]\ncolor-scheme='{scheme}'\n"}


class Theme:
    """A desktop theme: the environment and configuration files that give it to a Qt program,
    and what it takes to be there."""

    def __init__(self, name, environment, configuration, needs, session_bus=False, without_gtk_theme=False,
                 not_on=None):
        self.name, self.environment, self.configuration = name, environment, configuration
        self.needs, self.session_bus, self.not_on = needs, session_bus, not_on or {}
        self.without_gtk_theme = without_gtk_theme

    def missing(self):
        """What of the theme is not installed, with its Debian packages, or None."""
        for present, what, packages in self.needs:
            if not present():
                return what, packages
        return None


QT6CT = Theme("qt6ct", {"QT_QPA_PLATFORMTHEME": "qt6ct"}, qt6ct_configuration, [
    (lambda: plugin_installed("platformthemes/libqt6ct.so") and os.path.exists("/usr/share/qt6ct/colors/darker.conf"),
     "qt6ct", "qt6ct")])
GTK = Theme("gtk", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}, lambda _: {}, [
    (lambda: plugin_installed("platformthemes/libqgtk3.so"), "Qt's GTK platform theme", "qt6-gtk-platformtheme"),
    (lambda: os.path.isdir("/usr/share/themes/Adwaita-dark"), "Adwaita's dark theme", "gnome-themes-extra")])
KDE = Theme("kde", {"XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true", "KDE_SESSION_VERSION": "6"},
            kde_configuration, [
                (lambda: plugin_installed("platformthemes/KDEPlasmaPlatformTheme6.so"),
                 "KDE Plasma 6's platform theme", "plasma-integration"),
                (lambda: plugin_installed("styles/breeze6.so"), "the Breeze style", "kde-style-breeze"),
                (lambda: os.path.exists("/usr/share/color-schemes/BreezeDark.colors"), "Breeze's colour schemes",
                 "kde-style-breeze"),
                (lambda: shutil.which("dbus-daemon") and shutil.which("dbus-send"), "D-Bus", "dbus")],
            session_bus=True, not_on={"bookworm": "Debian 12 has KDE's platform theme for Qt 5 only"})
GNOME = Theme("gnome-portal", {"XDG_CURRENT_DESKTOP": "GNOME", "GSETTINGS_BACKEND": "keyfile"}, gnome_configuration, [
    (lambda: os.path.exists("/usr/libexec/xdg-desktop-portal"), "the desktop portal", "xdg-desktop-portal"),
    (lambda: os.path.exists("/usr/libexec/xdg-desktop-portal-gtk"), "the desktop portal's GTK backend",
     "xdg-desktop-portal-gtk"),
    (lambda: shutil.which("gsettings") and shutil.which("gdbus"), "gsettings and gdbus", "libglib2.0-bin"),
    (lambda: shutil.which("dbus-daemon"), "D-Bus", "dbus")],
    session_bus=True, without_gtk_theme=True,
    not_on={"bookworm": "Qt 6.4 (Debian 12) does not read GNOME's colour scheme from the portal"})

# The theme, its dark scheme, and for a change while the program runs the light scheme it starts in.
STARTED_DARK = [(QT6CT, "darker"), (GTK, None), (KDE, "BreezeDark"), (GNOME, "prefer-dark")]
SWITCHED = [(QT6CT, None, "darker"), (KDE, "BreezeLight", "BreezeDark"), (GNOME, "default", "prefer-dark")]


def dark(colour):
    red, green, blue = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return colorsys.rgb_to_hls(red, green, blue)[1] < 0.5


class Session:
    """One case's own desktop: its configuration folder, its environment and, where the theme
    needs one, its session bus, with the desktop portal started on demand by it."""

    def __init__(self, folder, theme=None, scheme=None):
        self.folder = folder
        self.config = os.path.join(folder, "config")
        os.makedirs(self.config)
        self.environment = {k: v for k, v in os.environ.items() if k not in DESKTOP_VARIABLES}
        self.environment.update(XDG_CONFIG_HOME=self.config, QT_QPA_PLATFORM="xcb")
        self.theme, self.bus = theme, None
        if theme:
            self.environment.update(theme.environment)
            self.configure(scheme)
        if theme and theme.session_bus:
            self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        stdout=subprocess.PIPE, text=True, env=self.environment)
            self.environment["DBUS_SESSION_BUS_ADDRESS"] = self.bus.stdout.readline().strip()

    def program(self, path):
        """The program to start in this session. Under GNOME Qt takes its GTK theme where that is
        installed (for the GTK case it is); GNOME's own theme in Qt, the one that asks the portal, is
        reached from a copy of the program whose qt.conf leaves the GTK theme out of Qt's plugins,
        as on a GNOME desktop without qt6-gtk-platformtheme."""
        if not (self.theme and self.theme.without_gtk_theme):
            return path
        plugins = os.path.join(self.folder, "plugins")
        if not os.path.isdir(plugins):
            system = glob.glob(QT_PLUGINS)[0]
            os.makedirs(os.path.join(plugins, "platformthemes"))
            for entry in os.listdir(system):
                if entry != "platformthemes":
                    os.symlink(os.path.join(system, entry), os.path.join(plugins, entry))
            for entry in os.listdir(os.path.join(system, "platformthemes")):
                if entry != "libqgtk3.so":
                    os.symlink(os.path.join(system, "platformthemes", entry),
                               os.path.join(plugins, "platformthemes", entry))
        copy = os.path.join(self.folder, "bin", os.path.basename(path))
        os.makedirs(os.path.dirname(copy), exist_ok=True)
        shutil.copy(path, copy)
        with open(os.path.join(self.folder, "bin", "qt.conf"), "w") as conf:
            conf.write(f"[Paths]\nPrefix=/usr\nPlugins={plugins}\n")
        return copy

    def in_force(self, witness, wanted_dark):
        """The theme's scheme as the desktop tells it: what the witness got, and for GNOME what the
        portal says. Qt 6.8 hears the portal's colour scheme but keeps its light palette."""
        if self.theme and self.theme.without_gtk_theme:
            witness.wait_until(lambda _: True, "its palette")
            deadline = time.monotonic() + 20
            while True:
                answer = subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.portal.Desktop",
                                         "--object-path", "/org/freedesktop/portal/desktop", "--method",
                                         "org.freedesktop.portal.Settings.Read", "org.freedesktop.appearance",
                                         "color-scheme"], env=self.environment, capture_output=True, text=True,
                                        timeout=30).stdout
                if ("uint32 1" in answer) == wanted_dark:
                    return f"the portal's color-scheme {answer.strip()}; a Qt program gets {witness.reports()[-1:]}"
                if time.monotonic() > deadline:
                    raise Failure(f"the portal never said the colour scheme is {'dark' if wanted_dark else 'light'} "
                                  f"(its last answer: {answer.strip()!r})")
                time.sleep(0.3)
        wanted = (lambda r: dark(r["window"])) if wanted_dark else (lambda r: not dark(r["window"]))
        return f"a Qt program gets {witness.wait_until(wanted, 'a dark window' if wanted_dark else 'a light window')}"

    def configure(self, scheme):
        """Writes the theme's configuration for `scheme`, each file replaced whole, as a settings
        program does (qt6ct watches its folder)."""
        for name, text in self.theme.configuration(scheme).items():
            path = os.path.join(self.config, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path + ".new", "w") as file:
                file.write(text)
            os.replace(path + ".new", path)

    def switch(self, scheme):
        """The desktop changes its colour scheme while programs run, as its own settings do."""
        self.configure(scheme)
        if self.theme is KDE:  # Plasma's settings tell every program on the session bus
            for change in ("0", "2"):  # the palette, then the widget style
                subprocess.run(["dbus-send", "--session", "--type=signal", "/KGlobalSettings",
                                "org.kde.KGlobalSettings.notifyChange", f"int32:{change}", "int32:0"],
                               env=self.environment, check=True, timeout=10)
        elif self.theme is GNOME:  # the portal watches GNOME's settings and signals the change
            subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "color-scheme", scheme],
                           env=self.environment, check=True, timeout=10)

    def close(self):
        child_processes.end(self.bus)


class Started:
    """A program started in a session, its output kept in a file."""

    def __init__(self, command, session, log):
        self.log = log
        with open(log, "w") as output:
            self.process = subprocess.Popen(command, env=session.environment, stdout=output,
                                            stderr=subprocess.STDOUT)

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"{os.path.basename(self.log)}: the program ended with status {self.process.returncode}")

    def lines(self):
        with open(self.log) as output:
            return output.read().splitlines()

    def stop(self):
        child_processes.end(self.process)


class Witness(Started):
    """The plain Qt program beside Zarnilo: what the theme gives a program that keeps no look."""

    def __init__(self, session, log):
        super().__init__([session.program(os.environ["ZARNILO_THEME_WITNESS"])], session, log)

    def reports(self):
        return [dict(field.split("=", 1) for field in line.split())
                for line in self.lines() if line.startswith("scheme=")]

    def wait_until(self, wanted, what, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.alive()
            reports = self.reports()
            if reports and wanted(reports[-1]):
                return reports[-1]
            time.sleep(0.2)
        raise Failure(f"the witness beside the program never reported {what} within {seconds} s "
                      f"(its reports: {self.reports()}; {self.log})")


def find_window(title, program, seconds=30):
    window = x11_driving.find_window(title, seconds, meanwhile=program.alive)
    if not window:
        raise Failure(f'no window "{title}" within {seconds} s ({program.log})')
    return window


def region(image, box):
    x, y, width, height = box if box else (0, 0, image.width, image.height)
    return b"".join(image.row(row, x, width) for row in range(y, y + height))


def steady(camera, window, label, box):
    """A screenshot whose region `box` came out the same twice in a row: lesson 3's worked example
    goes on moving beside its answer edit."""
    previous = camera.grab(label, window)
    for _ in range(20):
        time.sleep(0.3)
        shot = camera.grab(label, window)
        if region(shot, box) == region(previous, box):
            return shot
        previous = shot
    raise Failure(f"{label}: the region {box} never stopped changing ({shot.path})")


def views(program_path, session, camera, name, before_lessons=None):
    """The screenshots compared, by view: (image, region)."""
    program = Started([session.program(program_path)], session, os.path.join(session.folder, "program.log"))
    try:
        x11_driving.xdotool(*AWAY)
        main = find_window("Zarnilo", program)
        taken = {"start screen": (camera.settled(f"{name}-start", main), WHOLE)}
        if before_lessons:
            before_lessons()
            taken["start screen after the switch"] = (camera.settled(f"{name}-start-switched", main), WHOLE)
        x11_driving.click(main, LESSON5_BUTTON, then=AWAY)
        lesson5 = camera.settled(f"{name}-lesson5", main)
        taken["lesson column"] = (lesson5, LESSON_COLUMN)
        taken["lesson 5's worked example"] = (lesson5, EXPLANATION_PANEL)
        x11_driving.click(main, LESSON3_BUTTON, then=AWAY)
        time.sleep(0.5)
        taken["lesson 3's empty answer edit"] = (steady(camera, main, f"{name}-lesson3", LESSON3_ANSWER_EDIT),
                                                 LESSON3_ANSWER_EDIT)
        x11_driving.click(main, ABOUT_BUTTON, then=AWAY)
        about = find_window("O programie", program)
        taken["the About window"] = (camera.settled(f"{name}-about", about), WHOLE)
        program.alive()
        return taken
    finally:
        program.stop()


def compare(name, taken, reference):
    """Every view as without a theme, pixel for pixel; the differences told view by view."""
    differences = []
    for view, (image, box) in taken.items():
        want_image, _ = reference[view.replace(" after the switch", "")]
        got, want = region(image, box), region(want_image, box)
        if (image.width, image.height) != (want_image.width, want_image.height):
            differences.append(f"{view}: {image.width} x {image.height}, not {want_image.width} x "
                               f"{want_image.height} ({os.path.basename(image.path)})")
        elif got != want:
            count = sum(got[i:i + 3] != want[i:i + 3] for i in range(0, len(got), 3))
            differences.append(f"{view}: {count} of {len(got) // 3} pixels differ "
                               f"({os.path.basename(image.path)} against {os.path.basename(want_image.path)})")
    if differences:
        raise Failure(f"under {name} the window is not as without a theme: " + "; ".join(differences))


NOT_ON_THIS_RELEASE = 0


def unavailable(theme):
    """None when the case can run; else, after saying why, NOT_ON_THIS_RELEASE for a case the
    release cannot have, or the exit status of a theme not installed (skipped, or under CI failed)."""
    if RELEASE in theme.not_on:
        print(f"not run: the {theme.name} case: {theme.not_on[RELEASE]}", flush=True)
        return NOT_ON_THIS_RELEASE
    missing = theme.missing()
    if missing:
        return needed_tools.status_without(f"{missing[0]} (for the {theme.name} case)", missing[1])
    return None


def case_folder(folder, name):
    path = os.path.join(folder, name)
    os.makedirs(path)
    return path


def on_display(args, folder, report):
    camera = screen_image.Camera(folder)
    status = 0
    session = Session(case_folder(folder, "no-theme"))
    witness = Witness(session, os.path.join(session.folder, "witness.log"))
    try:
        plain = witness.wait_until(lambda _: True, "the palette it started with")
        if dark(plain["window"]):
            raise Failure(f"without a theme a Qt program already has a dark window {plain}")
        reference = views(args.program, session, camera, "no-theme")
    finally:
        witness.stop()
        session.close()
    report.append(f"no theme: a Qt program gets {plain}")

    runs = {}
    for theme, scheme in STARTED_DARK:
        skipped = unavailable(theme)
        runs[theme] = skipped is None
        if skipped is not None:
            status = needed_tools.FAILED if needed_tools.FAILED in (status, skipped) else max(status, skipped)
            continue
        name = f"{theme.name}, {scheme or 'dark'}"
        session = Session(case_folder(folder, theme.name), theme, scheme)
        witness = Witness(session, os.path.join(session.folder, "witness.log"))
        try:
            given = session.in_force(witness, True)
            compare(name, views(args.program, session, camera, theme.name), reference)
            report.append(f"{name}: as without a theme; {given}")
        finally:
            witness.stop()
            session.close()

    for theme, light, scheme in SWITCHED:
        if not runs[theme]:
            continue  # told above
        name = f"{theme.name}, switched from {light or 'its default'} to {scheme}"
        session = Session(case_folder(folder, theme.name + "-switched"), theme, light)
        witness = Witness(session, os.path.join(session.folder, "witness.log"))
        try:
            session.in_force(witness, False)
            told = []

            def switch():
                session.switch(scheme)
                told.append(session.in_force(witness, True))
                time.sleep(1)  # the program heard it at the same moment; its repaint

            compare(name, views(args.program, session, camera, theme.name + "-switched", switch), reference)
            report.append(f"{name}: as without a theme; then {told[0]}")
        finally:
            witness.stop()
            session.close()
    return status


def main():
    args = e2e.arguments(__doc__).parse_args()
    args.program = os.path.abspath(args.program)

    if not args.on_display:
        absent = screen_image.missing()
        if "ZARNILO_THEME_WITNESS" not in os.environ:
            print("FAILED: ZARNILO_THEME_WITNESS does not name the witness program (tests/e2e/CMakeLists.txt)")
            return needed_tools.FAILED
        forwarded = [args.program] + (["--shots", os.path.abspath(args.shots)] if args.shots else [])
        return e2e.on_own_display(__file__, forwarded, screen="1280x1024", tools=["xdotool", "import"],
                                  packages="xdotool imagemagick python3-pil", also_missing=absent)

    folder = e2e.work_folder(args.shots, "desktop-themes")
    report = []
    try:
        status = on_display(args, folder, report)
    except (Failure, subprocess.SubprocessError, AssertionError) as failure:
        return e2e.outcome(report, folder, failure)
    # A theme this machine lacks: skipped, or under CI failed, after what the others showed.
    return e2e.outcome(report, folder) or status


if __name__ == "__main__":
    sys.exit(main())

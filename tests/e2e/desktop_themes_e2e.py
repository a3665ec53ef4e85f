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

Then the desktop's accessibility and font settings, each compared with the look it must have:

- the look forced: the program started with GTK_THEME=HighContrast and HighContrastInverse and no
  platform theme gives the start screens that lesson_renders (ZARNILO_LESSON_RENDERS) draws in its
  two high-contrast looks; its lesson 1, held whole by Space, is the high-contrast worked example,
  on which the contrast of the real pixels is measured (the grey remark 7:1, the tick and the arrow
  4.5:1 against their ground; HighContrastInverse: light text on black);
- qt6ct's and KDE's font descriptions with a style name ("Regular", "Bold"), an underline and a
  word spacing: every view as without a theme; a larger size (12 or 14 pt): the window drawn as at
  QT_SCALE_FACTOR of size / 10 pt;
- a GSettings keyfile (GSETTINGS_BACKEND=keyfile) with high contrast, a text scale of 1.25 and
  animations off: the window drawn as the forced high-contrast look at QT_SCALE_FACTOR=1.25, and
  lesson 1's worked example shown whole and still (two screenshots 2.5 s apart alike and as Space
  holds it), Space letting it play; KDE's AnimationDurationFactor=0 the same in the designed look;
- the keyfile's high contrast switched on and off while the program runs: the look follows;
- Qt's GTK theme with GTK's HighContrast (GTK_THEME) and HighContrastInverse (GTK's settings.ini)
  themes: the forced looks;
- on a 1024 x 768 screen with Xft.dpi 144 (a display of its own): the window lies on the screen
  whole, drawn larger than designed but at no more than Xft.dpi's 1.5.

A theme that is not installed skips its case on a developer's machine and fails it under CI=true;
the KDE and portal cases are skipped on Debian 12, which cannot have them, and say so.

Exit status: 0 passed, 1 failed, 77 skipped because Xvfb, xdotool or import is missing;
under CI=true a missing tool fails the test (tests/support/needed_tools.py).
"""

import argparse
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

LESSON1_BUTTON = (16 + 313 // 2, 80 + 33 // 2)
LESSON3_BUTTON = (16 + 313 // 2, 160 + 33 // 2)
LESSON5_BUTTON = (16 + 313 // 2, 240 + 33 // 2)
ABOUT_BUTTON = (16 + 313 // 2, 440 + 33 // 2)
AWAY = ("mousemove", "0", "0")  # the pointer off the window: no button shows its hover

# The regions compared, in the window's pixels: x, y, width, height.
WHOLE = None
LESSON_COLUMN = (0, 0, 344, 489)
EXPLANATION_PANEL = (344, 48, 369, 201)
LESSON3_ANSWER_EDIT = (344 + 192, 256 + 120, 41, 26)
# Lesson 1's worked example: the grey remark under its second number, and the exercise panel's
# tick and arrow glyphs with the face of their buttons around them.
LESSON1_REMARK = (376, 210, 286, 20)
EXERCISE_INSTRUCTION = (352, 266, 290, 24)  # "Wpisz odpowiednią liczbę w pole edycji:", unfocused
TICK_GLYPH = (618, 442, 37, 29)
ARROW_GLYPH = (666, 442, 37, 29)
GLYPH_BUTTONS = (612, 436, 98, 42)  # the tick's and the arrow's buttons whole
# The high-contrast looks keep the start screen's colours, which reach their contrast as designed;
# they show in lesson 1: the grey remark, the tick and the arrow.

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


# ---- the desktop's accessibility and font settings ------------------------------------------------

def scaled(box, factor):
    """A region of the window at scale 1, in the pixels of a window drawn at `factor`."""
    return tuple(round(side * factor) for side in box) if box else box


def linear(channel):
    channel /= 255
    return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4


def luminance(rgb):
    red, green, blue = rgb
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue)


def contrast_ratio(one, other):
    lighter, darker = sorted((luminance(one), luminance(other)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


def ink_on_ground(image, box):
    """The region's ground (its commonest colour) and the pixel that contrasts most with it (the
    full ink of a text or a sign drawn there), and their contrast ratio."""
    counts = {}
    for pixel in image.pixels(box):
        counts[pixel] = counts.get(pixel, 0) + 1
    ground = max(counts, key=counts.get)
    ink = max(counts, key=lambda pixel: contrast_ratio(pixel, ground))
    return ground, ink, contrast_ratio(ink, ground)


def measured_contrast(name, image, factor, inverse):
    """What the real pixels of lesson 1 in a high-contrast look reach: the grey remark 7:1, the tick
    and the arrow 4.5:1; with `inverse` the exercise panel's instruction light on a black ground (the
    panel that has no focus mark around it). The measures, told; a Failure naming
    the shortfall and the screenshot."""
    told = []
    for what, box, least in (("the grey remark", LESSON1_REMARK, 7.0), ("the tick", TICK_GLYPH, 4.5),
                             ("the arrow", ARROW_GLYPH, 4.5)):
        ground, ink, ratio = ink_on_ground(image, scaled(box, factor))
        told.append(f"{what} {hex_colour(ink)} on {hex_colour(ground)}: {ratio:.2f}:1")
        if ratio < least:
            raise Failure(f"{name}: {what} reaches {ratio:.2f}:1 ({hex_colour(ink)} on {hex_colour(ground)}), not "
                          f"{least:g}:1 ({os.path.basename(image.path)})", [image])
    if inverse:
        ground, ink, ratio = ink_on_ground(image, scaled(EXERCISE_INSTRUCTION, factor))
        told.append(f"the instruction {hex_colour(ink)} on {hex_colour(ground)}")
        if not (ground == (0, 0, 0) and luminance(ink) > 0.8):
            raise Failure(f"{name}: the exercise's instruction is not light text on black: {hex_colour(ink)} on "
                          f"{hex_colour(ground)} ({os.path.basename(image.path)})", [image])
    return "; ".join(told)


def same_region(what, image, want, box):
    """None when `image` shows in `box` what `want` shows there; else the difference, told with both
    screenshots."""
    if (image.width, image.height) != (want.width, want.height):
        return (f"{what}: {image.width} x {image.height}, not {want.width} x {want.height} "
                f"({os.path.basename(image.path)} against {os.path.basename(want.path)})")
    got, wanted = region(image, box), region(want, box)
    if got == wanted:
        return None
    count = sum(got[i:i + 3] != wanted[i:i + 3] for i in range(0, len(got), 3))
    return (f"{what}: {count} of {len(got) // 3} pixels differ ({os.path.basename(image.path)} against "
            f"{os.path.basename(want.path)})")


def must_match(name, comparisons):
    """Each (what, image, want, box) alike; else a Failure naming every difference and its screenshots."""
    differences = [d for d in (same_region(*c) for c in comparisons) if d]
    if differences:
        raise Failure(f"{name}: " + "; ".join(differences), [c[1] for c in comparisons])


class Settings:
    """A desktop setting under test: the files it is written in (relative to XDG_CONFIG_HOME), the
    environment that puts it in force, and what it needs installed."""

    def __init__(self, name, files, environment=None, needs=(), bus=False):
        self.name, self.files, self.environment = name, files, environment or {}
        self.needs, self.bus = list(needs), bus

    def missing(self):
        for present, what, packages in self.needs:
            if not present():
                return what, packages
        return None


def settings_session(folder, settings, extra=None):
    """A session (as for the themes) with `settings` written and in force."""
    session = Session(case_folder(folder, settings.name))
    session.environment.update(settings.environment)
    session.environment.update(extra or {})
    write_files(session.config, settings.files)
    if settings.bus:
        session.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                       stdout=subprocess.PIPE, text=True, env=session.environment)
        session.environment["DBUS_SESSION_BUS_ADDRESS"] = session.bus.stdout.readline().strip()
    return session


def write_files(config, files):
    """Each file replaced whole, as a settings program replaces it (the watchers see one change)."""
    for name, text in files.items():
        path = os.path.join(config, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".new", "w") as file:
            file.write(text)
        os.replace(path + ".new", path)


class Running:
    """The program started in a session, its main window found, and the factor it is drawn at."""

    def __init__(self, program_path, session, camera, name):
        self.camera, self.name = camera, name
        self.program = Started([session.program(program_path)], session, os.path.join(session.folder, "program.log"))
        try:
            x11_driving.xdotool(*AWAY)
            self.window = find_window("Zarnilo", self.program)
            self.geometry = x11_driving.geometry(self.window)
            self.factor = self.geometry[2] / 731
        except BaseException:
            self.program.stop()
            raise

    def settled(self, label):
        self.program.alive()
        return self.camera.settled(f"{self.name}-{label}", self.window)

    def click(self, place):
        x11_driving.click(self.window, place, self.factor, then=AWAY)

    def key(self, *names):
        x11_driving.key(*names, window=self.window)

    def lesson1_example(self):
        """Lesson 1 chosen and Tab on to its worked example: the example has the focus, as when a
        pupil holds it by Space."""
        self.click(LESSON1_BUTTON)
        self.key("Tab")
        time.sleep(0.3)

    def held_example(self):
        """Lesson 1's worked example held by Space: whole and still."""
        self.lesson1_example()
        self.key("space")
        return self.settled("lesson1-held")

    def stop(self):
        self.program.stop()


def still_example(running, whole, box, look, factor=1):
    """With animations off lesson 1's worked example is shown whole and still: two screenshots 2.5 s
    apart alike, and as Space holds it (`whole`, in `look`); then Space lets it play."""
    running.lesson1_example()
    first = running.settled("lesson1-at-start")
    must_match(f"{running.name}: not the {look} look", [
        ("the tick and the arrow", first, whole, scaled(GLYPH_BUTTONS, factor))])
    time.sleep(2.5)
    later = running.settled("lesson1-later")
    must_match(f"{running.name}: lesson 1's worked example with animations off", [
        ("2.5 s later", later, first, box), ("as Space holds it whole", first, whole, box)])
    running.key("space")
    deadline = time.monotonic() + 15
    while True:
        moving = running.camera.grab(f"{running.name}-lesson1-let-go", running.window)
        if region(moving, box) != region(first, box):
            return f"whole and still for 2.5 s, as Space holds it; Space let it play ({os.path.basename(moving.path)})"
        if time.monotonic() > deadline:
            raise Failure(f"{running.name}: Space on the still worked example never let it play within 15 s "
                          f"({os.path.basename(moving.path)} as {os.path.basename(first.path)})", [first, moving])
        time.sleep(0.3)


def started(program_path, session, camera, name):
    try:
        return Running(program_path, session, camera, name)
    except BaseException:
        session.close()
        raise


def look_at_scale(program_path, folder, camera, name, factor, environment, lessons_render=None):
    """A reference: the program forced into a look by `environment` (GTK_THEME, none for the design)
    at QT_SCALE_FACTOR `factor`: its start screen (against `lessons_render`'s, where given) and
    lesson 1 held whole by Space (its tick and arrow against `lessons_render`'s, where given)."""
    extra = dict(environment, **({"QT_SCALE_FACTOR": f"{factor:g}"} if factor != 1 else {}))
    session = settings_session(folder, Settings(name, {}), extra)
    running = started(program_path, session, camera, name)
    try:
        if abs(running.factor - factor) > 0.01:
            raise Failure(f"{name}: the window is {running.geometry[2]} x {running.geometry[3]}, not drawn at "
                          f"{factor:g}")
        start = running.settled("start")
        held = running.held_example()
        if lessons_render:
            must_match(f"{name}: the program forced into the look is not lesson_renders' look", [
                ("the start screen", start, lessons_render["start"], WHOLE),
                ("lesson 1's tick and arrow", held, lessons_render["lesson 1"], GLYPH_BUTTONS)])
        return {"start": start, "held": held}
    finally:
        running.stop()
        session.close()


def forced_renders(folder):
    """lesson_renders' start screens and lesson 1 (its example whole) in the two high-contrast looks:
    the look code's own, drawn offscreen, against which the program forced into them is held."""
    starts = {}
    for look in ("high", "inverse"):
        into = case_folder(folder, f"lesson-renders-{look}")
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        run = subprocess.run([os.environ["ZARNILO_LESSON_RENDERS"], into, look], env=environment,
                             capture_output=True, text=True, timeout=240)
        if run.returncode != 0:
            raise Failure(f"lesson_renders {look} failed with status {run.returncode}: {run.stdout[-400:]}"
                          f"{run.stderr[-400:]}")
        starts[look] = {"start": screen_image.Image.read(os.path.join(into, "start.png")),
                        "lesson 1": screen_image.Image.read(os.path.join(into, "lesson1-chosen-10050ms.png"))}
    return starts


GSETTINGS_SCHEMAS = "/usr/share/glib-2.0/schemas"
NEEDS_GNOME_SCHEMAS = [(lambda: os.path.exists(os.path.join(GSETTINGS_SCHEMAS,
                                                            "org.gnome.desktop.a11y.interface.gschema.xml")),
                        "GNOME's settings schemas", "gsettings-desktop-schemas")]
NEEDS_QT6CT = QT6CT.needs
NEEDS_GTK = GTK.needs[:1]
KDE_PLATFORM_THEME = KDE.needs[0][0]


def gnome_keyfile(high_contrast=False, text_scale=None, animations=True):
    text = f"[org/gnome/desktop/a11y/interface]\nhigh-contrast={'true' if high_contrast else 'false'}\n\n"
    text += "[org/gnome/desktop/interface]\n"
    if text_scale:
        text += f"text-scaling-factor={text_scale}\n"
    text += f"enable-animations={'true' if animations else 'false'}\n"
    return {"glib-2.0/settings/keyfile": text}


def qt6ct_font(description):
    return {"qt6ct/qt6ct.conf": f'[Appearance]\nstyle=Fusion\n\n[Fonts]\ngeneral="{description}"\nfixed="{description}"\n'}


def kde_globals(general="", kde=""):
    return {"kdeglobals": f"[General]\n{general}\n[KDE]\n{kde}\n"}


QT6CT_ENVIRONMENT = {"QT_QPA_PLATFORMTHEME": "qt6ct"}
KDE_ENVIRONMENT = KDE.environment
GNOME_KEYFILE = {"GSETTINGS_BACKEND": "keyfile"}

# Font descriptions as qt6ct's and KDE's settings write them (QFont::toString): the designed labels
# keep every pixel.
DESIGNED_FONTS = [
    Settings("qt6ct-font-regular", qt6ct_font("Liberation Sans,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1,Regular"),
             QT6CT_ENVIRONMENT, NEEDS_QT6CT),
    Settings("qt6ct-font-underlined-spaced", qt6ct_font("DejaVu Sans,10,-1,5,400,1,1,0,0,0,0,0,0,8,0,1"),
             QT6CT_ENVIRONMENT, NEEDS_QT6CT),
    Settings("kde-font-bold", kde_globals("font=Noto Sans,10,-1,5,700,0,0,0,0,0,0,0,0,0,0,1,Bold"),
             KDE_ENVIRONMENT, bus=True),
]
# A larger general font: the window drawn at size / 10 pt.
LARGER_FONTS = [
    (Settings("qt6ct-font-14pt", qt6ct_font("Liberation Sans,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1,Regular"),
              QT6CT_ENVIRONMENT, NEEDS_QT6CT), 1.4),
    (Settings("kde-font-12pt", kde_globals("font=Noto Sans,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1,Regular"),
              KDE_ENVIRONMENT, bus=True), 1.2),
]
KEYFILE_SCALE = 1.25
KEYFILE_ALL = Settings("gsettings-keyfile", gnome_keyfile(True, KEYFILE_SCALE, False), GNOME_KEYFILE,
                       NEEDS_GNOME_SCHEMAS)
KEYFILE_SWITCHED = Settings("gsettings-keyfile-switched", gnome_keyfile(), GNOME_KEYFILE, NEEDS_GNOME_SCHEMAS)
KDE_STILL = Settings("kde-animations-off", kde_globals(kde="AnimationDurationFactor=0"), KDE_ENVIRONMENT, bus=True)
GTK_HIGH_CONTRAST = Settings("gtk-HighContrast", {}, {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "HighContrast"},
                             NEEDS_GTK)
GTK_HIGH_CONTRAST_INVERSE = Settings(
    "gtk-HighContrastInverse", {"gtk-3.0/settings.ini": "[Settings]\ngtk-theme-name=HighContrastInverse\n"},
    {"QT_QPA_PLATFORMTHEME": "gtk3"}, NEEDS_GTK)


def kde_told():
    return ("with KDE Plasma 6's platform theme" if KDE_PLATFORM_THEME() else
            "read by the program alone: no KDE Plasma 6 platform theme for Qt 6 here")


class SettingsCases:
    """The cases of the desktop's settings, run one after another on the themes' display."""

    def __init__(self, program_path, folder, camera, reference, report):
        self.program_path, self.folder, self.camera = program_path, folder, camera
        self.reference, self.report, self.status = reference, report, 0

    def runs(self, settings):
        missing = settings.missing()
        if missing is None:
            return True
        skipped = needed_tools.status_without(f"{missing[0]} (for the {settings.name} case)", missing[1])
        self.status = needed_tools.FAILED if needed_tools.FAILED in (self.status, skipped) else max(self.status, skipped)
        return False

    def run(self, settings, check):
        """Starts the program under `settings` and hands it to `check`, which returns what it saw."""
        if not self.runs(settings):
            return
        session = settings_session(self.folder, settings)
        running = started(self.program_path, session, self.camera, settings.name)
        try:
            self.report.append(f"{settings.name}: {check(running, session)}")
        finally:
            running.stop()
            session.close()

    def all(self):
        plain_held = self.held_reference("designed", 1, {})
        renders = forced_renders(self.folder)
        high = look_at_scale(self.program_path, self.folder, self.camera, "forced-high", 1,
                             {"GTK_THEME": "HighContrast"}, renders["high"])
        self.report.append(f"forced high contrast: as lesson_renders draws it; "
                           f"{measured_contrast('forced high contrast', high['held'], 1, False)}")
        inverse = look_at_scale(self.program_path, self.folder, self.camera, "forced-inverse", 1,
                                {"GTK_THEME": "HighContrastInverse"}, renders["inverse"])
        self.report.append(f"forced high contrast, inverse: as lesson_renders draws it; "
                           f"{measured_contrast('forced high contrast, inverse', inverse['held'], 1, True)}")
        for look, what in ((high, "high contrast"), (inverse, "high contrast, inverse")):
            if region(look["held"], EXPLANATION_PANEL) == region(plain_held, EXPLANATION_PANEL) or \
                    region(look["held"], GLYPH_BUTTONS) == region(plain_held, GLYPH_BUTTONS):
                raise Failure(f"forced {what}: lesson 1 is drawn as designed ({os.path.basename(look['held'].path)} "
                              f"as {os.path.basename(plain_held.path)}): no case could tell the looks apart",
                              [look["held"], plain_held])

        for settings in DESIGNED_FONTS:
            self.designed_fonts(settings)
        for settings, factor in LARGER_FONTS:
            if self.runs(settings):
                want = look_at_scale(self.program_path, self.folder, self.camera, f"{settings.name}-as-scaled",
                                     factor, {})
                self.run(settings, lambda running, _, factor=factor, want=want: self.drawn_as_scaled(
                    running, factor, want))
        self.run(KDE_STILL, lambda running, _: f"{kde_told()}: " + still_example(
            running, plain_held, EXPLANATION_PANEL, "designed"))
        self.run(GTK_HIGH_CONTRAST, lambda running, _: self.in_look(running, high, "high contrast"))
        self.run(GTK_HIGH_CONTRAST_INVERSE, lambda running, _: self.in_look(running, inverse, "high contrast, inverse"))
        if self.runs(KEYFILE_ALL):
            high_scaled = look_at_scale(self.program_path, self.folder, self.camera, "forced-high-scaled",
                                        KEYFILE_SCALE, {"GTK_THEME": "HighContrast"})
            self.run(KEYFILE_ALL, lambda running, _: self.keyfile_all(running, high_scaled))
        self.run(KEYFILE_SWITCHED, lambda running, session: self.switched(running, session, plain_held, high["held"]))
        return self.status

    def held_reference(self, name, factor, environment):
        return look_at_scale(self.program_path, self.folder, self.camera, name, factor, environment)["held"]

    def designed_fonts(self, settings):
        if not self.runs(settings):
            return
        session = settings_session(self.folder, settings)
        try:
            compare(settings.name, views(self.program_path, session, self.camera, settings.name), self.reference)
        finally:
            session.close()
        told = f", {kde_told()}" if settings.environment is KDE_ENVIRONMENT else ""
        self.report.append(f"{settings.name}: every view as without a theme{told}")

    def drawn_as_scaled(self, running, factor, want):
        """The window drawn at `factor`, as QT_SCALE_FACTOR draws it (`want`)."""
        start = running.settled("start")
        must_match(f"{running.name}: not drawn as at QT_SCALE_FACTOR={factor:g}", [
            ("the start screen", start, want["start"], WHOLE)])
        told = f", {kde_told()}" if running.name.startswith("kde") else ""
        return f"drawn at {running.factor:g}, as at QT_SCALE_FACTOR={factor:g}{told}"

    def in_look(self, running, look, what):
        start = running.settled("start")
        held = running.held_example()
        must_match(f"{running.name}: not the {what} look", [
            ("the start screen", start, look["start"], WHOLE),
            ("lesson 1's worked example held", held, look["held"], EXPLANATION_PANEL),
            ("the lesson column", held, look["held"], LESSON_COLUMN)])
        return f"the {what} look"

    def keyfile_all(self, running, look):
        factor = KEYFILE_SCALE
        if abs(running.factor - factor) > 0.01:
            raise Failure(f"{running.name}: the window is {running.geometry[2]} x {running.geometry[3]}, not "
                          f"drawn at the keyfile's text-scaling-factor {factor:g}")
        start = running.settled("start")
        must_match(f"{running.name}: not the high-contrast look at {factor:g}", [
            ("the start screen", start, look["start"], WHOLE)])
        return (f"the high-contrast look at {factor:g}; lesson 1's example "
                + still_example(running, look["held"], scaled(EXPLANATION_PANEL, factor), "high-contrast", factor))

    def switched(self, running, session, designed, high):
        """The keyfile's high contrast turned on and off again while the program runs: lesson 1,
        held whole, takes each look."""
        shown = {"the tick and the arrow": GLYPH_BUTTONS, "lesson 1's worked example": EXPLANATION_PANEL}
        before = running.held_example()
        must_match(f"{running.name}: before the change", [(what, before, designed, box) for what, box in shown.items()])
        for turned, want in ((True, high), (False, designed)):
            setting = f"high-contrast={'true' if turned else 'false'}"
            write_files(session.config, gnome_keyfile(high_contrast=turned))
            deadline = time.monotonic() + 15
            while True:
                shot = running.settled(setting)
                if all(region(shot, box) == region(want, box) for box in shown.values()):
                    break
                if time.monotonic() > deadline:
                    raise Failure(f"{running.name}: 15 s after {setting} was written the look had not followed: "
                                  + "; ".join(d for d in (same_region(what, shot, want, box)
                                                          for what, box in shown.items()) if d), [shot, want])
                time.sleep(0.5)
        return "lesson 1 took the high-contrast look when the keyfile turned it on, and the designed one when off"


# ---- Xft.dpi on a small screen: a display of its own -----------------------------------------------

SMALL_SCREEN = "1024x768"
XFT_DPI = 144


def small_screen(program_path, folder, report):
    """Xft.dpi 144 (1.5) on a 1024 x 768 screen: the window lies whole on it, drawn larger than
    designed and at no more than 1.5."""
    subprocess.run(["xprop", "-root", "-format", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                    f"Xft.dpi:\t{XFT_DPI}\n"], check=True, timeout=30)
    camera = screen_image.Camera(folder)
    session = Session(case_folder(folder, "xft-dpi"))
    running = started(program_path, session, camera, "xft-dpi-144")
    try:
        screen = x11_driving.screen_size()
        shot = running.camera.settled(f"{running.name}-screen")
        x, y, width, height = running.geometry
        factor = width / 731
        told = f"window at {x}, {y}, {width} x {height} on the {screen[0]} x {screen[1]} screen"
        if x < 0 or y < 0 or x + width > screen[0] or y + height > screen[1]:
            raise Failure(f"Xft.dpi {XFT_DPI}: the {told} does not lie on it whole ({os.path.basename(shot.path)})",
                          [shot])
        if not (1 < factor <= XFT_DPI / 96 and abs(round(489 * factor) - height) <= 1):
            raise Failure(f"Xft.dpi {XFT_DPI}: the {told}: not the design drawn larger, at no more than "
                          f"{XFT_DPI / 96:g} ({os.path.basename(shot.path)})", [shot])
        report.append(f"Xft.dpi {XFT_DPI} on {SMALL_SCREEN}: {told}, drawn at {factor:g}")
    finally:
        running.stop()
        session.close()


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
    return worse(status, SettingsCases(args.program, folder, camera, reference, report).all())


def worse(status, other):
    """Of two exit statuses the one to tell: failed over skipped over passed."""
    return needed_tools.FAILED if needed_tools.FAILED in (status, other) else max(status, other)


def main():
    parser = e2e.arguments(__doc__)
    parser.add_argument("--small-screen", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)

    if not args.on_display:
        absent = screen_image.missing()
        for variable, what in (("ZARNILO_THEME_WITNESS", "the witness program"),
                               ("ZARNILO_LESSON_RENDERS", "lesson_renders")):
            if variable not in os.environ:
                print(f"FAILED: {variable} does not name {what} (tests/e2e/CMakeLists.txt)")
                return needed_tools.FAILED
        forwarded = [args.program] + (["--shots", os.path.abspath(args.shots)] if args.shots else [])
        tools, packages = ["xdotool", "import", "xprop"], "xdotool imagemagick python3-pil x11-utils"
        themes = e2e.on_own_display(__file__, forwarded, screen="1280x1024", tools=tools, packages=packages,
                                    also_missing=absent)
        small = e2e.on_own_display(__file__, forwarded + ["--small-screen"], screen=SMALL_SCREEN, tools=tools,
                                   packages=packages, also_missing=absent)
        return worse(themes, small)

    folder = e2e.work_folder(args.shots, "small-screen" if args.small_screen else "desktop-themes")
    report = []
    try:
        if args.small_screen:
            small_screen(args.program, folder, report)
            return e2e.outcome(report, folder)
        status = on_display(args, folder, report)
    except (Failure, subprocess.SubprocessError, AssertionError) as failure:
        if isinstance(failure, Failure) and failure.images:
            report.append("screenshots of the failure: " + ", ".join(image.path for image in failure.images))
        return e2e.outcome(report, folder, failure)
    # A theme this machine lacks: skipped, or under CI failed, after what the others showed.
    return e2e.outcome(report, folder) or status


if __name__ == "__main__":
    sys.exit(main())

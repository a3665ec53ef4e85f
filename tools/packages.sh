# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages the program needs to build and run, and those its tests need as well.

# Liberation Sans 2 is fonts-liberation2 on Debian 12; from Debian 13 on fonts-liberation holds it
# and fonts-liberation2 is an empty transitional package.
case "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" in
bookworm) FONT_PACKAGE=fonts-liberation2 ;;
*) FONT_PACKAGE=fonts-liberation ;;
esac

# qt6-base-private-dev: Qt's global scale factor, set once the screen is known (src/ui/DesktopScale.cpp);
# libglib2.0-dev: GNOME's settings and the desktop portal read through GIO.
BUILD_PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libgl-dev fontconfig libfontconfig-dev libglib2.0-dev $FONT_PACKAGE"
# qt6-wayland: on a Wayland desktop the program runs as a native Wayland window, sharp at any scale;
# without it Qt falls back to XWayland. The tests run it under weston.
# python3: tools/screenshot-window starts its virtual display as the tests do (tests/support/virtual_display.py).
RUN_PACKAGES="xvfb xauth x11-utils imagemagick xdotool python3 qt6-translations-l10n qt6-wayland"
TEST_PACKAGES="libgtest-dev clang-format reuse qt6-translations-l10n qt6-wayland weston xvfb xauth x11-utils xdotool imagemagick strace dbus at-spi2-core python3-pyatspi appstream appstream-util desktop-file-utils dpkg-dev time"
# Pillow reads and writes the end-to-end tests' screenshots (tests/support/screen_image.py).
TEST_PACKAGES="$TEST_PACKAGES python3-pil"
# GNOME's compositor, under which the tests run the program as a Wayland client too.
TEST_PACKAGES="$TEST_PACKAGES mutter"
# The manual pages' check formats them as lintian does and reads their NAME line (man, lexgrog).
TEST_PACKAGES="$TEST_PACKAGES man-db"
# GNOME's search for programs (GLib's, through its Python bindings), which the desktop entry's check asks.
TEST_PACKAGES="$TEST_PACKAGES python3-gi gir1.2-glib-2.0"
# The screen reader a blind pupil uses, with its speech and a window manager, for the test that
# hears the program through it.
TEST_PACKAGES="$TEST_PACKAGES orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox"
# Desktop themes with dark colour schemes, under which the tests check the window's designed look:
# qt6ct, Qt's GTK theme with Adwaita's dark variant, and on Debian 13 KDE Plasma 6's platform theme
# with Breeze (Debian 12 has it for Qt 5 only) and GNOME's colour scheme told by the desktop portal
# (Qt 6.4 on Debian 12 does not ask the portal).
TEST_PACKAGES="$TEST_PACKAGES qt6ct qt6-gtk-platformtheme gnome-themes-extra"
# GNOME's settings schemas: the tests give the program GNOME's high contrast, text size and
# animations through GSettings' keyfile store, which reads nothing without them.
TEST_PACKAGES="$TEST_PACKAGES gsettings-desktop-schemas"
case "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" in
bookworm) ;;
*) TEST_PACKAGES="$TEST_PACKAGES plasma-integration kde-style-breeze xdg-desktop-portal xdg-desktop-portal-gtk libglib2.0-bin" ;;
esac
# What tools/build-package needs besides the build's packages.
PACKAGE_PACKAGES="dpkg-dev file gzip"
# What tools/windows needs to build the Windows package: Debian's mingw-w64 GCC (the posix thread
# flavour Qt needs), the tools of the system's Qt and its Polish texts, apt-get source's
# dpkg-source for Qt's source, icoutils for the icon, NSIS for the installer, zip, and Wine, which
# draws the icon with the program's own code during the build. Under the tests, openbox places and
# focuses the windows of the program under Wine.
WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix qt6-base-dev-tools qt6-translations-l10n dpkg-dev xz-utils icoutils nsis zip wine wine64"
WINDOWS_TEST_PACKAGES="googletest xvfb xauth x11-utils xdotool imagemagick python3-pil openbox"

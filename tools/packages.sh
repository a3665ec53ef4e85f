# The Debian packages the program needs to build and run, and those its tests need as well.
BUILD_PACKAGES="cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation2"
RUN_PACKAGES="xvfb xauth x11-utils imagemagick xdotool qt6-translations-l10n"
TEST_PACKAGES="libgtest-dev qt6-translations-l10n xvfb xauth x11-utils xdotool imagemagick strace dbus at-spi2-core python3-pyatspi appstream desktop-file-utils dpkg-dev time"

# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader sees it, through AT-SPI: the accessibility bus a desktop session
starts, the program's objects, and the events it sends. The end-to-end tests that read the
program's labels (exercise_window.py), play it by ear (screen_reader_e2e.py) and hear it through
Orca (orca_e2e.py) share these.

pyatspi is imported only where it is used, after `reader_missing` or `outside_missing` said that
it is there: a script that can go on without it must be able to start without it.
"""

import os
import subprocess
import time

from e2e import SYSTEM_PYTHON, Failure

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
PACKAGES = "dbus at-spi2-core python3-pyatspi"


def outside_missing():
    """Before the display starts: what the accessibility bus and the system's Python lack."""
    absent = [] if os.access(BUS_LAUNCHER, os.X_OK) else [BUS_LAUNCHER]
    if not os.access(SYSTEM_PYTHON, os.X_OK) or subprocess.run(
            [SYSTEM_PYTHON, "-c", "import pyatspi"], capture_output=True).returncode != 0:
        absent.append("python3-pyatspi")
    return absent


def reader_missing():
    """On the display, in this Python: what reading the program through AT-SPI lacks, or []."""
    absent = [] if os.path.exists(BUS_LAUNCHER) else [BUS_LAUNCHER]
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        absent.append("a D-Bus session (dbus-run-session)")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        absent.append("pyatspi")
    return absent


def start_bus(env=None):
    """The accessibility bus of the D-Bus session, as a desktop session starts it."""
    return subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=env)


def application(pyatspi, pid, seconds=10):
    """The program's application object in the accessibility tree; Failure when it does not appear."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    raise Failure(f"the program did not appear in the accessibility tree within {seconds} s")


def walk(node, showing=None):
    """The node and every object under it, each before its children; given pyatspi's STATE_SHOWING
    as `showing`, only those reported showing (and none inside one that is not)."""
    if showing is not None and not node.getState().contains(showing):
        return
    yield node
    for child in node:
        if child is not None:
            yield from walk(child, showing)


def ancestors(node, limit=10):
    """The node's parent, its parent's parent, and so on, nearest first."""
    chain = []
    parent = node.parent
    while parent is not None and len(chain) < limit:
        chain.append(parent)
        parent = parent.parent
    return chain


class ScreenReader:
    """Reads the shown labels of the program through AT-SPI."""

    def __init__(self, pid, origin):
        import pyatspi  # noqa: only here, where it is known to be installed
        self.pyatspi, self.pid, self.origin = pyatspi, pid, origin
        self.app = None

    def nodes(self, showing_only=False):
        """Every object of the program's windows, each before its children; with `showing_only`,
        only those reported showing (and none inside one that is not)."""
        if self.app is None:
            self.app = application(self.pyatspi, self.pid)
        showing = self.pyatspi.STATE_SHOWING if showing_only else None
        for window in self.app:
            if window is not None:
                yield from walk(window, showing)

    def place_of(self, node):
        """The object's top-left corner in the program's main window."""
        e = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return e.x - self.origin[0], e.y - self.origin[1]

    def labels(self):
        """Every shown label as {(left, top) in the window: text}."""
        return {self.place_of(node): node.name for node in self.nodes(showing_only=True)
                if node.getRole() == self.pyatspi.ROLE_LABEL}

    def label_at(self, place, what, wait=3.0):
        deadline = time.monotonic() + wait
        while True:
            labels = self.labels()
            if place in labels or time.monotonic() > deadline:
                break
            time.sleep(0.2)
        if place not in labels:
            raise Failure(f"no shown label at {place} ({what}) in the accessibility tree; "
                          f"labels: {sorted(labels.items())}")
        return labels[place]



class Listener:
    """Hears the program's events as a screen reader does: which object has the focus, and every
    message it says (announcements, changed descriptions, notifications shown), in order."""

    def __init__(self, pid):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi, self.context, self.pid = pyatspi, GLib.MainContext.default(), pid
        self.events = []   # (kind, source, text), in order of arrival
        self.focused = None
        for kind in ("object:state-changed:focused", "object:property-change:accessible-description",
                     "object:announcement", "object:state-changed:showing"):
            pyatspi.Registry.registerEventListener(self._on_event, kind)

    def _on_event(self, event):
        try:
            if event.host_application is None or event.host_application.get_process_id() != self.pid:
                return
        except Exception:
            return
        if event.type.startswith("object:state-changed:focused"):
            if event.detail1:
                self.focused = event.source
            return
        # Before Qt 6.8 a message is said by a notification that becomes showing, by the showing
        # labels inside it, which is what Orca speaks of it and shows on braille.
        if event.type.startswith("object:state-changed:showing"):
            try:
                if event.detail1 and event.source.getRole() == self.pyatspi.ROLE_NOTIFICATION:
                    self.events.append(("announcement", event.source, self.labels_in(event.source)))
            except Exception:
                pass
            return
        # Qt leaves the event's value empty: the new text is read from its source, as Orca does.
        text = event.any_data if isinstance(event.any_data, str) and event.any_data else ""
        if not text:
            try:
                text = event.source.description or ""
            except Exception:
                text = ""
        kind = "announcement" if event.type.startswith("object:announcement") else "description"
        self.events.append((kind, event.source, text))

    def labels_in(self, notification):
        p = self.pyatspi
        return " ".join(child.name for child in notification
                        if child is not None and child.getRole() == p.ROLE_LABEL
                        and child.getState().contains(p.STATE_SHOWING))

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not self.context.iteration(False):
                time.sleep(0.01)

    def wait(self, condition, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            result = condition()
            if result:
                return result
            self.pump(0.05)
        return condition()

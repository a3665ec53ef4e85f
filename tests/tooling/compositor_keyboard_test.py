#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The hand's keyboard rule (tests/support/x11_driving.py, nested_compositor.py): keys go out only
once the program has the keyboard, and under a compositor that takes both halves of the way.

xdotool's keys go to the X server, from it to the compositor's X window, and from the compositor
to the program. So a program under a compositor has the keyboard only when the X keys go to the
compositor's window (the X focus on it, or the focus following the pointer and the pointer in it)
and the compositor told the program that its surface has the keyboard (wl_keyboard.enter, not
left since). Either half alone is not enough: keys sent then reach the compositor but not the
program, or the program's surface but through a window the X server does not send them to.

The X server and the program's protocol log are stood in for, so no display is needed: each case
sets where the X focus and the pointer are and what the log says, and asks the rule.

Usage: compositor_keyboard_test.py SOURCE_FOLDER
"""

import os
import sys
import unittest

ROOT, COMPOSITOR, OTHER = 1, 50, 60


class LoggedRun:
    """Stands in for nested_compositor.WaylandProgram: a protocol log and the compositor's window."""

    class Compositor:
        window = COMPOSITOR

    compositor = Compositor()
    log_path = "protocol.log"

    def __init__(self, *lines):
        self.text = "".join(line + "\n" for line in lines)

    def protocol(self):
        return self.text

    def mark(self):
        return len(self.text)

    def seat_events(self, after=0):
        return [m.groups() for m in nested_compositor.SEAT_EVENT.finditer(self.text, after)]

    def ensure_running(self, context):
        pass


MADE = ("[1.0]  -> xdg_wm_base@17.get_xdg_surface(new id xdg_surface@18, wl_surface@16)",
        "[1.1]  -> xdg_surface@18.get_toplevel(new id xdg_toplevel@19)")
ENTERED = "[2.0] wl_keyboard@7.enter(5, wl_surface@16, array[0])"
LEFT = "[3.0] wl_keyboard@7.leave(6, wl_surface@16)"
ENTERED_ELSEWHERE = "[2.0] wl_keyboard@7.enter(5, wl_surface@29, array[0])"


class KeyboardRule(unittest.TestCase):
    def setUp(self):
        self.focus, self.pointer_in, self.sent = ROOT, None, []
        self.saved = {name: getattr(x11_driving, name) for name in ("focused_window", "pointer", "root_window",
                                                                    "xdotool", "PATIENCE")}
        x11_driving.focused_window = lambda: self.focus
        x11_driving.pointer = lambda: ((0, 0), self.pointer_in)
        x11_driving.root_window = lambda: ROOT
        x11_driving.xdotool = lambda *arguments, **_: self.sent.append(arguments) or ""
        x11_driving.PATIENCE = 0.2

    def tearDown(self):
        for name, value in self.saved.items():
            setattr(x11_driving, name, value)

    def test_x_keys_go_to_a_window_with_the_focus_or_under_a_pointer_the_focus_follows(self):
        cases = [  # X focus, pointer in, keys go to the compositor's window
            (COMPOSITOR, None, True),
            (COMPOSITOR, OTHER, True),
            (ROOT, COMPOSITOR, True),   # the focus follows the pointer, which is in it
            (None, COMPOSITOR, True),
            (ROOT, OTHER, False),
            (ROOT, None, False),
            (OTHER, COMPOSITOR, False),  # the pointer in it, but the focus held by another window
        ]
        for focus, pointer_in, expected in cases:
            with self.subTest(focus=focus, pointer_in=pointer_in):
                self.focus, self.pointer_in = focus, pointer_in
                self.assertIs(x11_driving.keys_go_to(COMPOSITOR), expected)

    def test_the_program_under_a_compositor_has_the_keyboard_only_with_both_halves(self):
        cases = [  # X focus, pointer in, the program's log, has the keyboard
            (COMPOSITOR, None, [ENTERED], True),
            (ROOT, COMPOSITOR, [ENTERED], True),
            (COMPOSITOR, None, [], False),                   # the X half alone
            (COMPOSITOR, None, [ENTERED, LEFT], False),
            (COMPOSITOR, None, [ENTERED_ELSEWHERE], False),  # another surface of the program has it
            (OTHER, None, [ENTERED], False),                 # the Wayland half alone
            (ROOT, OTHER, [ENTERED], False),
            (OTHER, None, [], False),
        ]
        for focus, pointer_in, log, expected in cases:
            with self.subTest(focus=focus, pointer_in=pointer_in, log=log):
                self.focus, self.pointer_in = focus, pointer_in
                window = nested_compositor.ProgramWindow(LoggedRun(*MADE, *log), "19", (0, 0))
                self.assertIs(bool(window.has_focus()), expected)

    def test_no_key_goes_out_before_the_program_has_the_keyboard(self):
        self.focus = COMPOSITOR
        window = nested_compositor.ProgramWindow(LoggedRun(*MADE), "19", (0, 0))
        with self.assertRaisesRegex(x11_driving.NeverReached, "never had the focus"):
            x11_driving.key("Tab", window=window)
        with self.assertRaisesRegex(x11_driving.NeverReached, "never had the focus"):
            x11_driving.type_text("12", window=window)
        self.assertEqual(self.sent, [], "keys went out all the same")
        window.run.text += ENTERED + "\n"
        x11_driving.key("Tab", window=window)
        self.assertEqual(self.sent, [("key", "--delay", 40, "Tab")])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.path.insert(0, os.path.join(sys.argv.pop(1), "tests", "support"))
    import nested_compositor
    import x11_driving
    unittest.main(verbosity=2)

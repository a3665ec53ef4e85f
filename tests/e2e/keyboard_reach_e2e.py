#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of lessons 5 and 6 with the keyboard alone: the real program on a virtual X display.

Usage: keyboard_reach_e2e.py PROGRAM [--shots DIR] [--keep-shots]

In lessons 5 and 6 a sub-panel lies over the answer edit MaskEdit1, and the pupil types into the
sub-panel's own edit. For each lesson the script clicks the lesson button and then uses the keys
only: it presses Tab until an edit has the focus, which must be the sub-panel's visible edit (not
MaskEdit1, at 192, 120 under the sub-panel), reads the task through the accessibility tree, types
the right answer there, goes back with Shift+Tab to the tick button ("Sprawdź") and presses Space.
The answer must be judged right: the answer label stays empty and the yellow face shows. Then, in
lesson 4, a screen reader must find Panel12's prompt showing and not that of Panel2 below it.

It runs on the exercise window's tools in tests/support (the same display and face watch as the
answer check's test) and needs the accessibility tree (dbus-run-session, the AT-SPI bus launcher, python3-pyatspi) to know what has
the focus; without it, or without Xvfb, xdotool or import, it exits with 77 (skipped), or fails under CI=true.
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import x11_driving  # noqa: E402
from exercise_window import ANSWER_LABEL_BOX, FaceWatch, Failure, Run, ScreenReader, in_panel, is_dark, main  # noqa: E402

# Each sub-panel by the place of its edit in the window: its name, its edit's name, and the task
# labels (by their top-left corner in the window) with the rule that gives the answer.
SUB_PANELS = {
    in_panel(48 + 176, 48 + 40): ("Panel10", "MaskEdit4", (in_panel(48 + 119, 48 + 35), in_panel(48 + 119, 48 + 67)),
                                  lambda a, b: a - b),   # 3^a / 3^b = 3^(a - b)
    in_panel(48 + 168, 56 + 32): ("Panel11", "MaskEdit5", (in_panel(48 + 71, 56 + 38), in_panel(48 + 119, 56 + 38)),
                                  lambda a, b: a + b),   # 5^a . 5^b = 5^(a + b)
    in_panel(40 + 160, 56 + 43): ("Panel8", "MaskEdit2", (in_panel(40 + 50, 56 + 46), in_panel(40 + 98, 56 + 46)),
                                  lambda a, b: a * b),   # a^3 . b^3 = (a . b)^3
    in_panel(48 + 176, 56 + 40): ("Panel9", "MaskEdit3", (in_panel(48 + 106, 56 + 50), in_panel(48 + 122, 56 + 42)),
                                  lambda a, b: a * b),   # (2^a)^b = 2^(a . b)
}
LESSON_SUB_PANELS = {5: {"Panel10", "Panel11"}, 6: {"Panel8", "Panel9"}}
HIDDEN_ANSWER_EDIT = in_panel(192, 120)


def telling(rule, a, b):
    """Whether a verdict on the task tells a right answer from a slip in reading it: with its two
    numbers swapped (3^5 / 3^5), or either of them changed (a zero in a product), the answer differs."""
    return a != b and rule(a + 1, b) != rule(a, b) and rule(a, b + 1) != rule(a, b)


class KeyboardReader(ScreenReader):
    def focused(self):
        """The object with the keyboard focus: (role name, name, left, top in the window, showing)."""
        pyatspi = self.pyatspi
        node = next((node for node in self.nodes() if node.getState().contains(pyatspi.STATE_FOCUSED)), None)
        if node is None:
            return None
        editable = node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
        return ("edit" if editable else node.getRoleName(), node.name, *self.place_of(node),
                node.getState().contains(pyatspi.STATE_SHOWING))

    def showing_texts(self):
        """The texts of every label reported showing, wherever it lies."""
        return [node.name for node in self.nodes(showing_only=True) if node.getRole() == self.pyatspi.ROLE_LABEL]


PANEL2_PROMPT = "Wpisz odpowiednią liczbę w pole edycji: "
PANEL12_PROMPT = "Wpisz odpowiednie liczby w pola edycji: "
LABEL2_START = "1000000000000 = 10 "  # lesson 1's task line as the form starts it, under the sub-panel


class KeyboardRun(Run):
    def key(self, name):
        self.ensure_running()
        x11_driving.key(name, window=self.window)  # to the focused window: sent events Qt would ignore

    def wait_for_focus(self, previous):
        deadline = time.monotonic() + 3
        while True:
            now = self.reader.focused()
            if (now and now != previous) or time.monotonic() > deadline:
                return now
            time.sleep(0.05)

    def press_space_and_watch(self):
        watch = FaceWatch(self.grabber, "face", self.process.pid)
        self.ensure_running()
        x11_driving.wait_for_focus(self.window)
        watch.start()
        x11_driving.key("space")
        watch.mark_check()
        return watch

    def lesson_by_keyboard(self, lesson):
        context = f"lesson{lesson}"
        for _ in range(50):  # chosen again until the task tells a right verdict from a slip
            focus, visits, panel, edit, a, b, rule = self.tab_to_the_task(lesson, context)
            if telling(rule, a, b):
                break
        answer = str(rule(a, b))
        self.report.append(f"{context}: Tab from the lesson button went {' > '.join(visits[:-1])} > "
                           f"{edit} ({panel}); task numbers {a}, {b}, right answer {answer}")

        x11_driving.type_text(answer, delay=30, window=self.window)
        self.key("shift+Tab")
        tick = self.wait_for_focus(focus)
        if not tick or tick[1] != "Sprawdź" or (tick[2], tick[3]) != in_panel(272, 184):
            raise Failure(f"{context}: Shift+Tab from {edit} reached {tick}, not the tick button",
                          [self.screenshot(context)])
        watch = self.press_space_and_watch()
        shot = self.wait_for(lambda s: s.count(ANSWER_LABEL_BOX, is_dark) == 0, 2.0, f"{context}-label")
        if shot.count(ANSWER_LABEL_BOX, is_dark):
            watch.wait_until_gone(0)
            raise Failure(f"{context}: the answer label is not empty after the right answer", [shot])
        self.watch_face(watch, self.press_space_and_watch, "happy", context)

    def tab_to_the_task(self, lesson, context):
        """Chooses the lesson and Tabs to its first edit; returns what has the focus, the way Tab
        went, the sub-panel, its edit, the task's two numbers and the rule that answers it."""
        self.choose_lesson(lesson, context)
        focus = self.wait_for_focus(None)
        visits = [focus[1] if focus else "?"]
        for _ in range(20):
            self.key("Tab")
            focus = self.wait_for_focus(focus)
            if focus is None:
                raise Failure(f"{context}: nothing has the focus after Tab", [self.screenshot(context)])
            visits.append(focus[1] or focus[0])
            if focus[0] == "edit":
                break
        else:
            raise Failure(f"{context}: Tab reached no edit in 20 presses: {visits}", [self.screenshot(context)])
        place = (focus[2], focus[3])
        if place == HIDDEN_ANSWER_EDIT or place not in SUB_PANELS:
            raise Failure(f"{context}: the first edit reached lies at {place}, not in a sub-panel "
                          f"(Tab went {visits})", [self.screenshot(context)])
        panel, edit, labels, rule = SUB_PANELS[place]
        if LABEL2_START in self.reader.showing_texts():
            raise Failure(f"{context}: a screen reader finds Panel2's task line showing under {panel}",
                          [self.screenshot(context)])
        if panel not in LESSON_SUB_PANELS[lesson] or not focus[4]:
            raise Failure(f"{context}: the first edit reached is {edit} of {panel}, showing {focus[4]}",
                          [self.screenshot(context)])
        a, b = (int(self.reader.label_at(at, f"{panel} number")) for at in labels)
        return focus, visits, panel, edit, a, b, rule

    def run(self):
        self.start()
        self.reader = KeyboardReader(self.process.pid, self.reader.origin)
        for lesson in (5, 6):
            self.lesson_by_keyboard(lesson)
        # Lesson 4: Panel12 lies over Panel2, whose prompt and task a screen reader must not find.
        self.choose_lesson(4, "lesson4")
        texts = self.reader.showing_texts()
        if PANEL2_PROMPT in texts or PANEL12_PROMPT not in texts:
            raise Failure(f"lesson4: the labels reported showing are {texts}", [self.screenshot("lesson4")])
        self.report.append(f"lesson4: a screen reader finds {len(texts)} labels showing, Panel12's prompt "
                           f"and not Panel2's")


if __name__ == "__main__":
    sys.exit(main(KeyboardRun, __file__, __doc__, "keyboard-reach", needs_reader=True))

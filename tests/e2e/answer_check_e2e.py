#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end test of Zarnilo's answer check: the real program on a virtual X display.

Usage: answer_check_e2e.py PROGRAM [--shots DIR] [--keep-shots] [--no-screen-reader]

The script starts the built program on a virtual display of its own (screen 1024x768x24), finds its
window with xdotool and drives it like a pupil would (tests/support/x11_driving.py: each click waits
until the program has the pointer, each key until it has the focus): it clicks lesson buttons, clicks
into the answer edits, types with `xdotool type` and clicks the tick button. Every result is checked on the screen, the
answer label and the feedback face, as `tests/support/exercise_window.py` describes: the right
answer shown after a wrong one, none after a right one, and the face in its colour, at its times.

Knowing the right answer. Reading digits off a screenshot would need OCR, so the task is read
through the accessibility tree instead: the program is started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 inside `dbus-run-session` with the AT-SPI bus running, and
python3-pyatspi reads the shown labels, located by their place in the window: for lesson 3
("Potęga o wykładniku ujemnym") the base a and the exponent -n, whose answer is a^n; for lesson 4
("potęga o wykładniku wymiernym") the numerator p and denominator q of 5^(p/q), whose answer is
q as the root's index and p as the power. The test computes the answer itself and also checks the
answer label's text ("Odp:  " and the answer) through the same tree.

Where dbus-run-session, the AT-SPI bus launcher or pyatspi is missing (or with
--no-screen-reader), lesson 3's answer is found by trial instead: its answers are the values a^n
over the ranges the lesson was designed to draw a and n from (tests/support/task_numbers.py), so the test types
each in turn and presses the tick until the answer label goes empty (the label shows "Odp:  ..."
after every wrong try, so an empty label can only mean a right answer). Lesson 4 then gets its wrong-answer check only, and the script says so.

Exit status: 0 passed, 1 failed (the screenshots of the failure are saved and their paths
printed), 77 skipped because Xvfb, xdotool or import is missing. Under CI (CI=true) a missing
tool, or a missing screen reader, fails the test instead (tests/support/needed_tools.py).
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from exercise_window import ANSWER_LABEL_BOX, TICK_CENTRE, Failure, Run, in_panel, is_dark, is_painted, main  # noqa: E402
from task_numbers import drawn_numbers  # noqa: E402

ANSWER_EDIT = (*in_panel(192, 120), 41, 26)          # lesson 3's answer edit under the fraction bar
ROOT_INDEX_EDIT = (*in_panel(146, 72), 25, 24)       # lesson 4: the root's index
ROOT_POWER_EDIT = (*in_panel(200, 84), 25, 24)       # lesson 4: the power under the root
# Task labels read through the accessibility tree, by their top-left corner in the window.
LESSON3_BASE_AT = in_panel(130, 102)
LESSON3_EXPONENT_AT = in_panel(143, 94)
LESSON4_NUMERATOR_AT = in_panel(112, 68)
LESSON4_DENOMINATOR_AT = in_panel(114, 88)

LESSON3 = drawn_numbers(3)  # a^-n
LESSON4 = drawn_numbers(4)  # 5^(p/q)
LESSON3_ANSWERS = sorted({a ** n for a in LESSON3["a"] for n in LESSON3["n"]})


class AnswerCheckRun(Run):
    """Lessons 3 and 4: a wrong answer, then the right one, each checked on the screen."""

    def run(self):
        self.start()
        shot = self.wait_for(is_painted, 10.0, "start")
        if not is_painted(shot):
            raise Failure("at start the window is not painted within 10 s", [shot])
        if shot.count(ANSWER_LABEL_BOX, is_dark):
            raise Failure("at start, before any lesson, there is text where the exercise panel's "
                          "answer label goes", [shot])

        # Lesson 3: base a, exponent -n; the answer is a^n. Chosen again until a^n is not n^a, so
        # that the verdicts tell base and exponent apart.
        for _ in range(50):
            self.choose_lesson(3, "lesson3")
            if not self.reader:
                break
            base = self.reader.label_at(LESSON3_BASE_AT, "lesson 3 base")
            exponent = self.reader.label_at(LESSON3_EXPONENT_AT, "lesson 3 exponent")
            if not (base in {str(a) for a in LESSON3["a"]} and exponent in {str(-n) for n in LESSON3["n"]}):
                raise Failure(f"lesson 3 shows the task {base!r} to the power {exponent!r}, not a base in "
                              f"{LESSON3['a']} with minus an exponent in {LESSON3['n']}",
                              [self.screenshot("lesson3-task")])
            if int(base) ** -int(exponent) != (-int(exponent)) ** int(base):
                break
        if self.reader:
            answer = str(int(base) ** -int(exponent))
            self.report.append(f"lesson 3: task {base}^{exponent}, right answer {answer} "
                               f"(read through the accessibility tree)")
        else:
            answer = self.find_lesson3_answer_by_trial()
            self.wait_for_quiet_face()

        self.type_into(ANSWER_EDIT, "x")
        self.check_wrong("lesson3-wrong", f"Odp:  {answer}")
        self.type_into(ANSWER_EDIT, answer)
        self.check_right("lesson3-right")

        # Lesson 4: 5^(p/q) as a root; the answer is q as the root's index and p as the power.
        # Chosen again until p is not q, so that the verdicts tell the two edits apart.
        for _ in range(50):
            self.choose_lesson(4, "lesson4")
            if not self.reader:
                break
            p = self.reader.label_at(LESSON4_NUMERATOR_AT, "lesson 4 numerator")
            q = self.reader.label_at(LESSON4_DENOMINATOR_AT, "lesson 4 denominator")
            if not (p in {str(v) for v in LESSON4["p"]} and q in {str(v) for v in LESSON4["q"]}):
                raise Failure(f"lesson 4 shows the exponent {p!r}/{q!r}, not p in {LESSON4['p']} over q in "
                              f"{LESSON4['q']}",
                              [self.screenshot("lesson4-task")])
            if p != q:
                break
        if self.reader:
            self.report.append(f"lesson 4: task 5^({p}/{q}), right answer index {q}, power {p}")
            self.type_into(ROOT_POWER_EDIT, p)
            self.type_into(ROOT_INDEX_EDIT, "x")
            self.check_wrong("lesson4-wrong", f"Odp:  {q}, {p}")
            self.type_into(ROOT_INDEX_EDIT, q)
            self.check_right("lesson4-right")
        else:
            self.type_into(ROOT_POWER_EDIT, "x")
            self.type_into(ROOT_INDEX_EDIT, "x")
            self.check_wrong("lesson4-wrong", None)
            self.report.append("lesson 4: right answer not checked (no accessibility reader to "
                               "read the task)")

    def find_lesson3_answer_by_trial(self):
        for candidate in LESSON3_ANSWERS:
            self.wait_for_quiet_face()
            self.type_into(ANSWER_EDIT, str(candidate))
            self.click(TICK_CENTRE)
            self.wait_for_face()  # the check writes the answer label before it starts the face
            shot = self.screenshot(f"trial-{candidate}")
            if not shot.count(ANSWER_LABEL_BOX, is_dark):
                self.report.append(f"lesson 3: right answer {candidate} found by trial")
                return str(candidate)
        raise Failure(f"lesson 3: none of the possible answers {LESSON3_ANSWERS} empties the "
                      f"answer label", [shot])


if __name__ == "__main__":
    sys.exit(main(AnswerCheckRun, __file__, __doc__, "answer-check"))

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every lesson played by ear: the real program on a virtual X display, seen only through AT-SPI.

Usage: screen_reader_e2e.py PROGRAM

The script does what a pupil with a screen reader does, and knows only what a screen reader
knows. It starts the program on a virtual display of its own inside `dbus-run-session`, with the AT-SPI bus
running and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, and listens to the accessibility events the way
Orca does (focus, description changes, announcements, notifications that show). For each of the
six lessons it:

* presses Tab until the lesson's button has the focus and presses Space, and hears the lesson's
  name and its task; the next Tab reaches the worked example, a panel read whole;
* presses Tab until an answer edit that is showing has the focus, and reads its name: what goes
  into it, then the task in words (a name, so that braille shows it too; the description is empty,
  so that nothing is said twice);
* solves the task from those words with its own small solver, checks that the edit's name names
  the unknown the words leave open, and types the answer with xdotool;
* presses Tab until the tick button ("Sprawdź") of the edit's own panel has the focus, presses
  Space and waits for the verdict, "Dobrze", said without moving the focus;
* moves to the arrow button ("Następne zadanie"), presses Space and waits for "Dobrze." followed
  by the new task, which must be what the edit now reads;
* types a wrong answer to the new task, checks it and waits for "Źle, odpowiedź: " with the
  answer its solver found (in lesson 4 each number with the edit it belongs in), and once more
  when it checks again.

Lesson 2's worked example must read the row that its demonstration shows at the moment. The About window must read as a dialog named
"O programie" whose two links offer the "press" action.

Exit status: 0 passed, 1 failed, 77 skipped because a tool is missing (Xvfb, xdotool,
dbus-run-session, the AT-SPI bus launcher, python3-pyatspi). Under CI=true a missing tool fails.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import child_processes  # noqa: E402
import e2e  # noqa: E402
import x11_driving  # noqa: E402
from lessons_by_ear import CHECK, LESSONS, NEXT, Failure, every_lesson, play_all, said, solve, wrong  # noqa: E402
from lessons_by_ear import telling_task  # noqa: E402
from accessibility_tree import PACKAGES, Listener, ancestors, outside_missing, start_bus  # noqa: E402

class Pupil:
    def __init__(self, program):
        self.program = program
        self.process = self.bus = None
        self.runtime = None
        self.window = None
        self.listener = None
        self.report = []

    # -- start and stop --

    def start(self):
        env = dict(os.environ)
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["XDG_RUNTIME_DIR"] = self.runtime = tempfile.mkdtemp(prefix="zarnilo-reader-")
        os.environ["XDG_RUNTIME_DIR"] = env["XDG_RUNTIME_DIR"]
        self.bus = start_bus()
        time.sleep(0.5)
        self.process = subprocess.Popen([self.program], env=env)
        self.window = x11_driving.find_window("Zarnilo", 20, meanwhile=self.ensure_running)
        self.ensure_running()
        if self.window is None:
            raise Failure("no visible window titled 'Zarnilo' within 20 s")
        self.listener = Listener(self.process.pid)
        # Bare Xvfb has no window manager: a click on the background gives the window the keys.
        x11_driving.click(self.window, (5, 470))
        x11_driving.wait_for_focus(self.window)
        self.listener.pump(0.5)

    def stop(self):
        child_processes.end(self.process, self.bus)
        if self.runtime:  # the buses' sockets: nothing a failure report needs
            shutil.rmtree(self.runtime, ignore_errors=True)

    # -- keys --

    def ensure_running(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with status {self.process.returncode}")

    def key(self, name):
        self.ensure_running()
        x11_driving.key(name, delay=20, window=self.window)

    def focused(self):
        return self.listener.focused

    def tab_to(self, wanted, what, backwards=False, limit=40):
        """Presses Tab (or Shift+Tab) until `wanted(focused object)` holds."""
        seen = []
        for _ in range(limit):
            before = self.focused()
            self.key("shift+Tab" if backwards else "Tab")
            self.listener.wait(lambda: self.focused() is not None and self.focused() != before, 2.0)
            obj = self.focused()
            if obj is None:
                continue
            if wanted(obj):
                return obj
            seen.append(f"{obj.getRoleName()} {obj.name!r}")
        raise Failure(f"Tab never reached {what}; the focus went through {seen}")

    def is_button(self, name):
        return lambda obj: obj.getRole() == self.listener.pyatspi.ROLE_PUSH_BUTTON and obj.name == name

    def is_showing_edit(self, obj):
        p = self.listener.pyatspi
        return obj.getRole() in (p.ROLE_TEXT, p.ROLE_ENTRY) and obj.getState().contains(p.STATE_SHOWING)

    def press_button_of_panel(self, name, edit, backwards=False):
        """Tab to the button `name` that lies in the edit's own panel, and press Space."""
        panels = ancestors(edit)
        button = self.tab_to(lambda o: self.is_button(name)(o) and o.parent in panels,
                             f"the button {name!r} of the edit's panel", backwards)
        self.listener.events.clear()
        self.key("space")
        return button

    def type_answer(self, text):
        self.key("ctrl+a")
        self.key("BackSpace")
        x11_driving.type_text(text, window=self.window)
        self.listener.pump(0.2)

    # -- hearing --

    def heard(self, predicate, what, seconds=3.0):
        """The first message told after the last key press that `predicate` accepts."""
        def find():
            for kind, source, text in self.listener.events:
                if predicate(kind, source, text):
                    return text
            return None
        text = self.listener.wait(find, seconds)
        if text is None:
            told = [(kind, source.name if source else None, text) for kind, source, text in self.listener.events]
            raise Failure(f"no {what} was heard; the screen reader was told {told}")
        return text

    def verdict(self, button, expected):
        """Waits for a verdict said where the focus is: on the pressed button."""
        def is_verdict(kind, source, text):
            return (kind == "announcement" or source == button) and text.startswith(("Dobrze", "Źle"))
        text = self.heard(is_verdict, "verdict")
        if not expected(text):
            raise Failure(f"the verdict heard was {text!r}")
        if self.focused() != button:
            raise Failure("the verdict moved the focus away from the button")
        return text

    # -- one lesson --

    @staticmethod
    def unknown_and_task(edit):
        """An edit's name: what goes into it, a colon, and the task ("wykładnik: 1000 równa się ...")."""
        unknown, _, task = edit.name.partition(": ")
        return unknown, task

    def find_edit(self):
        edit = self.tab_to(self.is_showing_edit, "an answer edit that is showing")
        if edit.description:
            raise Failure(f"the edit {edit.name!r} has a description, said a second time: {edit.description!r}")
        return (edit, *self.unknown_and_task(edit))

    def answer_task(self, lesson, edit, name, words, answers, right):
        """Types the answer for every unknown, starting in `edit`; returns the last edit."""
        if name not in answers:
            raise Failure(f"lesson {lesson}: the focused edit is called {name!r}, but the task "
                          f"{words!r} asks for {sorted(answers)}")
        typed = {name: answers[name] if right else wrong(answers[name])}
        self.type_answer(typed[name])
        while right and len(typed) < len(answers):
            edit = self.tab_to(lambda o: self.is_showing_edit(o) and self.unknown_and_task(o)[0] in answers
                               and self.unknown_and_task(o)[0] not in typed,
                               f"the edit for the rest of {sorted(answers)}")
            unknown, task = self.unknown_and_task(edit)
            if task != words:
                raise Failure(f"lesson {lesson}: the edit {unknown!r} reads {task!r}, its neighbour {words!r}")
            typed[unknown] = answers[unknown]
            self.type_answer(typed[unknown])
        return edit

    def play(self, lesson):
        button = self.tab_to(self.is_button(LESSONS[lesson - 1]), f"lesson button {lesson}")
        for _ in range(50):  # chosen again until the task tells a right verdict from a slip
            self.listener.events.clear()
            self.key("space")
            cue = self.heard(lambda kind, source, text: kind == "announcement", "lesson cue")
            if not cue.startswith(LESSONS[lesson - 1] + ". Zadanie: "):
                raise Failure(f"lesson {lesson}: choosing it said {cue!r}")
            if telling_task(cue.split("Zadanie: ", 1)[1].split(". Przykład", 1)[0]):
                break
        if self.focused() != button:
            raise Failure(f"lesson {lesson}: choosing it moved the focus")
        self.worked_example_is_next(lesson)

        edit, name, words = self.find_edit()
        if f"Zadanie: {words}. " not in cue:
            raise Failure(f"lesson {lesson}: the cue {cue!r} does not read the task {words!r}")
        answers = solve(words)
        self.report.append(f"lesson {lesson}: {name!r} in {words!r}: {answers}")
        last = self.answer_task(lesson, edit, name, words, answers, right=True)
        button = self.press_button_of_panel(CHECK, last)
        self.verdict(button, lambda text: text == "Dobrze")

        button = self.press_button_of_panel(NEXT, last, backwards=True)
        told = self.verdict(button, lambda text: text.startswith("Dobrze. "))
        new_words = told[len("Dobrze. "):]
        for _ in range(50):  # the arrow again until the task tells a wrong verdict's numbers apart
            if telling_task(new_words):
                break
            self.listener.events.clear()
            self.key("space")
            new_words = self.verdict(button, lambda text: text.startswith(("Dobrze. ", "Źle. "))).split(". ", 1)[1]
        edit, name, words = self.find_edit()
        if words != new_words:
            raise Failure(f"lesson {lesson}: after the next command the pupil heard {new_words!r}, "
                          f"but the edit reads {words!r}")
        answers = solve(words)
        last = self.answer_task(lesson, edit, name, words, answers, right=False)
        button = self.press_button_of_panel(CHECK, last)
        # lesson 4's verdict names each number by its edit, the root's index first, as the label does
        expected = (f"stopień pierwiastka {answers['stopień pierwiastka']}, "
                    f"wykładnik {answers['wykładnik potęgi pod pierwiastkiem']}"
                    if lesson == 4 else said(next(iter(answers.values()))))
        text = self.verdict(button, lambda text: text == f"Źle, odpowiedź: {expected}")
        # checked again as it stands: the same verdict is said again
        self.listener.events.clear()
        self.key("space")
        self.verdict(button, lambda again: again == text)
        self.report.append(f"lesson {lesson}: then {words!r}, wrong answer: heard {text!r}, twice")

    def worked_example_is_next(self, lesson):
        """The Tab after the lesson button reaches its worked example: a panel named by its heading
        and whole example (no description, which would say it twice), with no pieces of its own to be
        read one by one."""
        p = self.listener.pyatspi
        before = self.focused()
        self.key("Tab")
        self.listener.wait(lambda: self.focused() is not None and self.focused() != before, 2.0)
        panel = self.focused()
        if panel is None or panel.getRole() != p.ROLE_PANEL or "równa się" not in (panel.name or "") \
                or panel.description or panel.childCount != 0:
            raise Failure(f"lesson {lesson}: the Tab after its button reached "
                          f"{panel.getRoleName() if panel else None} {panel.name if panel else None!r}, "
                          f"not its worked example")
        self.report.append(f"lesson {lesson}: example {panel.name[:100]!r}...")
        return panel

    def lesson2_demonstration_is_told(self):
        """Lesson 2's worked example reads the row on the screen, as the demonstration moves on."""
        self.tab_to(self.is_button(LESSONS[1]), "lesson button 2")
        self.key("space")
        panel = self.worked_example_is_next(2)
        rows = set()
        deadline = time.monotonic() + 3.5
        while time.monotonic() < deadline and len(rows) < 2:
            name = panel.name or ""
            if "razy 10 do potęgi" not in name or "Przesuwamy przecinek w" not in name:
                raise Failure(f"lesson 2's worked example reads {name!r}")
            rows.add(name)
            self.listener.pump(0.3)
        if len(rows) < 2:
            raise Failure(f"lesson 2's worked example kept reading {rows} as the demonstration moved on")
        self.report.append(f"lesson 2 demonstration: {sorted(rows)!r}")

    def about_window_links(self):
        p = self.listener.pyatspi
        self.tab_to(self.is_button("O programie"), "the About button")
        self.key("space")
        dialog = None
        deadline = time.monotonic() + 5
        while dialog is None and time.monotonic() < deadline:
            self.listener.pump(0.2)
            for app in p.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.process.pid:
                    dialog = next((w for w in app if w is not None and w.getRole() == p.ROLE_DIALOG), None)
        if dialog is None or dialog.name != "O programie":
            raise Failure(f"no dialog named 'O programie' after pressing the About button ({dialog})")
        links = []

        def walk(node):
            for child in node:
                if child is None:
                    continue
                if child.getRole() == p.ROLE_LINK:
                    links.append(child)
                walk(child)
        walk(dialog)
        if len(links) != 2:
            raise Failure(f"the About window offers {len(links)} links, not 2")
        for link in links:
            action = link.queryAction()
            names = [action.getName(i).lower() for i in range(action.nActions)]
            if "press" not in names:
                raise Failure(f"the link {link.name!r} offers {names}, not 'press'")
        self.report.append(f"About window: dialog {dialog.name!r}, links {[l.name for l in links]} can be pressed")
        self.key("space")  # OK has the focus and closes the window
        self.listener.pump(0.3)


def on_display(program):
    pupil = Pupil(program)
    status = play_all(pupil, [pupil.lesson2_demonstration_is_told, *every_lesson(pupil), pupil.about_window_links])
    print("passed" if status == 0 else "failed")
    return status


def main():
    parser = e2e.arguments(__doc__)
    args = parser.parse_args()
    if args.on_display:
        return on_display(args.program)
    return e2e.on_own_display(__file__, [os.path.abspath(args.program)], tools=["xdotool", "dbus-run-session"],
                              packages="xdotool " + PACKAGES, also_missing=outside_missing(), program=args.program,
                              inside=["dbus-run-session", "--"], python=e2e.SYSTEM_PYTHON)


if __name__ == "__main__":
    sys.exit(main())

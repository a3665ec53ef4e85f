#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every lesson heard through the real Orca screen reader and played by keys alone.

Usage: orca_e2e.py PROGRAM

What a blind pupil hears is what Orca sends to speech-dispatcher, written in Orca's debug output
as `SPEECH OUTPUT:` lines; what a braille display shows is written there as `BRAILLE LINE:` lines
(the whole line, which the pupil pans along; no braille device is needed). The script runs, on a virtual X display inside its own D-Bus session:
the AT-SPI bus, openbox (so that a new window takes the focus, as on a desktop), Orca with its
debug output on a pseudo-terminal (line by line, as it speaks), speech-dispatcher on a silent ALSA
`null` device, and the program. It then presses only keys that a pupil presses in the program
(Tab, Shift+Tab, Space, Enter, digits and letters of answers), waiting after each for Orca to
finish speaking, and checks what was heard:

* for each lesson: choosing it tells its name and its task; the next Tab reads its worked example,
  once; in lessons 1 to 4 Space there holds it still and again lets it go on, each said once, and
  in lessons 5 and 6 it says that the example does not move; the
  answer edit reads what goes into it and the task; a right answer and the tick are
  answered "Dobrze", a wrong one "Źle, odpowiedź: ..." with the answer the task needs, first by
  Enter in the edit, which keeps the focus, then by the tick, and said again when checked again;
  the right answer typed while the tick has the keyboard goes into the edit, which is heard with
  the typed text, and Enter there says "Dobrze"; the arrow tells its verdict and reads the new task.
  Each verdict is heard once. Each of these (cue, worked example, task in the edit, verdicts, the
  arrow's verdict with the new task) is also on the braille display. An edit reached again reads
  what goes there, the task, and then its whole content once, in that order, in speech and on
  braille; leaving it says nothing of a selection.
* the About window: its product name, author, version and year; each link reached with Tab, heard
  as a link, and opened with Enter (a stand-in for xdg-open records what it was asked to open).

Exit status: 0 passed, 1 failed, 77 skipped because a tool is missing (Orca, speech-dispatcher,
espeak-ng, openbox, Xvfb, xdotool, D-Bus, the AT-SPI bus). Under CI=true a missing tool fails.
"""

import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "support"))
import child_processes  # noqa: E402
import e2e  # noqa: E402
import screen_reader_alone  # noqa: E402
import x11_driving  # noqa: E402
from accessibility_tree import outside_missing, start_bus  # noqa: E402
from lessons_by_ear import CHECK, LESSONS, NEXT, Failure, every_lesson, play_all, solve, telling_task, wrong  # noqa: E402
from lessons_by_ear import said as answer_as_said  # noqa: E402

TOOLS = ["xdotool", "dbus-run-session", "orca", "speech-dispatcher", "espeak-ng", "openbox"]
PACKAGES = "xdotool dbus at-spi2-core orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox"
ABOUT = "O programie"
# SPEECH OUTPUT: 'the words'{'established': False}   (the voice's settings after the words)
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?$")
# BRAILLE LINE:  'the whole line'   (a blank flash is '')
BRAILLE = re.compile(r"BRAILLE LINE:  '(.*)'$")
VERDICT = re.compile(r"\b(Dobrze|Źle)\b")
EXAMPLE_HELD = "Przykład zatrzymany"
EXAMPLE_GOES_ON = "Przykład wznowiony"
EXAMPLE_STILL = "Ten przykład się nie porusza"
# What Orca says of a selection, in English and in Polish ("selected", "Text unselected.").
SELECTION = re.compile(r"\b(selected|unselected|zaznaczono|odznaczono)\b", re.IGNORECASE)


# What Orca says of a newly focused item ends with its role ("push button" in Orca 43, "button" later).
FOCUS = re.compile(r"\b(button|text|panel|link|dialog)\b")
# Orca echoes each key by its name (Orca 43 with a blank after it), or a typed character as itself.
KEY_NAMES = {"tab", "space", "return", "enter", "backspace", "left shift", "left control", "dash", "minus"}


def echoes_a_key(line):
    word = line.strip().lower()
    return word in KEY_NAMES or len(word) <= 1


class Orca:
    """Orca, started with its debug output on a pseudo-terminal: every line arrives as written."""

    def __init__(self, env, log_path):
        self.lines = []            # what Orca said, in order
        self.braille = []          # what Orca showed on braille, in order
        self.changed = time.monotonic()
        self.lock = threading.Lock()
        self.log = open(log_path, "w", encoding="utf-8", errors="replace")
        master, slave = pty.openpty()
        self.process = subprocess.Popen(["orca", "--debug-file=/dev/stdout"], env=env, stdin=subprocess.DEVNULL,
                                        stdout=slave, stderr=slave, start_new_session=True)
        os.close(slave)
        self.master = master
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *whole, pending = pending.split(b"\n")
            for raw in whole:
                line = raw.decode("utf-8", errors="replace").rstrip("\r")
                self.log.write(line + "\n")
                m = SPEECH.search(line)
                if m:
                    with self.lock:
                        self.lines.append(m.group(1))
                        self.changed = time.monotonic()
                m = BRAILLE.search(line)
                if m:
                    with self.lock:
                        self.braille.append(m.group(1))
            self.log.flush()

    def mark(self):
        with self.lock:
            return len(self.lines)

    def since(self, mark):
        with self.lock:
            return list(self.lines[mark:])

    def braille_mark(self):
        with self.lock:
            return len(self.braille)

    def braille_since(self, mark):
        with self.lock:
            return list(self.braille[mark:])

    def wait_for(self, mark, predicate, seconds):
        """The first line said since `mark` that `predicate` accepts, waiting up to `seconds`."""
        deadline = time.monotonic() + seconds
        while True:
            for line in self.since(mark):
                if predicate(line):
                    return line
            if time.monotonic() > deadline or self.process.poll() is not None:
                return None
            time.sleep(0.05)

    def settle(self, mark, quiet=0.6, seconds=8.0, until=None):
        """Waits until Orca has said more than the echo of a key since `mark` (or, given `until`,
        something that `until` accepts), and then kept quiet for `quiet` s; returns all it said.
        Orca echoes a key (with a blank after its name) before it speaks what the key did, and may
        speak of a selection before it speaks of the focus, sometimes a good while before."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            with self.lock:
                lines = self.lines[mark:]
                said = until(" | ".join(lines)) if until else any(not echoes_a_key(line) for line in lines)
                last = self.changed
            if said and time.monotonic() - last >= quiet:
                break
            time.sleep(0.05)
        return self.since(mark)

    def stop(self):
        child_processes.end(self.process)
        try:
            os.close(self.master)
        except OSError:
            pass
        self.log.close()


class Pupil:
    def __init__(self, program, workdir):
        self.program, self.workdir = program, workdir
        self.processes = []
        self.orca = None
        self.app = None
        self.report = []
        self.shown_mark = 0
        self.opened_log = os.path.join(workdir, "opened")

    # -- the desktop --

    def environment(self):
        home = self.workdir
        env = dict(os.environ, HOME=home, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   XDG_RUNTIME_DIR=os.path.join(home, "run"), XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                   GSETTINGS_BACKEND="memory", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1", GTK_MODULES="gail:atk-bridge", NO_AT_BRIDGE="0")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        # speech-dispatcher's default sound output waits for a sound server that is not there,
        # and Orca with it: a null ALSA device takes the sound and plays nothing.
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        speechd = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", speechd, dirs_exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "a") as f:
            f.write('\nAudioOutputMethod "alsa"\n')
        # What the program hands to the desktop to open is written down instead.
        bin_dir = os.path.join(home, "bin")
        os.makedirs(bin_dir, exist_ok=True)
        for opener in ("xdg-open", "xdg-email"):
            path = os.path.join(bin_dir, opener)
            with open(path, "w") as f:
                f.write(f'#!/bin/sh\necho "$@" >> "{self.opened_log}"\n')
            os.chmod(path, 0o755)
        env["PATH"] = bin_dir + os.pathsep + env["PATH"]
        return env

    def start(self):
        env = self.environment()
        self.processes.append(start_bus(env))
        self.processes.append(subprocess.Popen(["openbox"], env=env, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        self.orca = Orca(env, os.path.join(self.workdir, "orca.log"))
        if self.orca.wait_for(0, lambda line: True, 60) is None:
            raise Failure("Orca said nothing within 60 s of its start")
        self.orca.settle(0, quiet=1.0)
        mark = self.orca.mark()
        self.app = subprocess.Popen([self.program], env=env)
        self.processes.append(self.app)
        # the window takes the focus and its first lesson button with it
        if self.orca.wait_for(mark, lambda line: LESSONS[0].strip() in line, 30) is None:
            raise Failure(f"the program's window was not read out; Orca said {self.orca.since(mark)}")
        self.orca.settle(mark, quiet=1.0)

    def stop(self):
        if self.orca:
            self.orca.stop()
        child_processes.end(*reversed(self.processes))

    # -- keys and what they make Orca say --

    def press(self, *keys, quiet=0.6, seconds=8.0, until=None):
        """Presses keys the program should get, and returns what Orca said until it fell quiet."""
        if self.app.poll() is not None:
            raise Failure(f"the program ended with status {self.app.returncode}")
        mark = self.orca.mark()
        self.shown_mark = self.orca.braille_mark()
        x11_driving.key(*keys, delay=150)
        return self.orca.settle(mark, quiet, seconds, until)

    def shown(self, text, what):
        """Checks that a braille line since the last key shows `text` (on the display or by panning)."""
        lines = self.orca.braille_since(self.shown_mark)
        if not any(text in line for line in lines):
            raise Failure(f"{what} was not on braille: {text!r} not in {lines}")

    def type(self, text):
        mark = self.orca.mark()
        x11_driving.type_text(text, delay=150)
        self.orca.settle(mark, 0.3, 4.0, until=lambda said: said.count(" | ") + 1 >= len(text))  # each echoed

    def tab_to(self, wanted, what, backwards=False, limit=30):
        """Presses Tab (or Shift+Tab) until what Orca says accepts `wanted`; returns what it said."""
        heard = []
        for _ in range(limit):
            said = " | ".join(self.press("shift+Tab" if backwards else "Tab", quiet=0.4, until=FOCUS.search))
            if VERDICT.search(said):
                raise Failure(f"a verdict came back as the focus moved: {said!r}")
            if wanted(said):
                return said
            heard.append(said)
        raise Failure(f"Tab never reached {what}; Orca said {heard}")

    def heard_once(self, said, text, what):
        count = sum(line.count(text) for line in said)
        if count != 1:
            raise Failure(f"{what}: {text!r} was said {count} times; Orca said {said}")

    # -- one lesson --

    def choose(self, lesson):
        name = LESSONS[lesson - 1]
        self.tab_to(lambda said: name in said and "Zadanie:" not in said, f"the button of lesson {lesson}")
        for _ in range(50):  # chosen again until the task tells a right verdict from a slip
            said = self.press("space")
            cue = next((line for line in said if f"{name}. Zadanie: " in line), None)
            if cue is None:
                raise Failure(f"choosing lesson {lesson} told nothing of it; Orca said {said}")
            self.heard_once(said, f"{name}. Zadanie: ", f"lesson {lesson}'s cue")
            task = re.search(r"Zadanie: (.*?)\. Przykład", cue)
            if task is None:
                raise Failure(f"lesson {lesson}'s cue {cue!r} has no task")
            self.shown(f"{name}. Zadanie: {task.group(1).rstrip()}. Przykład", f"lesson {lesson}'s cue")
            if telling_task(task.group(1).rstrip()):
                return task.group(1).rstrip()
        raise Failure(f"lesson {lesson}: fifty tasks drawn, none telling a right verdict from a slip")

    def hear_example(self, lesson):
        """The Tab after the lesson button reads the worked example once, and shows it on braille."""
        said = " | ".join(self.press("Tab", quiet=1.0, until=FOCUS.search))
        first = said.find("równa się")
        if first < 0:
            raise Failure(f"lesson {lesson}: the Tab after the lesson button read no worked example: {said!r}")
        # a stretch of the example's first equation, its numbers included
        piece = said[max(0, first - 12):first + 24]
        if said.count(piece) != 1:
            raise Failure(f"lesson {lesson}: the worked example was read {said.count(piece)} times: {said!r}")
        self.shown(piece, f"lesson {lesson}'s worked example")
        self.report.append(f"lesson {lesson}: example heard once and shown: {said[:160]!r}...")

    def hold_example(self, lesson):
        """Space on a moving worked example holds it still, and again lets it go on."""
        for state in (EXAMPLE_HELD, EXAMPLE_GOES_ON):
            said = self.press("space", quiet=1.0)
            self.heard_once(said, state, f"lesson {lesson}'s worked example")
            self.shown(state, f"lesson {lesson}'s worked example")
        self.report.append(f"lesson {lesson}: example held and let go on: {EXAMPLE_HELD!r}, {EXAMPLE_GOES_ON!r}")

    def still_example(self, lesson):
        """Space on a worked example that never moves is answered: it does not move."""
        said = self.press("space", quiet=1.0)
        self.heard_once(said, EXAMPLE_STILL, f"lesson {lesson}'s still worked example")
        self.shown(EXAMPLE_STILL, f"lesson {lesson}'s still worked example")
        self.report.append(f"lesson {lesson}: Space on the still example: {said!r}")

    def enter_in_edit(self, lesson, edit, verdict):
        """Enter in the edit says the tick's verdict, and the focus stays there: no item is read anew."""
        said = self.press("Return", quiet=1.0)
        self.heard_once(said, verdict, f"Enter in lesson {lesson}'s edit {edit!r}")
        self.shown(verdict, f"Enter in lesson {lesson}'s edit")
        if any(FOCUS.search(line) for line in said if not echoes_a_key(line)):
            raise Failure(f"Enter in lesson {lesson}'s edit moved the focus: {said}")
        self.report.append(f"lesson {lesson}: Enter in the edit {edit!r}: {verdict!r}")

    def to_edit(self, task, names, what, backwards=False, holding=None):
        """Tabs to an edit of the task whose name is one of `names`, checks that braille shows the
        task with it and, given what the edits hold, that it is read and shown whole."""
        said = self.tab_to(lambda said: task in said and any(name in said for name in names), what, backwards)
        # the longest name that fits: "wykładnik potęgi pod pierwiastkiem" before "wykładnik"
        name = max((name for name in names if name in said), key=len)
        self.shown(f"{name}: {task}", f"the task in the edit {name!r}")
        content = (holding or {}).get(name)
        if content:
            self.read_whole(content, name, task, said)
            self.heard_in_order(content, name, task, said, "reached again by Tab")
            self.leave_and_come_back(content, name, task, backwards)
        return name

    def heard_in_order(self, content, name, task, said, how):
        """A filled edit is heard by what goes there and the task, and then by its content, once:
        before the name comes nothing but the key's echo, nothing of a selection in particular."""
        lines = [line for line in said.split(" | ") if not echoes_a_key(line)]
        if not lines or f"{name}: {task}" not in lines[0]:
            raise Failure(f"the edit {name!r} holding {content!r}, {how}, was not first heard by its name "
                          f"and task: {lines}")
        words = [re.split(r"[\s.]+", line.split(task, 1)[-1]) for line in lines]
        count = sum(line_words.count(content) for line_words in words)
        if count != 1:
            raise Failure(f"the edit {name!r} holding {content!r}, {how}, said it {count} times: {lines}")
        self.report.append(f"the edit {name!r}, {how}: {lines!r}")

    def leave_and_come_back(self, content, name, task, backwards):
        """Leaving the filled edit says nothing of a selection; coming back is heard as before."""
        away = "shift+Tab" if backwards else "Tab"
        left = self.press(away, quiet=1.0, until=FOCUS.search)
        if any(SELECTION.search(line) for line in left):
            raise Failure(f"leaving the edit {name!r} spoke of a selection: {left}")
        back = self.press("Tab" if backwards else "shift+Tab", quiet=1.0, until=FOCUS.search)
        self.heard_in_order(content, name, task, " | ".join(back), "come back to")
        self.report.append(f"leaving the edit {name!r} said {left!r}: nothing of a selection")

    def read_whole(self, content, name, task, said):
        """An edit reached again reads all it holds: in speech, as a whole word of what was said
        after the task, and on braille, where the line ends with the content and the end-of-line
        mark ("... -9 $l")."""
        words = re.split(r"[\s|]+", said[said.rfind(task) + len(task):])
        if content not in words:
            raise Failure(f"the edit {name!r} holding {content!r} was read {said!r}")
        lines = self.orca.braille_since(self.shown_mark)
        if not any(re.search(rf"(^|\s){re.escape(content)} \$l", line) for line in lines):
            raise Failure(f"the edit {name!r} holding {content!r} was shown as {lines}")
        self.report.append(f"the edit {name!r} reached again read {content!r} whole")

    def check(self, expected, what, backwards=False):
        self.tab_to(lambda said: CHECK in said, f"the tick, to check {what}", backwards)
        said = self.press("space", quiet=1.0)
        self.heard_once(said, expected, what)
        self.shown(expected, what)
        return said

    def answer(self, lesson, task, answers, right, holding=None):
        """Types the answers, or one wrong one; returns the name of the last edit typed into. Given
        what the edits hold, the first edit reached must read it whole."""
        typed = {}
        # After a check, the edit of lessons 5 and 6 lies after the tick, the others' before it.
        backwards = not right and lesson <= 4
        while len(typed) < (len(answers) if right else 1):
            left = [name for name in answers if name not in typed]
            name = self.to_edit(task, left, f"an edit of lesson {lesson} for {left}", backwards,
                                holding if not typed else None)
            self.press("ctrl+a", "BackSpace", quiet=0.3, seconds=3.0, until=lambda said: "backspace" in said)
            typed[name] = answers[name] if right else wrong(answers[name])
            self.type(typed[name])
        return name

    def type_on_the_tick(self, lesson, task, edit, answer):
        """The right answer typed while the tick has the keyboard goes into the edit last used: its
        first key is heard as the edit with what was typed, and Enter there says "Dobrze"."""
        first = "minus" if answer.startswith("-") else answer[0]
        said = " | ".join(self.press(first, quiet=1.0, until=lambda said: f"{edit}: {task}" in said))
        if f"{edit}: {task}" not in said:
            raise Failure(f"lesson {lesson}: {answer[0]!r} typed on the tick did not reach the edit {edit!r}: {said!r}")
        after = said.split(task, 1)[1]
        # a minus sign is said as a word, in the voice's language
        typed_as = {answer[0]} | ({"minus", "dash", "myślnik", "łącznik"} if answer[0] == "-" else set())
        if not typed_as & set(re.split(r"[\s|.]+", after)):
            raise Failure(f"lesson {lesson}: the edit {edit!r} reached by typing on the tick did not say "
                          f"{answer[0]!r}: {said!r}")
        self.shown(f"{edit}: {task} {answer[0]}", f"lesson {lesson}'s edit reached by typing on the tick")
        if answer[1:]:
            self.type(answer[1:])
        said = self.press("Return", quiet=1.0)
        self.heard_once(said, "Dobrze", f"lesson {lesson}: Enter after typing {answer!r} on the tick")
        self.report.append(f"lesson {lesson}: {answer!r} typed on the tick went into {edit!r}: {said!r}")

    @staticmethod
    def tick_lies_before(lesson, edit):
        """Whether the tick comes before the edit in the Tab order."""
        return lesson >= 5 or edit == "stopień pierwiastka"

    def play(self, lesson):
        task = self.choose(lesson)
        answers = solve(task)
        self.hear_example(lesson)
        if lesson <= 4:
            self.hold_example(lesson)
        else:
            self.still_example(lesson)
        edit = self.answer(lesson, task, answers, right=True)
        self.check("Dobrze", f"lesson {lesson}'s right answer", self.tick_lies_before(lesson, edit))
        edit = self.answer(lesson, task, answers, right=False, holding=answers)
        expected = (f"stopień pierwiastka {answers['stopień pierwiastka']}, "
                    f"wykładnik {answers['wykładnik potęgi pod pierwiastkiem']}"
                    if lesson == 4 else answer_as_said(next(iter(answers.values()))))
        verdict = f"Źle, odpowiedź: {expected}"
        self.enter_in_edit(lesson, edit, verdict)
        self.check(verdict, f"lesson {lesson}'s wrong answer", self.tick_lies_before(lesson, edit))
        again = self.press("space", quiet=1.0)
        self.heard_once(again, verdict, f"lesson {lesson}'s wrong answer checked again")
        self.shown(verdict, f"lesson {lesson}'s wrong answer checked again")
        self.type_on_the_tick(lesson, task, edit, answers[edit])
        self.tab_to(lambda said: NEXT in said, f"lesson {lesson}'s arrow", backwards=True)
        said = self.press("space", quiet=1.0)
        line = next((line for line in said if re.search(r"(Dobrze|Źle)\. ", line)), None)
        if line is None:
            raise Failure(f"lesson {lesson}: the arrow told no verdict; Orca said {said}")
        # Orca ends what it says with a full stop where the text has none
        new_task = re.split(r"(?:Dobrze|Źle)\. ", line, maxsplit=1)[1].removesuffix(".")
        solve(new_task)  # the new task can be understood by ear
        self.shown(re.search(r"(?:Dobrze|Źle)\. ", line).group(0) + new_task, f"lesson {lesson}'s arrow")
        self.report.append(f"lesson {lesson}: {task!r} right and wrong ({verdict!r} twice), "
                           f"arrow: {line!r}")

    # -- the About window --

    def about_window(self):
        self.tab_to(lambda said: ABOUT in said and "Zadanie" not in said, "the About button")
        said = " | ".join(self.press("space", quiet=1.5))
        for part in ("Zarnilo", "Wersja produktu: 2.0", "Rok produkcji: 2008"):
            if part not in said:
                raise Failure(f"the About window did not say {part!r}: {said!r}")
        self.report.append(f"About window: {said[:200]!r}...")
        links = []
        for _ in range(6):
            said = " | ".join(self.press("Tab"))
            if "OK" in said and links:
                break
            if re.search(r"\b(link|odnośnik)\b", said):
                before = self.opened()
                self.press("Return", quiet=0.5, seconds=2.0)
                deadline = time.monotonic() + 5
                while self.opened() == before and time.monotonic() < deadline:
                    time.sleep(0.1)
                if self.opened() == before:
                    raise Failure(f"Enter on the link {said!r} opened nothing")
                links.append((said, self.opened()[-1]))
        if len(links) != 2 or not links[1][1].startswith("mailto:"):
            raise Failure(f"the About window's links heard and opened: {links}")
        self.report.append(f"About window links: {links}")
        self.press("space")  # on OK: the window closes

    def opened(self):
        try:
            with open(self.opened_log) as f:
                return f.read().split()
        except FileNotFoundError:
            return []


def on_display(program, keep):
    workdir = tempfile.mkdtemp(prefix="zarnilo-orca-")
    pupil = Pupil(program, workdir)
    status = play_all(pupil, [*every_lesson(pupil), pupil.about_window])
    if status or keep:
        print(f"Orca's debug output: {os.path.join(workdir, 'orca.log')}")
    else:
        shutil.rmtree(workdir, ignore_errors=True)
    print("passed" if status == 0 else "failed")
    return status


def main():
    parser = e2e.arguments(__doc__)
    parser.add_argument("--keep", action="store_true", help="keep Orca's debug output")
    args = parser.parse_args()
    if args.on_display:
        return on_display(args.program, args.keep)
    # The whole desktop, display and all, in a process name space where no other Orca is seen.
    return e2e.on_own_display(__file__, [os.path.abspath(args.program)] + (["--keep"] if args.keep else []),
                              tools=TOOLS, packages=PACKAGES, also_missing=outside_missing(), program=args.program,
                              inside=["dbus-run-session", "--"], python=e2e.SYSTEM_PYTHON,
                              around=screen_reader_alone.alone)


if __name__ == "__main__":
    sys.exit(main())

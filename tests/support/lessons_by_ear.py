# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lessons as a pupil who cannot see the screen knows them: their names, the tasks as heard in
words, answered by the tests' own small solver, and a pupil's steps played in turn. The two tests
that play every lesson by ear (through AT-SPI, and through Orca) share these."""

import re

import e2e
from e2e import Failure

# The lesson buttons as a screen reader names them, and the cues name the lessons: their captions
# without the blanks some end with, and "cz. 1" and "cz. 2" in words.
LESSONS = [
    "Wyrażanie liczb za pomocą potęgi",
    "Zmiana wykładnika potęgi",
    "Potęga o wykładniku ujemnym",
    "potęga o wykładniku wymiernym",
    "Działania na potęgach, część pierwsza",
    "Działania na potęgach, część druga",
]
CHECK = "Sprawdź"
NEXT = "Następne zadanie"


# ---- the test's own solver: the task in words, answered --------------------------------------

NUM = r"(minus \d+|\d+)"
# a base, negative in its brackets: "minus 7 w nawiasie"
BASE = r"(minus \d+ w nawiasie|\d+)"

UNITS = ["zerowej", "pierwszej", "drugiej", "trzeciej", "czwartej", "piątej", "szóstej", "siódmej",
         "ósmej", "dziewiątej"]
TEENS = ["dziesiątej", "jedenastej", "dwunastej", "trzynastej", "czternastej", "piętnastej",
         "szesnastej", "siedemnastej", "osiemnastej", "dziewiętnastej"]
TENS = {"dwudziestej": 20, "trzydziestej": 30, "czterdziestej": 40}
ORDINALS = {word: value for value, word in enumerate(UNITS + TEENS)} | TENS
# an exponent as said after "do potęgi": "minus drugiej", "dwudziestej pierwszej"
EXP = rf"((?:minus )?(?:{'|'.join(sorted(ORDINALS, key=len, reverse=True))})(?: (?:{'|'.join(UNITS)}))?)"
NUMERATORS = {"jedna": 1, "dwie": 2, "trzy": 3, "cztery": 4, "pięć": 5, "sześć": 6, "siedem": 7,
              "osiem": 8, "dziewięć": 9}
DENOMINATORS = {"drug": 2, "trzec": 3, "czwart": 4, "piąt": 5, "szóst": 6, "siódm": 7, "ósm": 8,
                "dziewiąt": 9, "dziesiąt": 10}


def number(words):
    words = words.removesuffix(" w nawiasie")
    return -int(words[6:]) if words.startswith("minus ") else int(words)


def exponent(words):
    sign = -1 if words.startswith("minus ") else 1
    return sign * sum(ORDINALS[word] for word in words.removeprefix("minus ").split())


def fraction(numerator, denominator):
    """(p, q) of "trzy czwarte", "jedna druga", "pięć szóstych"."""
    stem = next((s for s in DENOMINATORS if denominator.startswith(s)), None)
    if numerator not in NUMERATORS or stem is None:
        raise Failure(f"no fraction is called {numerator} {denominator}")
    return NUMERATORS[numerator], DENOMINATORS[stem]


def decimal_value(text):
    """An exact value of "12,34" or "12.34" as (digits, places after the separator)."""
    text = text.replace(",", ".")
    whole, _, fraction = text.partition(".")
    return int(whole + fraction), len(fraction)


def shift_exponent(left, right):
    """The e for which left = right x 10^e, both exact decimals."""
    (a, pa), (b, pb) = decimal_value(left), decimal_value(right)
    # a x 10^-pa = b x 10^-pb x 10^e
    for e in range(-12, 13):
        scale = e - pb + pa
        if (scale >= 0 and a == b * 10 ** scale) or (scale < 0 and a * 10 ** -scale == b):
            return e
    raise Failure(f"no power of ten makes {left} equal {right}")


def solve(words):
    """{name of the unknown: the answer as typed} for the task read out in `words`."""
    return read_task(words)[0]


def telling_task(words):
    """Whether the task tells a right answer from a slip in reading it: its answer changes when any
    one of its numbers changes, and when two of them swap places. A verdict on "5 do potęgi trzy
    trzecie" sounds the same with the root's index and the power swapped, and one on "2 do potęgi
    zerowej, całość do potęgi piątej" is 0 whatever the second number is."""
    return read_task(words)[1]


def read_task(words):
    """The answers to the task in `words`, and whether it is a telling one."""
    m = re.fullmatch(r"(1(0+)|0,(0*)1) równa się 10 do potęgi ile", words)
    if m:
        return {"wykładnik": str(len(m.group(2))) if m.group(2) else str(-(len(m.group(3)) + 1))}, True
    m = re.fullmatch(r"([\d.,]+) równa się ([\d.,]+) razy 10 do potęgi ile", words)
    if m:
        return {"wykładnik": str(shift_exponent(m.group(1), m.group(2)))}, True
    m = re.fullmatch(rf"(\d+) do potęgi {EXP} równa się 1 przez ile", words)
    if m and exponent(m.group(2)) < 0:
        a, n = int(m.group(1)), -exponent(m.group(2))
        return {"mianownik": str(a ** n)}, a ** n != n ** a
    m = re.fullmatch(r"5 do potęgi (\w+) (\w+) równa się pierwiastek stopnia ile z 5 do potęgi ile", words)
    if m:
        p, q = fraction(m.group(1), m.group(2))
        return {"stopień pierwiastka": str(q), "wykładnik potęgi pod pierwiastkiem": str(p)}, p != q
    m = re.fullmatch(rf"(\d+) do potęgi {EXP} razy \1 do potęgi {EXP} równa się \1 do potęgi ile", words)
    if m:  # a sum: the order of its terms does not count
        return {"wykładnik": str(exponent(m.group(2)) + exponent(m.group(3)))}, True
    m = re.fullmatch(rf"(\d+) do potęgi {EXP} przez \1 do potęgi {EXP} równa się \1 do potęgi ile", words)
    if m:
        a, b = exponent(m.group(2)), exponent(m.group(3))
        return {"wykładnik": str(a - b)}, a != b
    m = re.fullmatch(rf"{BASE} do potęgi trzeciej razy {BASE} do potęgi trzeciej równa się ile do potęgi trzeciej",
                     words)
    if m:  # a product: a zero in it hides the other number
        a, b = number(m.group(1)), number(m.group(2))
        return {"podstawa": str(a * b)}, a != 0 and b != 0
    m = re.fullmatch(rf"2 do potęgi {EXP}, całość do potęgi {EXP}, równa się 2 do potęgi ile", words)
    if m:
        a, b = exponent(m.group(1)), exponent(m.group(2))
        return {"wykładnik": str(a * b)}, a != 0 and b != 0
    raise Failure(f"the task cannot be understood by ear: {words!r}")


def said(answer):
    """An answer as the verdict says it: "-3" is "minus 3"."""
    return f"minus {answer[1:]}" if answer.startswith("-") else answer


def wrong(answer):
    """Another answer of at most three characters."""
    value = int(answer) + 1
    return str(value if len(str(value)) <= 3 else value - 2)


def play_all(pupil, steps):
    """Starts the pupil, takes the steps in turn and stops the pupil whatever happens, then prints
    what it found: 0 when every step passed, 1 otherwise."""
    status = 0
    try:
        pupil.start()
        for step in steps:
            step()
    except Exception as failure:
        status = 1
        e2e.say_failed(failure)
    finally:
        pupil.stop()
    for line in pupil.report:
        print(" ", line)
    return status


def every_lesson(pupil):
    return [lambda lesson=lesson: pupil.play(lesson) for lesson in range(1, 7)]

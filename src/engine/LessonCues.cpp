// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LessonCues.h"

#include <array>

namespace zarnilo::spoken {

namespace {

// Builds the Polish cue for a chosen lesson: its name, the task in words, then where Tab leads to
// the example and the answer.
constexpr std::array<std::string_view, 6> lessonNames = {
    "Wyrażanie liczb za pomocą potęgi",
    "Zmiana wykładnika potęgi",
    "Potęga o wykładniku ujemnym",
    "potęga o wykładniku wymiernym",
    "Działania na potęgach, część pierwsza",
    "Działania na potęgach, część druga",
};

constexpr std::string_view exampleIsNext = "Przykład: następny klawisz Tab.";
constexpr std::string_view answerAfterFirstLesson = "Odpowiedź: za przyciskiem pierwszej lekcji.";
constexpr std::string_view answerAfterLastLesson = "Odpowiedź: za przyciskiem ostatniej lekcji.";

} // namespace

std::string_view lessonName(int lesson)
{
    // Lesson 1 sits at index 0; a number outside 1 to 6 gives an empty name.
    return lesson >= 1 && lesson <= 6 ? lessonNames[static_cast<std::size_t>(lesson - 1)] : std::string_view();
}

std::string lessonCue(int lesson, std::string_view task)
{
    std::string cue(lessonName(lesson));
    cue += ". Zadanie: ";
    cue += task;
    // Closes the task's sentence, so `task` should come without a final full stop.
    cue += ". ";
    cue += exampleIsNext;
    cue += ' ';
    // Lesson 4 is answered on Panel12, reached after the last lesson button.
    cue += lesson == 4 ? answerAfterLastLesson : answerAfterFirstLesson;
    return cue;
}

} // namespace zarnilo::spoken

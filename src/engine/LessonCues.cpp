// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LessonCues.h"

#include "LessonTable.h"

namespace zarnilo::spoken {

namespace {

constexpr std::string_view exampleIsNext = "Przykład: następny klawisz Tab.";
constexpr std::string_view answerAfterFirstLesson = "Odpowiedź: za przyciskiem pierwszej lekcji.";
constexpr std::string_view answerAfterLastLesson = "Odpowiedź: za przyciskiem ostatniej lekcji.";

} // namespace

std::string_view lessonName(int lesson)
{
    const Lesson *onScreen = lessonOnScreen(lesson);
    // A number without a lesson gives an empty name instead of reading through a null pointer.
    return onScreen ? spokenName(*onScreen) : std::string_view();
}

std::string lessonCue(int lesson, std::string_view task)
{
    std::string cue(lessonName(lesson));
    cue += ". Zadanie: ";
    cue += task;
    // The full stop is added here, so a task that ends with its own would get two.
    cue += ". ";
    cue += exampleIsNext;
    cue += ' ';
    // The panel's `answerPlace` decides, not the lesson number; a value other than
    // `AfterLastLesson` gets the first lesson's wording.
    cue += exercisePanelOf(lesson).answerPlace == AnswerPlace::AfterLastLesson ? answerAfterLastLesson
                                                                               : answerAfterFirstLesson;
    return cue;
}

} // namespace zarnilo::spoken

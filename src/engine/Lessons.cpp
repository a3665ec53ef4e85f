// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lessons.h"

#include "LessonCues.h"
#include "LessonTable.h"
#include "ShiftRows.h"
#include "SpokenText.h"

namespace zarnilo {

using enum Item;

Lessons::Lessons(LessonState &state, Display &display, Timers &timers, Generators &generators)
    : m_state(state), m_display(display), m_timers(timers), m_generators(generators)
{
}

void Lessons::FormCreate()
{
    m_state.RevealTick = 0;
    m_state.FaceStep = -1;
    m_state.FaceFrame = faceRestFrame;
    m_state.AnswerCorrect = false;
    for (std::size_t row = 0; row < m_state.ShiftRows.size(); ++row)
        m_state.ShiftRows[row] = {std::string(shiftRows[row].equation), std::string(shiftRows[row].exponent)};
    m_state.ShiftRow = firstShiftRow;
    m_state.ShiftDirection = +1;
    tellScreenReaderWhatNeverChanges();
}

// The worked examples are heard whole, whatever their reveal animation shows at the moment; lesson 2
// starts with the row its panel shows before the demonstration's first tick.
void Lessons::tellScreenReaderWhatNeverChanges()
{
    for (const auto &[edit, name] : spoken::fixedEditNames())
        m_display.setAccessibleName(edit, name);
    for (const auto &example : spoken::workedExamples()) {
        m_display.setAccessibleName(example.panel, example.heading);
        m_display.setAccessibleDescription(example.panel, example.example);
    }
    m_display.setAccessibleName(Panel3, spoken::shiftHeading);
    m_display.setAccessibleDescription(Panel3, spoken::shiftRow(m_state.rowTexts(firstShiftRow), true));
}

// An answer shown for the last task would stand under the new one as if it were its answer.
void Lessons::emptyAnswerLabels()
{
    m_display.setCaption(panel2.answerLabel, "");
    m_display.setCaption(panel12.answerLabel, "");
}

// A pupil who cannot see the screen is told which lesson is on, its task and where to go with Tab.
void Lessons::tellLessonChosen()
{
    m_display.announce(spoken::lessonCue(m_state.ExerciseKind, m_state.SpokenTask));
}

void Lessons::BitBtn1Click() { choose(lesson(1)); }
void Lessons::BitBtn2Click() { choose(lesson(2)); }
void Lessons::BitBtn5Click() { choose(lesson(3)); }
void Lessons::BitBtn6Click() { choose(lesson(4)); }
void Lessons::BitBtn7Click() { choose(lesson(5)); }
void Lessons::BitBtn9Click() { choose(lesson(6)); }

// The sub-panels of lessons 5 and 6 are all hidden before the generator, which then shows the one
// its task uses; nothing after the call touches them again. Restarting a worked example sets its
// tick back to 0, and one the pupil held still runs again; lessons 5 and 6 have none to restart.
void Lessons::choose(const Lesson &lesson)
{
    emptyAnswerLabels();
    if (lesson.workedExampleTimer)
        m_state.RevealTick = 0;
    hideEverySubPanel(m_display);
    runOnlyTimerOf(lesson);
    showOnlyPanelsOf(lesson);
    showTaskLineOf(lesson);
    m_generators.generate(lesson.number);
    emptyAnswerEditsOf(lesson);
    letExampleRun();
    tellLessonChosen();
}

// A held example's sign goes with the hold, whichever lesson's example it was.
void Lessons::letExampleRun()
{
    if (m_state.ExampleHeld)
        for (const Lesson &row : lessonTable)
            m_display.showHeld(row.explanationPanel, false);
    m_state.ExampleHeld = false;
}

// The new task starts with empty edits, as one drawn by the arrow does: a text typed for another
// lesson's task would otherwise be judged against this one.
void Lessons::emptyAnswerEditsOf(const Lesson &lesson)
{
    for (Item edit : lesson.exercise.answerEdits)
        m_display.setText(edit, "");
}

// Panel2 shows in every lesson: lesson 4's Panel12 lies in front of it. The explanation panels
// share one place: the others are hidden before the lesson's own shows, so that two never show at
// once, one over the other.
void Lessons::showOnlyPanelsOf(const Lesson &lesson)
{
    m_display.show(panel2.panel);
    m_display.setVisible(panel12.panel, &lesson.exercise == &panel12);
    for (const Lesson &row : lessonTable)
        if (&row != &lesson)
            m_display.hide(row.explanationPanel);
    m_display.show(lesson.explanationPanel);
}

void Lessons::runOnlyTimerOf(const Lesson &lesson)
{
    for (const Lesson &row : lessonTable)
        if (row.workedExampleTimer)
            m_timers.setEnabled(*row.workedExampleTimer, &row == &lesson);
}

void Lessons::showTaskLineOf(const Lesson &lesson)
{
    if (lesson.taskLine == TaskLine::Covered)
        return;
    const bool fraction = lesson.taskLine == TaskLine::Fraction;
    for (Item label : fractionTaskLabels)
        m_display.setVisible(label, fraction);
    m_display.setVisible(Label2, !fraction);
}

} // namespace zarnilo

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lessons.h"

#include "LessonCues.h"
#include "ShiftRows.h"
#include "SpokenText.h"

namespace zarnilo {

using enum Item;
using enum Timer;

Lessons::Lessons(LessonState &state, Display &display, Timers &timers, Generators &generators)
    : m_state(state), m_display(display), m_timers(timers), m_generators(generators)
{
}

void Lessons::FormCreate()
{
    m_state.RevealTick = 0;
    m_state.FaceStep = -1;
    m_state.FaceFrame = 10;
    m_state.AnswerCorrect = false;
    for (std::size_t row = 0; row < m_state.ShiftRows.size(); ++row)
        m_state.ShiftRows[row] = {std::string(shiftRows[row].equation), std::string(shiftRows[row].exponent)};
    m_state.ShiftRow = 6;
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
    m_display.setAccessibleDescription(Panel3, spoken::shiftRow(m_state.rowTexts(6), true));
}

// An answer shown for the last task would stand under the new one as if it were its answer.
void Lessons::emptyAnswerLabels()
{
    m_display.setCaption(Label4, "");
    m_display.setCaption(Label118, "");
}

// A pupil who cannot see the screen is told which lesson is on, its task and where to go with Tab.
void Lessons::tellLessonChosen()
{
    m_display.announce(spoken::lessonCue(m_state.ExerciseKind, m_generators.spokenTask()));
}

void Lessons::BitBtn1Click()
{
    emptyAnswerLabels();
    m_state.RevealTick = 0;
    m_display.hide({Panel12, Panel9, Panel8, Panel10, Panel6, Panel7});
    m_timers.enable(Timer1);
    m_timers.disable({Timer4, Timer5, Timer6});
    m_display.hide(Panel5);
    m_generators.NewPowerOfTenTask();
    m_display.show({Panel2, Panel1});
    m_display.hide({Panel3, Panel11, Panel4});
    m_display.hide({Label22, Label23, Label36, Label37, Label38});
    m_display.show(Label2);
    tellLessonChosen();
}

void Lessons::BitBtn2Click()
{
    emptyAnswerLabels();
    m_state.RevealTick = 0;
    m_display.hide({Panel12, Panel9, Panel8, Panel10, Panel11, Panel6, Panel7});
    m_timers.enable(Timer4);
    m_timers.disable({Timer1, Timer5, Timer6});
    m_display.show(Panel2);
    m_display.hide(Panel1);
    m_display.show(Panel3);
    m_display.hide({Panel4, Panel5});
    m_generators.NewExponentShiftTask();
    m_display.hide({Label22, Label23, Label36, Label37, Label38});
    m_display.show(Label2);
    tellLessonChosen();
}

void Lessons::BitBtn5Click()
{
    emptyAnswerLabels();
    m_state.RevealTick = 0;
    m_display.hide({Panel12, Panel9, Panel8, Panel10, Panel11, Panel6, Panel7});
    m_timers.disable({Timer1, Timer4, Timer6});
    m_timers.enable(Timer5);
    m_display.show(Panel2);
    m_display.hide({Panel1, Panel3});
    m_display.show(Panel4);
    m_display.hide(Panel5);
    m_display.show({Label22, Label23, Label36, Label37, Label38});
    m_display.hide(Label2);
    m_generators.NewNegativeExponentTask();
    tellLessonChosen();
}

void Lessons::BitBtn6Click()
{
    emptyAnswerLabels();
    m_state.RevealTick = 0;
    m_display.show(Panel12);
    m_display.hide({Panel9, Panel8, Panel10, Panel11});
    m_timers.disable({Timer1, Timer4});
    m_timers.enable(Timer6);
    m_timers.disable({Timer5});
    m_display.show(Panel2);
    m_display.hide({Panel1, Panel3, Panel4});
    m_display.show(Panel5);
    m_display.hide({Panel6, Panel7});
    m_generators.NewRationalExponentTask();
    tellLessonChosen();
}

// In lessons 5 and 6 the four sub-panels are hidden before the generator, which then shows the
// one its task uses; nothing after the call touches them again.
void Lessons::BitBtn7Click()
{
    emptyAnswerLabels();
    m_display.hide({Panel12, Panel9, Panel8, Panel10, Panel11});
    m_timers.disable({Timer1, Timer4, Timer5, Timer6});
    m_display.hide(Panel5);
    m_generators.NewPowerOperationsTask1();
    m_display.show(Panel2);
    m_display.hide(Panel1);
    m_display.show(Panel6);
    m_display.hide({Panel3, Panel4, Panel7});
    tellLessonChosen();
}

void Lessons::BitBtn9Click()
{
    emptyAnswerLabels();
    m_display.hide({Panel12, Panel9, Panel8, Panel10, Panel11});
    m_timers.disable({Timer1, Timer4, Timer5, Timer6});
    m_display.hide(Panel5);
    m_generators.NewPowerOperationsTask2();
    m_display.show(Panel2);
    m_display.hide(Panel1);
    m_display.show(Panel7);
    m_display.hide({Panel3, Panel4, Panel6});
    tellLessonChosen();
}

} // namespace zarnilo

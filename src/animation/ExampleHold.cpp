// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExampleHold.h"

#include "LessonTable.h"
#include "SpokenText.h"

namespace zarnilo {

ExampleHold::ExampleHold(LessonState &state, Display &display, Timers &timers, RevealSequences &reveals)
    : m_state(state), m_display(display), m_timers(timers), m_reveals(reveals)
{
}

void ExampleHold::toggle(Item panel)
{
    const Lesson *onScreen = lessonOnScreen(m_state.ExerciseKind);
    if (!onScreen || onScreen->explanationPanel != panel)
        return;
    if (!onScreen->workedExampleTimer) {
        m_display.announce(spoken::exampleDoesNotMove); // the key is answered, though nothing moves
        return;
    }
    if (m_state.ExampleHeld)
        goOn(*onScreen);
    else
        hold(*onScreen);
    m_display.announce(m_state.ExampleHeld ? spoken::exampleHeld : spoken::exampleGoesOn);
}

void ExampleHold::holdStill()
{
    if (m_state.ExerciseKind < 1 || m_state.ExerciseKind > lessonCount || m_state.ExampleHeld)
        return;
    if (const Lesson &onScreen = lesson(m_state.ExerciseKind); onScreen.workedExampleTimer)
        hold(onScreen);
}

// The tick counter stays where it was, so that going on takes the example up from there.
void ExampleHold::hold(const Lesson &lesson)
{
    m_state.ExampleHeld = true;
    m_display.showHeld(lesson.explanationPanel, true);
    m_timers.setEnabled(*lesson.workedExampleTimer, false);
    if (const RevealSchedule *schedule = revealScheduleOf(*lesson.workedExampleTimer))
        m_reveals.showWhole(*schedule);
}

// The timer starts afresh, so the next step comes one full interval after the key.
void ExampleHold::goOn(const Lesson &lesson)
{
    m_state.ExampleHeld = false;
    m_display.showHeld(lesson.explanationPanel, false);
    if (const RevealSchedule *schedule = revealScheduleOf(*lesson.workedExampleTimer))
        m_reveals.showAsAt(*schedule, m_state.RevealTick);
    m_timers.enable(*lesson.workedExampleTimer);
}

} // namespace zarnilo

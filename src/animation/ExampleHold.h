// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RevealSequences.h"

#include "Display.h"
#include "LessonState.h"
#include "Timers.h"

namespace zarnilo {

struct Lesson;

/// A pupil who reads slowly, or is drawn away by what moves, may hold the worked example still
/// and let it go on again. Held, lessons 1, 3 and 4 show their whole example with nothing
/// blinking, and lesson 2 keeps the row it shows; going on, each takes up its example where it
/// was held. While held, the example's panel shows a sign of it. Lessons 5 and 6, whose examples
/// never move, have nothing to hold: the pupil is told so.
class ExampleHold {
public:
    ExampleHold(LessonState &state, Display &display, Timers &timers, RevealSequences &reveals);

    /// Space or Enter on the worked example `panel`: holds it or lets it go on, if it is the
    /// moving example of the lesson on screen, and tells the pupil which; on the still example of
    /// the lesson on screen, tells the pupil that it does not move.
    void toggle(Item panel);

    /// Holds the moving example of the lesson on screen, if it runs, without a word: for a
    /// desktop that turns animations off, when a lesson is chosen and when the setting changes.
    void holdStill();

private:
    void hold(const Lesson &lesson);
    void goOn(const Lesson &lesson);

    LessonState &m_state;
    Display &m_display;
    Timers &m_timers;
    RevealSequences &m_reveals;
};

} // namespace zarnilo

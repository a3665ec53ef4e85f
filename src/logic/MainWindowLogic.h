// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FeedbackFace.h"
#include "RevealSequences.h"
#include "ShiftDemonstration.h"

#include "AnswerChecks.h"
#include "Clock.h"
#include "Generators.h"
#include "LessonState.h"
#include "Lessons.h"
#include "RandomSource.h"

namespace zarnilo {

/// Everything the main window does, without the window: its state, its commands and its tick
/// handlers, acting on a `Display` and `Timers` that the window (or a test) provides.
class MainWindowLogic {
    // First, so that it exists before the parts that refer to it.
    LessonState m_state;
    SeededRandom m_random;

public:
    /// Draws the tasks from its own random source, reseeded from the clock.
    MainWindowLogic(Display &display, Timers &timers, Clock &clock);
    /// Draws the tasks from `random`, which outlives the logic.
    MainWindowLogic(Display &display, Timers &timers, Clock &clock, RandomSource &random);

    LessonState &state() { return m_state; }
    const LessonState &state() const { return m_state; }

    Generators generators;
    Lessons lessons;
    AnswerChecks checks;
    RevealSequences reveals;
    ShiftDemonstration shift;
    FeedbackFace face;

    /// Delivers one tick of a timer to its handler.
    void onTick(Timer timer);
    /// Delivers a click of a button to its command; false for a button the logic has no command
    /// for (the About button, whose window is the window's own business).
    bool onClick(Item button);
    /// Delivers a change of an edit's text to its change handler, where it has one.
    void onTextChanged(Item edit);
};

} // namespace zarnilo

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Display.h"
#include "Generators.h"
#include "LessonState.h"
#include "Timers.h"

namespace zarnilo {

struct Lesson;

/// Start-up of the lesson state and the six lesson commands behind the buttons of the left column.
///
/// A lesson command picks the lesson's explanation and exercise panels, runs that lesson's
/// animation timer alone, empties the answer labels, draws the first task and empties the edits it
/// is answered in. It leaves the feedback face as it is. Each command is its lesson's row of the
/// lesson table played through one routine.
class Lessons {
public:
    Lessons(LessonState &state, Display &display, Timers &timers, Generators &generators);

    /// The creation handler of the main window: the start values of `LessonState`.
    void FormCreate();

    void BitBtn1Click(); // lesson 1, powers of ten
    void BitBtn2Click(); // lesson 2, changing the exponent
    void BitBtn5Click(); // lesson 3, negative exponents
    void BitBtn6Click(); // lesson 4, rational exponents
    void BitBtn7Click(); // lesson 5, product and quotient of powers
    void BitBtn9Click(); // lesson 6, powers with one exponent, power of a power

private:
    void choose(const Lesson &lesson);
    void showOnlyPanelsOf(const Lesson &lesson);
    void runOnlyTimerOf(const Lesson &lesson);
    void showTaskLineOf(const Lesson &lesson);
    void emptyAnswerLabels();
    void emptyAnswerEditsOf(const Lesson &lesson);
    void letExampleRun();
    void tellScreenReaderWhatNeverChanges();
    void tellLessonChosen();

    LessonState &m_state;
    Display &m_display;
    Timers &m_timers;
    Generators &m_generators;
};

} // namespace zarnilo

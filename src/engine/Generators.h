// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"
#include "Display.h"
#include "LessonState.h"
#include "RandomSource.h"
#include "TaskNumbers.h"

#include <initializer_list>

#include <string>

namespace zarnilo {

/// A task of lesson 2 as drawn: the caption of `Label2` and the answer it expects.
struct ExponentShiftTask {
    std::string caption;
    std::string answer;
    /// What the task says to a screen reader.
    std::string spoken;

    /// A task whose numbers would need exponent form is drawn again.
    bool showsExponentForm() const { return caption.find('E') != std::string::npos; }
};

/// Where lesson 3's task puts the answer edit `MaskEdit1`: under the fraction bar. The form
/// starts it there too.
inline constexpr struct {
    int left;
    int top;
} answerEditUnderFractionBar{192, 120};

/// Lesson 2's task for the drawn b, k, coin and e (`tasknumbers::shiftDigits`, `shiftPlaces`,
/// `coin` and `shiftBy`).
ExponentShiftTask exponentShiftTask(int b, int k, int coin, int e, std::string_view decimalSeparator);

struct Lesson;

/// The six exercise generators: each records its lesson's kind, draws a task from a fresh seed
/// and writes it into the exercise panel.
class Generators {
public:
    Generators(LessonState &state, Display &display, RandomSource &random, Clock &clock);

    /// The regional decimal separator, read again whenever the system's settings change.
    void setDecimalSeparator(std::string separator) { m_state.DecimalSeparator = std::move(separator); }

    void NewPowerOfTenTask();       // kind 1
    void NewExponentShiftTask();    // kind 2
    void NewNegativeExponentTask(); // kind 3
    void NewRationalExponentTask(); // kind 4
    void NewPowerOperationsTask1(); // kind 5
    void NewPowerOperationsTask2(); // kind 6

    /// The generator of the given kind; none for a kind outside 1 to 6.
    void generate(int kind);

    /// The task on screen in words, as the screen reader last heard it.
    const std::string &spokenTask() const { return m_state.SpokenTask; }

private:
    void reseed();
    int draw(const NumberRange &range);
    void placeAnswerEditAfterTaskLine();
    void newPowerOperationsTask(const Lesson &lesson, const NumberRange &numbers);
    void speakTask(std::string words, std::initializer_list<Item> answerEdits);

    LessonState &m_state;
    Display &m_display;
    RandomSource &m_random;
    Clock &m_clock;
};

} // namespace zarnilo

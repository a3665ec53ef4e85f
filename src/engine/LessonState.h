// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Items.h"

#include <array>
#include <cstdint>
#include <string>

namespace zarnilo {

/// One row of the decimal-point shift demonstration: 12345,6 written as a number times 10,
/// and the exponent of that 10.
struct ShiftRowTexts {
    std::string equation;
    std::string exponent;
};

/// The face at rest: a frame number past the last picture of the face sets, so drawing it draws
/// nothing.
inline constexpr std::int32_t faceRestFrame = faceFrameCount;

/// The row the shift demonstration shows first: the number as it is, times 10 to the power 0.
inline constexpr std::uint8_t firstShiftRow = 6;

/// The one state record of the main window. It lives for the whole run and every handler of the
/// window reads and writes it directly. Each field starts at its start value; `FormCreate` sets
/// them again, and fills the shift rows, when the window is created.
struct LessonState {
    /// Ticks since the running worked example was last (re)started.
    std::int32_t RevealTick = 0;
    /// The answer that the task on screen expects (kinds 1, 2, 3, 5 and 6), as decimal integer text.
    std::string ExpectedAnswer;
    /// Picture number of the feedback face; `faceRestFrame` at rest.
    std::int32_t FaceFrame = faceRestFrame;
    /// Step of `FaceFrame` per face tick, -1 or +1.
    std::int32_t FaceStep = -1;
    /// The answer just judged was right: the face is the happy one.
    bool AnswerCorrect = false;
    /// Rows 1 to 12 of the shift demonstration, kept at indexes 0 to 11.
    std::array<ShiftRowTexts, 12> ShiftRows;
    /// The row the shift demonstration shows next, 1 to 12.
    std::uint8_t ShiftRow = firstShiftRow;
    /// +1 or -1: the way `ShiftRow` moves.
    std::int32_t ShiftDirection = +1;
    /// 0 before the first lesson; then the kind, 1 to 6, of the task on screen.
    std::uint8_t ExerciseKind = 0;

    // What the generators keep between tasks, so that no state lives beside this record.
    /// The regional decimal separator that the number texts of lessons 2 and 3 take.
    std::string DecimalSeparator = ".";
    /// The task on screen in words, as the screen reader last heard it.
    std::string SpokenTask;

    /// The pupil holds the worked example on screen still; choosing a lesson lets it run again.
    bool ExampleHeld = false;

    /// The texts of row `row`, 1 to 12, of `ShiftRows`.
    const ShiftRowTexts &rowTexts(int row) const { return ShiftRows.at(static_cast<std::size_t>(row - 1)); }
};

} // namespace zarnilo

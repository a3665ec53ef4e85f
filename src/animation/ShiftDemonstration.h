// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Display.h"
#include "LessonState.h"

namespace zarnilo {

/// Lesson 2's demonstration: once a second the next of twelve equal forms of 12345,6, with a
/// caption and two arrows telling which way the decimal comma moves and the exponent goes.
class ShiftDemonstration {
public:
    ShiftDemonstration(LessonState &state, Display &display);

    void Timer4Timer();

private:
    void showDirection();
    void showRow(int row);
    void stepToNextRow();

    LessonState &m_state;
    Display &m_display;
};

} // namespace zarnilo

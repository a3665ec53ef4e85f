// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Display.h"
#include "LessonState.h"

#include <initializer_list>
#include <span>

namespace zarnilo {

enum class Reveal : bool { Hide,
                           Show };

/// At one tick of a worked example, show or hide a few of its items.
struct RevealStep {
    int tick;
    Reveal action;
    std::initializer_list<Item> items;
};

/// A worked example built up item by item, 100 ms a tick, and started over every `cycle` ticks.
struct RevealSchedule {
    std::span<const RevealStep> steps;
    int cycle;
};

const RevealSchedule &lesson1Reveal();
const RevealSchedule &lesson3Reveal();
const RevealSchedule &lesson4Reveal();
/// The schedule that `timer` runs; none for a timer that reveals nothing.
const RevealSchedule *revealScheduleOf(Timer timer);

/// The tick handlers that reveal the worked examples of lessons 1, 3 and 4.
class RevealSequences {
public:
    RevealSequences(LessonState &state, Display &display);

    void Timer1Timer(); // lesson 1 on Panel1
    void Timer5Timer(); // lesson 3 on Panel4
    void Timer6Timer(); // lesson 4 on Panel5

    /// Every item of the example shown: its whole picture, with nothing blinking.
    void showWhole(const RevealSchedule &schedule);
    /// The items as the ticks up to `tick` of the cycle leave them, whatever is shown now.
    void showAsAt(const RevealSchedule &schedule, int tick);

private:
    void tick(const RevealSchedule &schedule);
    void hideAll(const RevealSchedule &schedule);

    LessonState &m_state;
    Display &m_display;
};

} // namespace zarnilo

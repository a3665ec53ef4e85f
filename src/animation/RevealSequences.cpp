// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RevealSequences.h"

namespace zarnilo {

using enum Item;
using enum Reveal;

namespace {

// Lesson 1: 1 000 000 000 000 000 = 10^15 and 0,000 000 000 000 001 = 10^-15, with braces and
// remarks. Complete from tick 130 to the end of the cycle.
constexpr RevealStep lesson1Steps[] = {
    {4, Show, {Label7}},    // "Jak wyrazić liczbę za pomocą potęgi?"
    {10, Show, {Label8}},   // "1 000 000 000 000 000"
    {20, Show, {Image1}},   // the brace under it
    {30, Show, {Label9}},   // "15 zer"
    {40, Show, {Label10}},  // "="
    {50, Show, {Label11}},  // "10"
    {60, Show, {Label12}},  // "15"
    {80, Show, {Label13}},  // "0,000 000 000 000 001"
    {90, Show, {Image2}},   // the brace under it
    {100, Show, {Label17}}, // "1 znajduje się na 15-stym miejscu po przecinku"
    {110, Show, {Label14}}, // "="
    {120, Show, {Label15}}, // "10"
    {130, Show, {Label16}}, // "-15"
};

// Lesson 3: 5^-3 = 1/5^3 = 1/125, blinking the exponents -3 and 3 together twice.
// clang-format off
constexpr RevealStep lesson3Steps[] = {
    {4, Show, {Label18}},                            // the heading
    {10, Show, {Label19, Label24}},                  // 5^-3
    {20, Show, {Label25}},                           // =
    {30, Show, {Label29, Label28, Label30, Label31}}, // 1 over 5^3
    {35, Hide, {Label24, Label31}},
    {40, Show, {Label24, Label31}},
    {45, Hide, {Label24, Label31}},
    {50, Show, {Label24, Label31}},
    {60, Show, {Label32}},                           // =
    {70, Show, {Label33, Label34, Label35}},         // 1 over 125
};
// clang-format on

// Lesson 4: 5^(2/5) = the fifth root of 5^2, blinking first the two 2s, then the two 5s.
// clang-format off
constexpr RevealStep lesson4Steps[] = {
    {4, Show, {Label39}},                    // the heading
    {10, Show, {Label40}},                   // the base 5
    {20, Show, {Label43, Label44, Label45}}, // the exponent 2/5
    {30, Show, {Label42}},                   // =
    {40, Show, {Label41, Label48, Label49, Label50, Label51, Label52, Label46, Label47}}, // the root of 5^2
    {45, Hide, {Label44, Label46}},
    {50, Show, {Label44, Label46}},
    {55, Hide, {Label44, Label46}},
    {60, Show, {Label44, Label46}},
    {65, Hide, {Label45, Label41}},
    {70, Show, {Label45, Label41}},
    {75, Hide, {Label45, Label41}},
    {80, Show, {Label45, Label41}},
};
// clang-format on

} // namespace

const RevealSchedule &lesson1Reveal()
{
    static constexpr RevealSchedule schedule{lesson1Steps, 200};
    return schedule;
}

const RevealSchedule &lesson3Reveal()
{
    static constexpr RevealSchedule schedule{lesson3Steps, 100};
    return schedule;
}

const RevealSchedule &lesson4Reveal()
{
    static constexpr RevealSchedule schedule{lesson4Steps, 100};
    return schedule;
}

const RevealSchedule *revealScheduleOf(Timer timer)
{
    switch (timer) {
    case Timer::Timer1: return &lesson1Reveal();
    case Timer::Timer5: return &lesson3Reveal();
    case Timer::Timer6: return &lesson4Reveal();
    default: return nullptr;
    }
}

RevealSequences::RevealSequences(LessonState &state, Display &display) : m_state(state), m_display(display) {}

void RevealSequences::Timer1Timer() { tick(lesson1Reveal()); }
void RevealSequences::Timer5Timer() { tick(lesson3Reveal()); }
void RevealSequences::Timer6Timer() { tick(lesson4Reveal()); }

// The first tick after a lesson command hides whatever an earlier visit left revealed; the last
// tick of a cycle hides everything, and the heading comes back 4 ticks later.
void RevealSequences::tick(const RevealSchedule &schedule)
{
    ++m_state.RevealTick;
    for (const RevealStep &step : schedule.steps) {
        if (step.tick == m_state.RevealTick)
            for (Item item : step.items)
                m_display.setVisible(item, step.action == Show);
    }
    if (m_state.RevealTick == schedule.cycle) {
        m_state.RevealTick = 0;
        hideAll(schedule);
    }
    if (m_state.RevealTick == 1)
        hideAll(schedule);
}

void RevealSequences::showWhole(const RevealSchedule &schedule)
{
    for (const RevealStep &step : schedule.steps)
        for (Item item : step.items)
            m_display.show(item);
}

// The steps are in the order of their ticks; the first tick of a cycle has hidden everything.
void RevealSequences::showAsAt(const RevealSchedule &schedule, int tick)
{
    hideAll(schedule);
    for (const RevealStep &step : schedule.steps) {
        if (step.tick > tick)
            break;
        for (Item item : step.items)
            m_display.setVisible(item, step.action == Show);
    }
}

void RevealSequences::hideAll(const RevealSchedule &schedule)
{
    for (const RevealStep &step : schedule.steps)
        for (Item item : step.items)
            m_display.hide(item);
}

} // namespace zarnilo

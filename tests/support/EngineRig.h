// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DesignedRanges.h"
#include "FakeClock.h"
#include "MemoryDisplay.h"
#include "ScriptedRandom.h"
#include "SimulatedTimers.h"

#include "LessonTable.h"
#include "MainWindowLogic.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zarnilo::testing {

/// Where the tasks' numbers come from: the draws a test lists, or the program's own random source
/// seeded from a clock that moves on a millisecond at every reading.
enum class Draws : bool { Scripted,
                          FromTheClock };

/// The main window's logic on the in-memory window and simulated timers, started up as the
/// program starts. Clicks, text changes and timer ticks reach their handlers through the logic's
/// own entries, as the window's do. The decimal separator is a comma, as on a Polish system.
struct EngineRig {
    MemoryDisplay display;
    SimulatedTimers timers;
    FakeClock clock;
    ScriptedRandom random;
    SeededRandom seeded;
    MainWindowLogic logic;
    LessonState &state = logic.state();
    Generators &generators = logic.generators;
    Lessons &lessons = logic.lessons;
    AnswerChecks &checks = logic.checks;

    explicit EngineRig(Draws draws = Draws::Scripted)
        : clock(12 * 3600 * 1000, draws == Draws::FromTheClock ? 1 : 0),
          logic(display, timers, clock, draws == Draws::Scripted ? static_cast<RandomSource &>(random) : seeded)
    {
        timers.onTick = [this](Timer timer) { logic.onTick(timer); };
        display.onTextChanged = [this](Item edit) { logic.onTextChanged(edit); };
        logic.setDecimalSeparator(",");
        logic.FormCreate();
    }

    EngineRig(const EngineRig &) = delete;
    EngineRig &operator=(const EngineRig &) = delete;

    std::string text(Item item) const { return display.caption(item); }
    void click(Item button) { logic.onClick(button); }
    void type(Item edit, std::string_view text) { display.type(edit, text); }
    void advance(std::int64_t milliseconds) { timers.advance(milliseconds); }
};

/// The raw draws that make a generator of `kind` draw the given numbers, listed as a pupil would
/// read them, in the order of `designed::drawnNumbers(kind)`: kind 1 n, coin; kind 2 b, k, coin, e; kind 3
/// a, n; kind 4 p, q; kinds 5 and 6 coin, a, b.
inline std::vector<int> drawsFor(int kind, std::span<const int> drawn)
{
    const std::span<const designed::DrawnNumber> numbers = designed::drawnNumbers(kind);
    if (drawn.size() != numbers.size())
        throw std::logic_error("kind " + std::to_string(kind) + " draws " + std::to_string(numbers.size()) + " numbers");
    std::vector<int> draws;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const designed::Range range = numbers[i].range;
        if (!range.contains(drawn[i]))
            throw std::logic_error("kind " + std::to_string(kind) + " never draws " + std::string(numbers[i].name) +
                                   " = " + std::to_string(drawn[i]));
        draws.push_back(drawn[i] - range.lowest);
    }
    return draws;
}

/// Queues the draws that make the generator of `kind` draw these numbers.
inline void scriptTask(EngineRig &rig, int kind, std::span<const int> drawn)
{
    const auto draws = drawsFor(kind, drawn);
    rig.random.pending.insert(rig.random.pending.end(), draws.begin(), draws.end());
}

inline void scriptTask(EngineRig &rig, int kind, std::initializer_list<int> drawn)
{
    scriptTask(rig, kind, std::span(drawn.begin(), drawn.size()));
}

/// The pupil clicks the button of `lesson`.
inline void clickLesson(EngineRig &rig, int lesson)
{
    rig.click(zarnilo::lesson(lesson).button);
}

/// The pupil chooses `lesson`, whose first task is drawn from the given numbers.
inline void chooseLesson(EngineRig &rig, int lesson, std::span<const int> drawn)
{
    scriptTask(rig, lesson, drawn);
    clickLesson(rig, lesson);
}

inline void chooseLesson(EngineRig &rig, int lesson, std::initializer_list<int> drawn)
{
    chooseLesson(rig, lesson, std::span(drawn.begin(), drawn.size()));
}

} // namespace zarnilo::testing

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakeClock.h"
#include "MemoryDisplay.h"
#include "ScriptedRandom.h"
#include "SimulatedTimers.h"

#include "MainWindowLogic.h"

#include <array>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zarnilo::testing {

/// The main window's logic on the in-memory window, started up as the program starts, with draws
/// that the test lists and a clock that stands still. Clicks and text changes reach their handlers
/// through the logic's own wiring, as the window's do. The decimal separator is a comma, as on a
/// Polish system.
struct EngineRig {
    MemoryDisplay display;
    SimulatedTimers timers;
    FakeClock clock;
    ScriptedRandom random;
    MainWindowLogic logic{display, timers, clock, random};
    LessonState &state = logic.state();
    Generators &generators = logic.generators;
    Lessons &lessons = logic.lessons;
    AnswerChecks &checks = logic.checks;

    EngineRig()
    {
        display.onTextChanged = [this](Item edit) { logic.onTextChanged(edit); };
        lessons.FormCreate();
        generators.setDecimalSeparator(",");
    }

    EngineRig(const EngineRig &) = delete;
    EngineRig &operator=(const EngineRig &) = delete;

    std::string text(Item item) const { return display.caption(item); }
    void type(Item edit, std::string_view text) { display.type(edit, text); }
};

/// The raw draws that make a generator of `kind` draw the given numbers, listed as a pupil would
/// read them: kind 1 n, coin; kind 2 b, k, coin, e; kind 3 a, n; kind 4 p, q; kinds 5 and 6
/// coin, a, b.
inline std::vector<int> drawsFor(int kind, std::span<const int> drawn)
{
    std::vector<int> offsets;
    switch (kind) {
    case 1: offsets = {1, 0}; break;
    case 2: offsets = {1, 0, 0, 0}; break;
    case 3: offsets = {2, 1}; break;
    case 4: offsets = {1, 2}; break;
    case 5: offsets = {0, -10, -10}; break;
    case 6: offsets = {0, -7, -7}; break;
    default: break;
    }
    if (drawn.size() != offsets.size())
        throw std::logic_error("kind " + std::to_string(kind) + " draws " + std::to_string(offsets.size()) + " numbers");
    std::vector<int> draws;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        draws.push_back(drawn[i] - offsets[i]);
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

/// The lesson buttons, lesson 1 to 6, from the top of the column.
inline constexpr std::array<Item, 6> lessonButtons = {
    Item::BitBtn1,
    Item::BitBtn2,
    Item::BitBtn5,
    Item::BitBtn6,
    Item::BitBtn7,
    Item::BitBtn9,
};

/// The pupil clicks the button of `lesson`.
inline void clickLesson(EngineRig &rig, int lesson)
{
    rig.logic.onClick(lessonButtons[static_cast<std::size_t>(lesson - 1)]);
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

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakeClock.h"
#include "MemoryDisplay.h"
#include "SimulatedTimers.h"

#include "MainWindowLogic.h"

namespace zarnilo::testing {

/// The main window's logic wired to the in-memory window, simulated timers and a clock that moves
/// on a millisecond at every reading, started up as the program starts.
struct LogicHarness {
    MemoryDisplay display;
    SimulatedTimers timers;
    FakeClock clock{12 * 3600 * 1000, 1};
    MainWindowLogic logic{display, timers, clock};

    LogicHarness()
    {
        timers.onTick = [this](Timer timer) { logic.onTick(timer); };
        display.onTextChanged = [this](Item edit) { logic.onTextChanged(edit); };
        logic.lessons.FormCreate();
    }

    LessonState &state() { return logic.state(); }
    void click(Item button) { logic.onClick(button); }
    void type(Item edit, std::string_view text) { display.type(edit, text); }
    void advance(std::int64_t milliseconds) { timers.advance(milliseconds); }
};

} // namespace zarnilo::testing

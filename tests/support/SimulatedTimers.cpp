// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimulatedTimers.h"

#include "FormDescription.h"

namespace zarnilo::testing {

SimulatedTimers::SimulatedTimers()
{
    for (const auto &entry : form::timers)
        change(entry.timer, entry.start);
}

void SimulatedTimers::setEnabled(Timer timer, bool enabled)
{
    TimerSettings after = at(timer).settings;
    after.enabled = enabled;
    change(timer, after);
}

void SimulatedTimers::setInterval(Timer timer, int milliseconds)
{
    TimerSettings after = at(timer).settings;
    after.interval = milliseconds;
    change(timer, after);
}

// The rule as the pupil's window keeps it, stated here on its own so that the window's timers
// can be held to it: a timer counts a full interval afresh when it starts ticking, or when it
// ticks on a new interval; any other write leaves its rhythm alone.
void SimulatedTimers::change(Timer timer, TimerSettings after)
{
    State &state = at(timer);
    const bool wasTicking = state.settings.enabled && state.settings.interval > 0;
    const bool willTick = after.enabled && after.interval > 0;
    if (willTick && (!wasTicking || after.interval != state.settings.interval))
        state.nextTick = m_now + after.interval;
    state.settings = after;
}

void SimulatedTimers::advance(std::int64_t milliseconds)
{
    const std::int64_t end = m_now + milliseconds;
    for (;;) {
        State *due = nullptr;
        Timer dueTimer{};
        for (int i = 0; i < timerCount; ++i) {
            State &state = m_timers[static_cast<std::size_t>(i)];
            if (ticks(static_cast<Timer>(i)) && state.nextTick <= end && (!due || state.nextTick < due->nextTick)) {
                due = &state;
                dueTimer = static_cast<Timer>(i);
            }
        }
        if (!due)
            break;
        m_now = due->nextTick;
        due->nextTick += due->settings.interval;
        if (onTick)
            onTick(dueTimer);
    }
    m_now = end;
}

} // namespace zarnilo::testing

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Timers.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zarnilo::testing {

/// The window's six timers on a simulated clock: a test advances time itself and the ticks fall
/// due in order, so minutes of animation run in microseconds.
class SimulatedTimers final : public Timers {
public:
    SimulatedTimers(); // as the form starts them

    void setEnabled(Timer timer, bool enabled) override;
    void setInterval(Timer timer, int milliseconds) override;

    TimerSettings settings(Timer timer) const { return at(timer).settings; }
    /// Only an enabled timer with an interval above 0 ticks.
    bool ticks(Timer timer) const { return settings(timer).enabled && settings(timer).interval > 0; }
    /// When the timer's next tick falls due, in simulated milliseconds.
    std::int64_t nextTick(Timer timer) const { return at(timer).nextTick; }
    std::int64_t now() const { return m_now; }

    /// Moves the clock on, delivering every tick that falls due on the way, in time order (timers
    /// due at the same moment in the order Timer1 to Timer6).
    void advance(std::int64_t milliseconds);

    std::function<void(Timer)> onTick;

private:
    struct State {
        TimerSettings settings;
        std::int64_t nextTick = 0;
    };
    State &at(Timer timer) { return m_timers[static_cast<std::size_t>(timer)]; }
    const State &at(Timer timer) const { return m_timers[static_cast<std::size_t>(timer)]; }
    void change(Timer timer, TimerSettings after);

    std::array<State, timerCount> m_timers{};
    std::int64_t m_now = 0;
};

} // namespace zarnilo::testing

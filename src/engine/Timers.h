// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Items.h"

#include <initializer_list>

namespace zarnilo {

/// The main window's periodic timers, as the lesson logic uses them.
///
/// A timer ticks only while it is enabled and its interval is not 0. Writing the value a timer
/// already has changes nothing: a running timer keeps its rhythm. A timer that starts ticking,
/// or whose running interval changes, gives its first tick one full interval later.
class Timers {
public:
    virtual ~Timers() = default;
    virtual void setEnabled(Timer timer, bool enabled) = 0;
    virtual void setInterval(Timer timer, int milliseconds) = 0;

    void enable(Timer timer) { setEnabled(timer, true); }
    void disable(std::initializer_list<Timer> timers)
    {
        for (Timer timer : timers)
            setEnabled(timer, false);
    }
};

/// A timer's two settings, and what a change between them asks of the clock behind it.
/// Both the window's timers and the simulated ones in the tests follow this one rule.
struct TimerSettings {
    bool enabled = false;
    int interval = 0;

    constexpr bool ticks() const { return enabled && interval > 0; }
};

enum class TimerChange { None,
                         Start,
                         Stop };

constexpr TimerChange changeBetween(TimerSettings before, TimerSettings after)
{
    if (!after.ticks())
        return before.ticks() ? TimerChange::Stop : TimerChange::None;
    if (!before.ticks() || before.interval != after.interval)
        return TimerChange::Start; // starting afresh, or restarting on the new interval
    return TimerChange::None;
}

} // namespace zarnilo

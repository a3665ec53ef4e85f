// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's six timers, ticked by the test on a simulated clock instead of by the event
// loop: hours of lessons pass in seconds, and the ticks fall in the same order on every run.

#include "formatka4_Unit.h"

#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>

namespace zarnilo::testing {

class DrivenTimers {
public:
    /// Silences the window's own QTimers (they keep starting and stopping as the window asks, but
    /// their ticks no longer reach the window) and takes over their ticking.
    explicit DrivenTimers(TFormatka4 &window) : m_window(window)
    {
        for (int i = 0; i < timerCount; ++i) {
            const auto timer = static_cast<Timer>(i);
            QTimer *qtimer = window.timers().findChild<QTimer *>(QString::fromUtf8(nameOf(timer)));
            m_qtimers[index(timer)] = qtimer;
            if (qtimer)
                qtimer->blockSignals(true);
        }
        observe();
    }

    DrivenTimers(const DrivenTimers &) = delete;
    DrivenTimers &operator=(const DrivenTimers &) = delete;

    ~DrivenTimers()
    {
        for (QTimer *qtimer : m_qtimers)
            if (qtimer)
                qtimer->blockSignals(false);
    }

    /// Whether all six QTimers were found (the silencing worked).
    bool tookOver() const
    {
        for (QTimer *qtimer : m_qtimers)
            if (!qtimer)
                return false;
        return true;
    }

    /// Takes note of what the window did to its timers since the last look: a timer that starts
    /// ticking, or whose interval changes while it ticks, gives its first tick one interval later.
    void observe()
    {
        for (int i = 0; i < timerCount; ++i) {
            const auto timer = static_cast<Timer>(i);
            const TimerSettings before = m_seen[index(timer)];
            const TimerSettings after = m_window.timers().settings(timer);
            if (ticking(after) && (!ticking(before) || after.interval != before.interval))
                m_due[index(timer)] = m_now + after.interval;
            m_seen[index(timer)] = after;
        }
    }

    /// Moves the simulated clock on by `milliseconds`, delivering every tick that falls due on the
    /// way in time order (at one moment, Timer1 first). Returns the number of ticks delivered.
    std::int64_t advance(std::int64_t milliseconds)
    {
        observe();
        const std::int64_t end = m_now + milliseconds;
        std::int64_t delivered = 0;
        while (deliverNextTick(end))
            ++delivered;
        m_now = end;
        return delivered;
    }

    /// Delivers the next tick that falls due, however far ahead; false when no timer ticks.
    bool tickOnce() { return (observe(), deliverNextTick(INT64_MAX)); }

    std::int64_t now() const { return m_now; }
    std::int64_t ticks(Timer timer) const { return m_ticks[index(timer)]; }
    std::int64_t totalTicks() const
    {
        std::int64_t total = 0;
        for (std::int64_t n : m_ticks)
            total += n;
        return total;
    }

    /// Called after every tick, so that a test can look at the window between ticks.
    std::function<void(Timer)> afterTick;

    /// Empty when every QTimer runs exactly as its settings say: running only while enabled with
    /// a non-zero interval (an interval-0 QTimer would spin the event loop), on that interval.
    QString qtimersAgreeWithSettings() const
    {
        for (int i = 0; i < timerCount; ++i) {
            const auto timer = static_cast<Timer>(i);
            const TimerSettings settings = m_window.timers().settings(timer);
            const QTimer *qtimer = m_qtimers[index(timer)];
            if (!qtimer)
                return QStringLiteral("%1 has no QTimer").arg(QString::fromUtf8(nameOf(timer)));
            if (qtimer->isActive() != ticking(settings) ||
                (ticking(settings) && qtimer->interval() != settings.interval))
                return QStringLiteral("%1: settings enabled %2, interval %3, but the QTimer is %4 on %5 ms")
                    .arg(QString::fromUtf8(nameOf(timer)))
                    .arg(settings.enabled)
                    .arg(settings.interval)
                    .arg(qtimer->isActive() ? "running" : "stopped")
                    .arg(qtimer->interval());
        }
        return {};
    }

private:
    static std::size_t index(Timer timer) { return static_cast<std::size_t>(timer); }
    static bool ticking(TimerSettings settings) { return settings.enabled && settings.interval > 0; }

    bool deliverNextTick(std::int64_t notAfter)
    {
        int next = -1;
        for (int i = 0; i < timerCount; ++i)
            if (ticking(m_seen[static_cast<std::size_t>(i)]) && m_due[static_cast<std::size_t>(i)] <= notAfter &&
                (next < 0 || m_due[static_cast<std::size_t>(i)] < m_due[static_cast<std::size_t>(next)]))
                next = i;
        if (next < 0)
            return false;
        const auto timer = static_cast<Timer>(next);
        m_now = m_due[index(timer)];
        m_due[index(timer)] += m_seen[index(timer)].interval;
        ++m_ticks[index(timer)];
        m_window.logic().onTick(timer);
        observe(); // the handler may have stopped or restarted a timer, its own included
        if (afterTick)
            afterTick(timer);
        return true;
    }

    TFormatka4 &m_window;
    std::array<QTimer *, timerCount> m_qtimers{};
    std::array<TimerSettings, timerCount> m_seen{};
    std::array<std::int64_t, timerCount> m_due{};
    std::array<std::int64_t, timerCount> m_ticks{};
    std::int64_t m_now = 0;
};

} // namespace zarnilo::testing

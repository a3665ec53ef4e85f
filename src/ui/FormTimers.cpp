// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormTimers.h"

#include "FormDescription.h"

namespace zarnilo {

FormTimers::FormTimers(std::function<void(Timer)> onTick, QObject *parent) : QObject(parent)
{
    // Timer values serve as array indexes, so they must run from 0 to timerCount - 1. Every slot
    // is filled before the second loop, because change() uses the QTimer stored there.
    for (int i = 0; i < timerCount; ++i) {
        const auto timer = static_cast<Timer>(i);
        auto *qtimer = new QTimer(this);
        qtimer->setObjectName(QString::fromUtf8(nameOf(timer)));
        qtimer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % early
        connect(qtimer, &QTimer::timeout, this, [onTick, timer] { onTick(timer); });
        m_timers[index(timer)] = qtimer;
    }
    for (const auto &entry : form::timers)
        change(entry.timer, entry.start);
}

void FormTimers::setEnabled(Timer timer, bool enabled)
{
    // Starts from a copy of the current settings so that the interval survives the switch.
    TimerSettings after = settings(timer);
    after.enabled = enabled;
    change(timer, after);
}

void FormTimers::setInterval(Timer timer, int milliseconds)
{
    TimerSettings after = settings(timer);
    after.interval = milliseconds;
    change(timer, after);
}

void FormTimers::change(Timer timer, TimerSettings after)
{
    QTimer *qtimer = m_timers[index(timer)];
    // The comparison needs the old settings, so they are overwritten only afterwards. None leaves
    // a running countdown untouched, but the new values are still stored: an interval set while
    // the timer is disabled is the one a later start uses.
    switch (changeBetween(settings(timer), after)) {
    case TimerChange::Start: qtimer->start(after.interval); break;
    case TimerChange::Stop: qtimer->stop(); break;
    case TimerChange::None: break;
    }
    m_settings[index(timer)] = after;
}

} // namespace zarnilo

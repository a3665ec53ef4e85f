// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Timers.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

namespace zarnilo {

/// The window's six timers on QTimer, kept to the rule the lessons count on: writing a value a
/// timer already has does not restart it, and interval 0 means no ticks (where a QTimer would
/// fire on every pass of the event loop).
class FormTimers final : public QObject, public Timers {
    Q_OBJECT
public:
    explicit FormTimers(std::function<void(Timer)> onTick, QObject *parent = nullptr);

    void setEnabled(Timer timer, bool enabled) override;
    void setInterval(Timer timer, int milliseconds) override;

    TimerSettings settings(Timer timer) const { return m_settings[index(timer)]; }

private:
    static std::size_t index(Timer timer) { return static_cast<std::size_t>(timer); }
    void change(Timer timer, TimerSettings after);

    std::array<QTimer *, timerCount> m_timers{};
    std::array<TimerSettings, timerCount> m_settings{};
};

} // namespace zarnilo

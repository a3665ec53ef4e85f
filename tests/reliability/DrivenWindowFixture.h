// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one window a reliability test runs for all its cases: shown and taking input, its timers
// ticked by the test, its invariants at hand.

#include "DrivenTimers.h"
#include "WindowDriving.h"
#include "WindowInvariants.h"

#include "formatka4_Unit.h"
#include "o_programie_Unit.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zarnilo::reliability {

using testing::DrivenTimers;

class DrivenWindowFixture : public QObject {
protected:
    /// For initTestCase: what went wrong, or nothing. `about`: the About window the window opens.
    [[nodiscard]] QString startWindow(TFO_programie *about = nullptr)
    {
        m_window = std::make_unique<TFormatka4>();
        if (about)
            m_window->setAboutWindow(about);
        if (!testing::showActive(*m_window))
            return QStringLiteral("the window never became active");
        m_timers = std::make_unique<DrivenTimers>(*m_window);
        if (!m_timers->tookOver())
            return QStringLiteral("the test could not take over the window's timers");
        m_invariants = std::make_unique<WindowInvariants>(*m_window);
        return {};
    }

    /// For cleanupTestCase: the watchers go before the window they watch.
    void stopWindow()
    {
        m_invariants.reset();
        m_timers.reset();
        m_window.reset();
    }

    void click(Item item) { testing::clickWhereItLies(*m_window, item); }

    std::unique_ptr<TFormatka4> m_window;
    std::unique_ptr<DrivenTimers> m_timers;
    std::unique_ptr<WindowInvariants> m_invariants;
};

} // namespace zarnilo::reliability

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A widget test's main window, made and shown afresh for each test function and taking input,
// with what the pupil's pointer meets at a point of it.

#include "WindowDriving.h"

#include "formatka4_Unit.h"

#include <QObject>
#include <QTest>

#include <memory>

namespace zarnilo::testing {

class ShownWindowFixture : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<TFormatka4>();
        QVERIFY(showActive(*m_window));
    }
    void cleanup() { m_window.reset(); }

protected:
    QWidget *item(Item which) const { return m_window->display().widget(which); }

    /// The middle of `widget`, in the window.
    QPoint middleOf(const QWidget *widget) const { return widget->mapTo(m_window.get(), widget->rect().center()); }
    /// What a click at `at` in the window reaches: the topmost item there, or nothing.
    QWidget *whatLiesAt(QPoint at) const { return m_window->childAt(at); }
    /// Whether the pointer meets `widget` itself at its middle.
    bool liesOnTopAtItsMiddle(const QWidget *widget) const { return whatLiesAt(middleOf(widget)) == widget; }

    std::unique_ptr<TFormatka4> m_window;
};

} // namespace zarnilo::testing

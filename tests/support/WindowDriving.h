// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Driving the real main window as a pupil does: shown and taking input, clicked where an item lies.

#include "Items.h"
#include "formatka4_Unit.h"

#include <QTest>

namespace zarnilo::testing {

/// Shows the window and waits until it takes the keyboard.
[[nodiscard]] inline bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

/// A click in the window where the item lies: whatever is on top there gets it.
inline void clickWhereItLies(TFormatka4 &window, Item item)
{
    QWidget *target = window.display().widget(item);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, target->mapTo(&window, target->rect().center()));
}

} // namespace zarnilo::testing

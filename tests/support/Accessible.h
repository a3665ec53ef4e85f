// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader gets hold of for an object of the real windows.

#include <QAccessible>
#include <QObject>

namespace zarnilo::testing {

/// The object's accessible interface; a test cannot go on without it, so its absence ends the test.
inline QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return interface;
}

} // namespace zarnilo::testing

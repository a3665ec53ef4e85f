// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QObject>

namespace zarnilo {

/// Lets a screen reader see every widget of class `Widget` that `applies` accepts (every one
/// without it) through `Interface`, made from the widget, instead of through Qt's own interface.
/// Qt asks the installed factories before its own; installing the same one again changes nothing,
/// so each widget may install what it needs as it is made. Install before the widget is first
/// seen: Qt keeps the interface it made first.
template <typename Widget, typename Interface, bool (*applies)(const Widget *) = nullptr>
void installAccessibleInterface()
{
    QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
        auto *widget = qobject_cast<Widget *>(object);
        if (!widget)
            return nullptr;
        if constexpr (applies != nullptr) {
            if (!applies(widget))
                return nullptr;
        }
        return new Interface(widget);
    });
}

} // namespace zarnilo

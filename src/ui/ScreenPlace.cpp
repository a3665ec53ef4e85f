// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenPlace.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zarnilo {

QPoint placeWithin(const QRect &frame, const QRect &available)
{
    if (available.contains(frame))
        return frame.topLeft();
    return {std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())),
            std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()))};
}

// A window about to be shown for the first time has no frame yet on most desktops.
QMargins frameMargins(const QWidget &window)
{
    if (const QWindow *own = window.windowHandle(); own && !own->frameMargins().isNull())
        return own->frameMargins();
    for (const QWindow *other : QGuiApplication::topLevelWindows())
        if (other->isVisible() && !other->frameMargins().isNull())
            return other->frameMargins();
    return {};
}

} // namespace zarnilo

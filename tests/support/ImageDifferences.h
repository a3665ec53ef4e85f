// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Two pictures of a window held against each other, pixel for pixel, and what a failure says.

#include <QImage>
#include <QPainter>
#include <QString>

namespace zarnilo::testing {

/// Empty where the two are alike; otherwise how many pixels differ, where the first one is, and
/// its colour in each.
inline QString differences(const QImage &got, const QImage &want)
{
    if (got.size() != want.size())
        return QStringLiteral("size %1 x %2, not %3 x %4").arg(got.width()).arg(got.height()).arg(want.width()).arg(want.height());
    int count = 0;
    QPoint first;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y) && count++ == 0)
                first = {x, y};
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at %2, %3: #%4, not #%5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(got.pixel(first), 0, 16)
        .arg(want.pixel(first), 0, 16);
}

/// The main window without its exercise panel, whose task is drawn at random for each window.
inline QImage withoutTheTask(QImage window)
{
    QPainter(&window).fillRect(QRect(344, 256, 369, 225), Qt::black);
    return window;
}

} // namespace zarnilo::testing

// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

namespace zarnilo {

double fittedFactor(double wanted, QSize available, QSize framed)
{
    const double fitting = std::min(double(available.width()) / framed.width(), double(available.height()) / framed.height());
    if (wanted <= fitting)
        return std::max(wanted, 1.0);
    return std::max(std::floor(fitting * 8) / 8, 1.0);
}

// Qt scales every window by its global factor, which QT_SCALE_FACTOR sets when the application
// object is made, times the screen's own factor. The layout is in pixels, so the only way to
// draw it larger is that factor; Qt has it settable only through its private interface, and only
// while no window exists, which is when the screen's free area is first known.
double drawAtDesktopTextSize(double textScale)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const double given = screen->devicePixelRatio(); // what Qt draws at now
    const QSize available = screen->availableGeometry().size() * given;
    const double factor = fittedFactor(given * std::max(textScale, 1.0), available);
    if (std::abs(factor - given) > 1e-6) {
        bool set = false;
        const double userFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
        const double global = set && userFactor > 0 ? userFactor : 1.0;
        QHighDpiScaling::setGlobalFactor(global * factor / given);
    }
    return factor;
}

} // namespace zarnilo

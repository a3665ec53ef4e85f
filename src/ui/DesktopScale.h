// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace zarnilo {

/// The window with the desktop's frame around it, in the layout's units: the designed client
/// area and an allowance for a title bar and borders. Its frame is not known before it is shown,
/// and by then the factor is fixed.
inline constexpr QSize framedWindow{731 + 4 + 4, 489 + 32 + 4};

/// The factor to draw the window at, on a screen whose free area is `available` device pixels:
/// `wanted` wherever the framed window fits there at it; otherwise the largest factor in steps
/// of an eighth that fits, and never below 1, the designed size itself.
double fittedFactor(double wanted, QSize available, QSize framed = framedWindow);

/// Draws the whole program at the desktop's text size, `textScale` times what Qt gives the
/// screen (its own pixel ratio, Xft.dpi's on X11, QT_SCALE_FACTOR's, the display scale on
/// Windows), brought down to fit the primary screen's free area. After the application object
/// exists and before any window is made: Qt's global scale factor holds for the whole run.
/// Returns the factor the window is drawn at.
double drawAtDesktopTextSize(double textScale);

} // namespace zarnilo

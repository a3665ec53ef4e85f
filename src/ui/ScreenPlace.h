// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace zarnilo {

/// Where a window wanting to stand at `frame` (its outer rectangle, title bar included) goes on a
/// screen whose free area is `available`: at its wanted place wherever it fits there; otherwise
/// moved in just far enough to lie inside, and where it is larger than the area, with its top-left
/// corner at the area's, so that its title bar can still be reached.
QPoint placeWithin(const QRect &frame, const QRect &available);

/// The frame that the desktop draws around `window`: its own where known, else that of another
/// shown window of the program, which the desktop frames alike.
QMargins frameMargins(const QWidget &window);

} // namespace zarnilo

// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QPalette;
class QWidget;

namespace zarnilo {

// The mark of the keyboard's focus where the style gives none that can be seen: on a worked
// example and on the About window's links.

/// Whether `widget` has the focus and the keyboard brought it there: as the style's own marks,
/// the program's show only then, so a window that was only clicked looks as it always has.
bool showsFocusMark(const QWidget &widget);

/// The colour Fusion draws the edges of a focused button or edit in: the highlight, a shade darker.
QColor focusMarkColour(const QPalette &palette);

/// A line two pixels wide just inside `area`, in the focus colour, while `focused` shows its mark.
void drawFocusMark(QPainter &painter, const QWidget &focused, const QRect &area);

} // namespace zarnilo

// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusMark.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace zarnilo {

namespace {

constexpr int markWidth = 2;

} // namespace

bool showsFocusMark(const QWidget &widget)
{
    QStyleOption option;
    option.initFrom(&widget);
    // Qt sets the keyboard flag for the whole window, so it has to be paired with the widget's own
    // focus: alone it would mark every widget there.
    const QStyle::State shown = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    return (option.state & shown) == shown;
}

QColor focusMarkColour(const QPalette &palette)
{
    // 125 divides the colour's brightness by 1.25: a value of 200 becomes 160.
    return palette.color(QPalette::Highlight).darker(125);
}

void drawFocusMark(QPainter &painter, const QWidget &focused, const QRect &area)
{
    if (!showsFocusMark(focused))
        return;
    const QColor colour = focusMarkColour(focused.palette());
    painter.fillRect(area.left(), area.top(), area.width(), markWidth, colour);
    // QRect's bottom() is the last row inside, hence the + 1: with top 0 and height 20 it is 19,
    // and the line fills rows 18 and 19.
    painter.fillRect(area.left(), area.bottom() - markWidth + 1, area.width(), markWidth, colour);
    painter.fillRect(area.left(), area.top(), markWidth, area.height(), colour);
    painter.fillRect(area.right() - markWidth + 1, area.top(), markWidth, area.height(), colour);
}

} // namespace zarnilo

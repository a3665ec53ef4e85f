// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormPanel.h"

#include <QPainter>

namespace zarnilo {

namespace {

/// One pixel of frame: `topLeft` on the top and left edges, `bottomRight` on the others.
void drawBevel(QPainter &painter, QRect r, const QColor &topLeft, const QColor &bottomRight)
{
    // Both ends of each line are drawn and QRect's right and bottom edges lie inside it, so the
    // frame stays within r. The second pair of lines overlaps the first at two corners, so the
    // bottom-left and top-right pixels end up in the bottomRight colour.
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

FormPanel::FormPanel(const form::PanelEntry &entry, QWidget *parent) : QWidget(parent), m_bevelled(entry.bevelled)
{
    setObjectName(QString::fromUtf8(nameOf(entry.item)));
    setGeometry(entry.place.left, entry.place.top, entry.size.width, entry.size.height);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // rectangle itself, or stale pixels would remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setVisible(entry.visible);
}

void FormPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(form::panelColour.value));
    if (!m_bevelled)
        return;
    const QColor highlight = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    drawBevel(painter, rect(), highlight, shadow);                        // raised
    // One pixel further in with the colours swapped: on a 100 by 50 panel this frame starts at (1,
    // 1) and measures 98 by 48.
    drawBevel(painter, rect().adjusted(1, 1, -1, -1), shadow, highlight); // lowered
}

} // namespace zarnilo

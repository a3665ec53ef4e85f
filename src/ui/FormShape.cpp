// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormShape.h"

#include <QPainter>

namespace zarnilo {

namespace {

Qt::BrushStyle brushStyle(form::Brush brush)
{
    switch (brush) {
    case form::Brush::Solid: return Qt::SolidPattern;
    case form::Brush::Cross: return Qt::CrossPattern;
    case form::Brush::Horizontal: return Qt::HorPattern;
    case form::Brush::FDiagonal: return Qt::FDiagPattern; // lines falling from left to right
    case form::Brush::BDiagonal: return Qt::BDiagPattern; // lines rising from left to right
    }
    return Qt::SolidPattern;
}

} // namespace

FormShape::FormShape(const form::ShapeEntry &entry, QWidget *parent)
    : QWidget(parent), m_figure(entry.figure), m_brush(QColor::fromRgb(entry.colour.value), brushStyle(entry.brush))
{
    setObjectName(QString::fromUtf8(nameOf(entry.item)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(entry.place.left, entry.place.top, entry.size.width, entry.size.height);
}

void FormShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_brush);
    painter.setBrushOrigin(-pos()); // the parent's corner

    if (m_figure == form::Figure::Rectangle) {
        painter.drawRect(rect());
        return;
    }
    // The largest circle that fits, centred.
    const int diameter = qMin(width(), height());
    QRect circle(0, 0, diameter, diameter);
    circle.moveCenter(rect().center());
    painter.drawEllipse(circle);
}

} // namespace zarnilo

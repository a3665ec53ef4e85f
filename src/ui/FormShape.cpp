// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormShape.h"

#include "DesignedLook.h"

#include <QImage>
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

/// `pattern` as it looks at a device pixel ratio of 1, each of its pixels blown up to `ratio` device
/// pixels: a hatch whose lines lie 8 pixels apart on every screen. (Qt lays a pattern brush out in
/// device pixels, which on a scaled screen would draw the lines closer together and thinner.)
QBrush magnified(const QBrush &pattern, qreal ratio)
{
    QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter(&tile).fillRect(tile.rect(), pattern);
    const int side = qRound(8 * ratio);
    QImage magnifiedTile = tile.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    magnifiedTile.setDevicePixelRatio(ratio);
    return QBrush(magnifiedTile);
}

} // namespace

FormShape::FormShape(const form::ShapeEntry &entry, QWidget *parent)
    : QWidget(parent), m_figure(entry.figure), m_colour(entry.colour), m_style(brushStyle(entry.brush))
{
    setObjectName(QString::fromUtf8(nameOf(entry.item)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(entry.place.left, entry.place.top, entry.size.width, entry.size.height);
}

void FormShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brushAt(devicePixelRatioF()));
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

QBrush FormShape::brushAt(qreal ratio)
{
    const QBrush brush(lookColour(m_colour), m_style);
    if (ratio == 1.0 || m_style == Qt::SolidPattern)
        return brush;
    if (ratio != m_magnifiedRatio || brush.color() != m_magnifiedColour) {
        m_magnified = magnified(brush, ratio);
        m_magnifiedRatio = ratio;
        m_magnifiedColour = brush.color();
    }
    return m_magnified;
}

} // namespace zarnilo

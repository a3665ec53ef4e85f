// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeldSign.h"

#include "DesignedLook.h"

#include <QPainter>

namespace zarnilo {

namespace {

constexpr int barWidth = 4;
constexpr int barGap = 3;
constexpr int barHeight = 14;
/// Inside the panel's two bevels and clear of the focus mark, which lies 3 pixels in.
constexpr int cornerInset = 7;

} // namespace

HeldSign::HeldSign(QWidget *panel) : QWidget(panel)
{
    setObjectName(QStringLiteral("HeldSign"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QSize size(2 * barWidth + barGap, barHeight);
    setGeometry(QRect(QPoint(panel->width() - cornerInset - size.width(), panel->height() - cornerInset - size.height()),
                      size));
}

void HeldSign::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor ink = lookColour(form::black); // as the example's own text, in every look
    painter.fillRect(0, 0, barWidth, barHeight, ink);
    painter.fillRect(barWidth + barGap, 0, barWidth, barHeight, ink);
}

} // namespace zarnilo

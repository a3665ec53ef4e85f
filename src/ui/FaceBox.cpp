// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FaceBox.h"

#include "Pictures.h"

#include <QPainter>

namespace zarnilo {

FaceBox::FaceBox(const form::PaintBoxEntry &entry, QWidget *parent)
    : QWidget(parent), m_drawn(entry.size.width, entry.size.height, QImage::Format_ARGB32_Premultiplied)
{
    setObjectName(QString::fromUtf8(nameOf(entry.item)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(entry.place.left, entry.place.top, entry.size.width, entry.size.height);
    m_drawn.fill(Qt::transparent);
}

void FaceBox::setBoxVisible(bool visible)
{
    if (visible == m_boxVisible)
        return; // nothing is repainted, so a face drawn here stays
    m_boxVisible = visible;
    wipe();
}

void FaceBox::drawFrame(ImageSet set, int frame)
{
    if (frame < 0 || frame >= faceFrameCount || !isVisible())
        return;
    QPainter painter(&m_drawn);
    pictures::drawFaceFrame(painter, QPoint(0, 0), set, frame);
    painter.end();
    m_blank = false;
    emit faceDrawn(set); // a wrong answer corrected turns it happy
    update();
}

void FaceBox::wipe()
{
    m_drawn.fill(Qt::transparent);
    m_blank = true;
    emit wiped();
    update();
}

// The panel went out of sight: showing it again repaints its surface, without the face.
void FaceBox::hideEvent(QHideEvent *)
{
    wipe();
}

void FaceBox::paintEvent(QPaintEvent *)
{
    ++m_paintCount;
    if (!m_blank)
        QPainter(this).drawImage(0, 0, m_drawn);
}

} // namespace zarnilo

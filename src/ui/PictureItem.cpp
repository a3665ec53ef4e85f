// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureItem.h"

#include "DesignedLook.h"
#include "Pictures.h"

#include <QPainter>

namespace zarnilo {

// Keeps the picture as given apart from the image painted, so that a change of look rebuilds the
// painted one from the original colours.
PictureItem::PictureItem(const form::PictureEntry &entry, QWidget *parent)
    : QWidget(parent), m_stretched(entry.stretched), m_transparent(entry.transparent)
{
    setObjectName(QString::fromUtf8(nameOf(entry.item)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Must precede setPicture, which scales a stretched picture to the size set here.
    setGeometry(entry.place.left, entry.place.top, entry.size.width, entry.size.height);
    setPicture(pictures::picture(entry.picture));
    setVisible(entry.visible);
}

void PictureItem::setPicture(const QImage &picture)
{
    m_picture = picture;
    if (!m_stretched)
        resize(picture.size());
    showPicture();
}

void PictureItem::showPicture()
{
    // The ground goes first, while the bottom-left pixel still has its given colour.
    const QImage ground = m_transparent ? pictures::withoutBottomLeftColour(m_picture) : m_picture;
    // An unstretched item already has the picture's size here, so its scale stays 1:1.
    m_shown = pictures::stretched(inLook(ground), size());
    update();
}

bool PictureItem::event(QEvent *event)
{
    if (event->type() == lookChangeEvent())
        showPicture();
    return QWidget::event(event);
}

void PictureItem::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, m_shown);
}

} // namespace zarnilo

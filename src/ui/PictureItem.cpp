#include "PictureItem.h"

#include "pictures/Pictures.h"

#include <QPainter>

namespace zarnilo {

PictureItem::PictureItem(const form::PictureSpec &spec, QWidget *parent)
    : QWidget(parent), m_stretched(spec.stretched), m_transparent(spec.transparent)
{
    setObjectName(QString::fromUtf8(nameOf(spec.item)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(spec.place.left, spec.place.top, spec.size.width, spec.size.height);
    setPicture(pictures::picture(spec.picture));
    setVisible(spec.visible);
}

void PictureItem::setPicture(const QImage &picture)
{
    m_picture = picture;
    if (!m_stretched)
        resize(picture.size());
    const QImage ground = m_transparent ? pictures::withoutBottomLeftColour(picture) : picture;
    m_shown = pictures::stretched(ground, size());
    update();
}

void PictureItem::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, m_shown);
}

} // namespace zarnilo

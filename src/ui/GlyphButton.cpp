// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GlyphButton.h"

#include "DesignedLook.h"
#include "Fonts.h"
#include "Pictures.h"
#include "PlainEnter.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zarnilo {

namespace {

constexpr int glyphToCaption = 4;

} // namespace

// The drawn glyph is made from the designed one, which must therefore be declared before it. Both
// are kept, so that a change of look starts from the designed colours again.
GlyphButton::GlyphButton(const form::ButtonEntry &entry, QWidget *parent)
    : QPushButton(QString::fromUtf8(entry.caption), parent),
      m_designedGlyph(pictures::withoutBottomLeftColour(pictures::picture(entry.glyph))), m_glyph(inLook(m_designedGlyph))
{
    setObjectName(QString::fromUtf8(nameOf(entry.item)));
    setGeometry(entry.place.left, entry.place.top, entry.size.width, entry.size.height);
    // The buttons without caption carry a bold font that nothing shows.
    setFont(arialFont({13, entry.caption.empty() ? form::FontStyle::BoldItalic : form::FontStyle::Italic}));
    setAutoDefault(false);
    if (!entry.spokenName.empty())
        setAccessibleName(QString::fromUtf8(entry.spokenName));
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style gets neither text nor icon, or it would draw them a second time beneath those
    // placed below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option); // the bevel and the focus mark

    const QString caption = text();
    const int captionWidth = fontMetrics().horizontalAdvance(caption);
    const int gap = caption.isEmpty() ? 0 : glyphToCaption;
    // Glyph, gap and caption are centred as one block: a glyph of 20 and a caption of 50 make 74,
    // which leaves 13 pixels on either side in a button 100 wide.
    QRect content(0, 0, m_glyph.width() + gap + captionWidth, qMax(m_glyph.height(), fontMetrics().height()));
    content.moveCenter(rect().center());
    if (isDown())
        content.translate(1, 1);

    painter.drawImage(content.left(), content.top() + (content.height() - m_glyph.height()) / 2, m_glyph);
    if (!caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::ButtonText));
        const QRect captionArea(content.left() + m_glyph.width() + gap, content.top(), captionWidth,
                                content.height());
        painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    }
}

bool GlyphButton::event(QEvent *event)
{
    if (event->type() == lookChangeEvent())
        m_glyph = inLook(m_designedGlyph);
    return QPushButton::event(event);
}

void GlyphButton::keyPressEvent(QKeyEvent *event)
{
    // Tested before typing, since Enter carries text too and would otherwise be offered to
    // m_takeTyping.
    if (isPlainEnter(*event)) {
        click();
        return;
    }
    // Shift is not excluded, so capitals count as typing. Space does as well: it presses the
    // button only if m_takeTyping is unset or declines it.
    const bool typing = !event->text().isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typing && m_takeTyping && m_takeTyping(*event))
        return;
    QPushButton::keyPressEvent(event);
}

} // namespace zarnilo

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormLabel.h"

#include "Fonts.h"

#include <QEvent>

namespace zarnilo {

FormLabel::FormLabel(const form::LabelEntry &entry, QWidget *parent)
    : QLabel(parent), m_lineHeight(form::lineHeight(entry.font))
{
    setObjectName(QString::fromUtf8(nameOf(entry.item)));
    setFont(arialFont(entry.font));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setIndent(0);

    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgb(entry.colour.value));
    colours.setColor(QPalette::Window, QColor::fromRgb(form::panelColour.value));
    setPalette(colours);
    setAutoFillBackground(!entry.transparent);

    move(entry.place.left, entry.place.top);
    setCaption(QString::fromUtf8(entry.caption));
    setVisible(entry.visible);
}

// The advance, not the size hint: the hint adds a pixel of overhang for italics and "_", and the
// places of the formulas' pieces were measured by advance.
void FormLabel::setCaption(const QString &caption)
{
    if (caption == text() && width() > 0)
        return;
    setText(caption);
    resize(fontMetrics().horizontalAdvance(caption), m_lineHeight);
}

// On a screen of another pixel ratio the font is hinted otherwise and the caption advances a
// little differently; the label keeps its place and takes the caption's new width.
void FormLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        resize(fontMetrics().horizontalAdvance(text()), m_lineHeight);
    QLabel::changeEvent(event);
}

} // namespace zarnilo

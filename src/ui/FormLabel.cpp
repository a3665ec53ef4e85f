// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormLabel.h"

#include "DesignedLook.h"
#include "Fonts.h"

#include <QEvent>

namespace zarnilo {

FormLabel::FormLabel(const form::LabelEntry &entry, QWidget *parent)
    : QLabel(parent), m_lineHeight(form::lineHeight(entry.font)), m_colour(entry.colour)
{
    setObjectName(QString::fromUtf8(nameOf(entry.item)));
    setFont(arialFont(entry.font));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setIndent(0);

    showColours();
    setAutoFillBackground(!entry.transparent);

    move(entry.place.left, entry.place.top);
    setCaption(QString::fromUtf8(entry.caption));
    setVisible(entry.visible);
}

void FormLabel::showColours()
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, lookColour(m_colour));
    colours.setColor(QPalette::Window, lookColour(form::panelColour));
    setPalette(colours);
}

bool FormLabel::event(QEvent *event)
{
    if (event->type() == lookChangeEvent())
        showColours();
    return QLabel::event(event);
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

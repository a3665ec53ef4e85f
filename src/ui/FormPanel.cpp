// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormPanel.h"

#include "DesignedLook.h"
#include "PlainEnter.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace zarnilo {

namespace {

/// The bevels' two pixels and one more, so that the mark stands clear of the frame.
constexpr int focusMarkInset = 3;

/// The style's focus mark of a panel, lying over the items inside it, which would hide the mark
/// if the panel drew it itself. It takes no click: what lies below gets it.
class FocusMark final : public QWidget {
public:
    explicit FocusMark(QWidget *panel) : QWidget(panel)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(panel->rect().marginsRemoved(QMargins(focusMarkInset, focusMarkInset, focusMarkInset, focusMarkInset)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(parentWidget()); // its focus, and whether the keyboard moved it
        option.rect = rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

/// One pixel of frame: `topLeft` on the top and left edges, `bottomRight` on the others.
void drawBevel(QPainter &painter, QRect r, const QColor &topLeft, const QColor &bottomRight)
{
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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setVisible(entry.visible);
}

void FormPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), lookColour(form::panelColour));
    if (!m_bevelled)
        return;
    const QColor highlight = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    drawBevel(painter, rect(), highlight, shadow);                        // raised
    drawBevel(painter, rect().adjusted(1, 1, -1, -1), shadow, highlight); // lowered
}

// Held down, the key would hold the example and let it go on again and again.
void FormPanel::keyPressEvent(QKeyEvent *event)
{
    const bool space = event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
    if (hasFocus() && (space || isPlainEnter(*event))) {
        if (!event->isAutoRepeat())
            emit activated();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormPanel::focusInEvent(QFocusEvent *event)
{
    if (!m_focusMark)
        m_focusMark = new FocusMark(this);
    m_focusMark->raise();
    m_focusMark->show();
    QWidget::focusInEvent(event);
}

void FormPanel::focusOutEvent(QFocusEvent *event)
{
    if (m_focusMark)
        m_focusMark->hide();
    QWidget::focusOutEvent(event);
}

} // namespace zarnilo

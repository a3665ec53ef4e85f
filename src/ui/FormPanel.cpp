// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormPanel.h"

#include "DesignedLook.h"
#include "FocusMark.h"
#include "PlainEnter.h"

#include <QPainter>
#include <qdrawutil.h>

namespace zarnilo {

namespace {

/// The bevels' two pixels and one more, so that the mark stands clear of the frame.
constexpr int focusMarkInset = 3;

/// The focus mark of a panel, lying over the items inside it, which would hide the mark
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
        QPainter painter(this);
        drawFocusMark(painter, *parentWidget(), rect());
    }
};

} // namespace

FormPanel::FormPanel(const form::PanelEntry &entry, QWidget *parent) : QWidget(parent), m_bevelled(entry.bevelled)
{
    setObjectName(QString::fromUtf8(nameOf(entry.item)));
    setGeometry(entry.place.left, entry.place.top, entry.size.width, entry.size.height);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // rectangle itself, or stale pixels would remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setVisible(entry.visible);
}

void FormPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), lookColour(form::panelColour));
    if (!m_bevelled)
        return;
    // The form's two bevels of one pixel each, in the palette's light and dark: a raised one
    // outside, a lowered one inside it.
    qDrawShadePanel(&painter, rect(), palette(), false);
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), true);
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

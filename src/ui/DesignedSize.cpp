// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignedSize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace zarnilo {

namespace {

constexpr Qt::WindowStates largerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// On Wayland the compositor decides a window's state and the size that goes with it, and a
// maximised window must take that size exactly: the compositor ends a program whose maximised
// window shows another size (weston: "xdg_surface geometry does not match the configured
// maximized state"). Qt draws the title bar there, with a maximise button even on a fixed-size
// window, and its plugin (Qt 6.4 to 6.8) acknowledges the maximised size yet keeps a fixed window
// at its fixed size. So a window that asks to be maximised may grow for a moment: once it has been
// drawn at the compositor's size, it asks for the normal state, and once it is back at its
// designed size it is fixed there again. (Asked before that drawing, weston forgets the request.)
class DesignedSizeWatch final : public QObject {
public:
    explicit DesignedSizeWatch(QWidget *window) : QObject(window), m_window(window), m_designed(window->size()) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            connect(m_window->windowHandle(), &QWindow::windowStateChanged, this,
                    &DesignedSizeWatch::windowStateChanged, Qt::UniqueConnection);
            break;
        case QEvent::WindowStateChange:
            if (m_window->windowState() & largerStates) {
                m_returning = true;
                m_window->update(); // the drawing after which the normal state is asked for
            }
            break;
        case QEvent::Paint:
            if (m_returning && (m_window->windowState() & largerStates))
                QMetaObject::invokeMethod(this, &DesignedSizeWatch::askForNormalState, Qt::QueuedConnection);
            break;
        case QEvent::Resize:
            if (m_returning && !(m_window->windowState() & largerStates) && m_window->size() == m_designed) {
                m_returning = false;
                m_window->setFixedSize(m_designed);
                m_window->update(); // the compositor shows the larger picture until a new one comes
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Told at once when the title bar asks for a larger state, before the compositor answers.
    void windowStateChanged(Qt::WindowState state)
    {
        if (state & largerStates)
            m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void askForNormalState()
    {
        if (m_window->windowState() & largerStates)
            m_window->setWindowState(m_window->windowState() & ~largerStates);
    }

    QWidget *m_window;
    QSize m_designed;
    bool m_returning = false;
};

} // namespace

void keepDesignedSize(QWidget *window)
{
    window->installEventFilter(new DesignedSizeWatch(window));
}

} // namespace zarnilo

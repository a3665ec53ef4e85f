// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopPreferences.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace zarnilo {

// The platform's own signals of a change, beside Qt's theme change events.
#ifdef Q_OS_LINUX
void followPlatformPreferences(QObject *owner, const std::function<void()> &changed); // DesktopPreferences_linux.cpp
#else
// Windows tells of a change of its accessibility settings through Qt's theme change alone.
void followPlatformPreferences(QObject *, const std::function<void()> &) {}
#endif

namespace {

/// Hears the theme change that Qt sends every widget when the desktop's theme changes (GTK's
/// theme name, Windows' high-contrast mode) and tells once for all of them, from the event loop.
class ThemeChangeWatch final : public QObject {
public:
    ThemeChangeWatch(QObject *owner, std::function<void()> changed) : QObject(owner), m_changed(std::move(changed))
    {
        m_once.setSingleShot(true);
        m_once.setInterval(0);
        connect(&m_once, &QTimer::timeout, this, [this] { m_changed(); });
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ThemeChange)
            m_once.start();
        return false;
    }

private:
    std::function<void()> m_changed;
    QTimer m_once;
};

} // namespace

void followDesktopPreferences(QObject *owner, std::function<void()> changed)
{
    followPlatformPreferences(owner, changed);
    new ThemeChangeWatch(owner, std::move(changed));
}

} // namespace zarnilo

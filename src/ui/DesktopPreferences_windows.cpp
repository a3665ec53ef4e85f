// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's desktop preferences as Windows holds them: the high-contrast switch of the Ease of
// Access settings with its scheme's colours, the "show animations in Windows" switch, and the
// "make text bigger" slider of Windows 10 and 11.

#include "DesktopPreferences.h"

#include <QAbstractNativeEventFilter>
#include <QColor>
#include <QCoreApplication>
#include <QTimer>

#include <windows.h>

namespace zarnilo {

namespace {

/// A high-contrast scheme on a dark window ground ("High Contrast Black", "Aquatic", "Night sky")
/// is the inverse look; one on a light ground ("High Contrast White", "Desert") the plain one.
Contrast contrast()
{
    HIGHCONTRASTW highContrast{};
    highContrast.cbSize = sizeof highContrast;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, highContrast.cbSize, &highContrast, 0) ||
        !(highContrast.dwFlags & HCF_HIGHCONTRASTON))
        return Contrast::Designed;
    // While the scheme is on, the system colours are the scheme's.
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const QColor ground(GetRValue(window), GetGValue(window), GetBValue(window));
    return ground.lightnessF() < 0.5 ? Contrast::HighInverse : Contrast::High;
}

/// Off only when Windows says so; a system that cannot tell keeps the animations.
bool animations()
{
    BOOL on = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &on, 0))
        return true;
    return on != FALSE;
}

/// The "make text bigger" slider, in percent from 100 to 225; not set means 100. Read with the
/// registry's own call, which only reads: QSettings would create the key where it is missing.
double textScale()
{
    DWORD percent = 100;
    DWORD size = sizeof percent;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Accessibility", L"TextScaleFactor", RRF_RT_REG_DWORD,
                     nullptr, &percent, &size) != ERROR_SUCCESS)
        return 1.0;
    return qBound(DWORD(100), percent, DWORD(225)) / 100.0;
}

/// Windows tells every top-level window of a changed system parameter (the "show animations"
/// switch, the high-contrast switch) with WM_SETTINGCHANGE, and of new system colours (a
/// high-contrast scheme chosen) with WM_SYSCOLORCHANGE; the watch tells once for all the windows,
/// from the event loop.
class SettingChangeWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    SettingChangeWatch(QObject *owner, std::function<void()> changed) : QObject(owner), m_changed(std::move(changed))
    {
        m_once.setSingleShot(true);
        m_once.setInterval(0);
        connect(&m_once, &QTimer::timeout, this, [this] { m_changed(); });
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~SettingChangeWatch() override
    {
        if (QCoreApplication *application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const UINT id = static_cast<const MSG *>(message)->message;
        if (id == WM_SETTINGCHANGE || id == WM_SYSCOLORCHANGE)
            m_once.start();
        return false;
    }

private:
    std::function<void()> m_changed;
    QTimer m_once;
};

} // namespace

DesktopPreferences readDesktopPreferences()
{
    return {contrast(), textScale(), animations()};
}

void followPlatformPreferences(QObject *owner, const std::function<void()> &changed)
{
    new SettingChangeWatch(owner, changed);
}

} // namespace zarnilo

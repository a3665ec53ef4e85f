// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window follows of Windows' own accessibility settings: each setting is made as the
// Settings app makes it (the system parameter, the system colours, the registry value) and read
// back through readDesktopPreferences(). The machine's settings are restored after each case.

#include "DesktopPreferences.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QSettings>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <windows.h>

namespace zarnilo {
namespace {

const QString accessibilityKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Accessibility");
const QString textScaleFactor = QStringLiteral("TextScaleFactor");

/// The settings a case makes, put back as they were when it ends.
class WindowsSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedContrast.cbSize = sizeof savedContrast;
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETHIGHCONTRAST, savedContrast.cbSize, &savedContrast, 0));
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &savedAnimations, 0));
        savedWindowColour = GetSysColor(COLOR_WINDOW);
        savedTextScale = QSettings(accessibilityKey, QSettings::NativeFormat).value(textScaleFactor);
    }
    void TearDown() override
    {
        SystemParametersInfoW(SPI_SETHIGHCONTRAST, savedContrast.cbSize, &savedContrast, 0);
        SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, reinterpret_cast<void *>(INT_PTR(savedAnimations)), 0);
        setWindowColour(savedWindowColour);
        QSettings accessibility(accessibilityKey, QSettings::NativeFormat);
        if (savedTextScale.isValid())
            accessibility.setValue(textScaleFactor, savedTextScale);
        else
            accessibility.remove(textScaleFactor);
    }

    /// Whether the system took the switch: Wine keeps no high-contrast setting of its own.
    static bool setHighContrast(bool on)
    {
        HIGHCONTRASTW highContrast{};
        highContrast.cbSize = sizeof highContrast;
        highContrast.dwFlags = HCF_AVAILABLE | (on ? HCF_HIGHCONTRASTON : 0);
        return SystemParametersInfoW(SPI_SETHIGHCONTRAST, highContrast.cbSize, &highContrast, 0);
    }
    static void setWindowColour(COLORREF colour)
    {
        const int element = COLOR_WINDOW;
        ASSERT_TRUE(SetSysColors(1, &element, &colour));
    }
    static void setAnimations(bool on)
    {
        ASSERT_TRUE(SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, reinterpret_cast<void *>(INT_PTR(on)), 0));
    }
    static void setTextScale(const QVariant &percent)
    {
        QSettings accessibility(accessibilityKey, QSettings::NativeFormat);
        if (percent.isValid())
            accessibility.setValue(textScaleFactor, percent);
        else
            accessibility.remove(textScaleFactor);
        accessibility.sync();
    }

private:
    HIGHCONTRASTW savedContrast{};
    BOOL savedAnimations = TRUE;
    COLORREF savedWindowColour = 0;
    QVariant savedTextScale;
};

TEST_F(WindowsSettings, withoutHighContrastTheWindowIsAsDesigned)
{
    // A dark window colour alone (a dark theme) is no high-contrast setting.
    for (COLORREF window : {RGB(255, 255, 255), RGB(0, 0, 0)}) {
        setHighContrast(false);
        setWindowColour(window);
        EXPECT_EQ(readDesktopPreferences().contrast, Contrast::Designed) << "window colour " << window;
    }
}

TEST_F(WindowsSettings, highContrastFollowsTheSchemesWindowColour)
{
    if (!setHighContrast(true))
        GTEST_SKIP() << "this system does not take the high-contrast switch (Wine); Windows does";
    struct Case {
        const char *what;
        COLORREF window;
        Contrast expected;
    };
    const Case cases[] = {
        {"High Contrast White", RGB(255, 255, 255), Contrast::High},
        {"Desert: a light cream ground", RGB(255, 250, 239), Contrast::High},
        {"High Contrast Black", RGB(0, 0, 0), Contrast::HighInverse},
        {"Aquatic: a dark ground", RGB(32, 32, 32), Contrast::HighInverse},
    };
    for (const Case &c : cases) {
        setWindowColour(c.window);
        EXPECT_EQ(readDesktopPreferences().contrast, c.expected) << c.what;
    }
}

TEST_F(WindowsSettings, animationsFollowTheShowAnimationsSwitch)
{
    setAnimations(false);
    EXPECT_FALSE(readDesktopPreferences().animations);
    setAnimations(true);
    EXPECT_TRUE(readDesktopPreferences().animations);
}

TEST_F(WindowsSettings, textScaleIsTheTextSizeSliderInPercent)
{
    struct Case {
        const char *what;
        QVariant percent;
        double expected;
    };
    const Case cases[] = {
        {"never set", QVariant(), 1.0},
        {"the slider's start", 100, 1.0},
        {"125 %", 125, 1.25},
        {"the slider's end", 225, 2.25},
        {"beyond the slider's end", 500, 2.25},
        {"below the slider's start", 50, 1.0},
        {"not a number", QStringLiteral("large"), 1.0},
    };
    for (const Case &c : cases) {
        setTextScale(c.percent);
        EXPECT_DOUBLE_EQ(readDesktopPreferences().textScale, c.expected) << c.what;
    }
}

TEST_F(WindowsSettings, theThreeSettingsAreReadApart)
{
    setHighContrast(false);
    setWindowColour(RGB(0, 0, 0));
    setAnimations(false);
    setTextScale(150);
    const DesktopPreferences preferences = readDesktopPreferences();
    EXPECT_EQ(preferences.contrast, Contrast::Designed);
    EXPECT_FALSE(preferences.animations);
    EXPECT_DOUBLE_EQ(preferences.textScale, 1.5);
}

// The window hears of a change while it runs, as Windows tells its windows: the switch set as the
// Settings app sets it, with the change sent to every window.
TEST_F(WindowsSettings, aChangedSwitchIsToldWhileTheWindowRuns)
{
    setAnimations(true);
    int argc = 1;
    char name[] = "windows_desktop_preferences_tests";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QWidget window;
    window.show();
    int told = 0;
    followDesktopPreferences(&window, [&told] { ++told; });
    QCoreApplication::processEvents();

    setAnimations(false);
    // What SystemParametersInfo sends every top-level window for SPIF_SENDCHANGE on Windows (Wine
    // sends nothing).
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETCLIENTAREAANIMATION, 0, SMTO_ABORTIFHUNG, 2000, &answer);
    const QDeadlineTimer deadline(5000);
    while (told == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(told, 1) << "the change of the \"show animations\" switch was told " << told << " times";
    EXPECT_FALSE(readDesktopPreferences().animations);
}

} // namespace
} // namespace zarnilo

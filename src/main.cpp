// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignedLook.h"
#include "DesktopPreferences.h"
#include "DesktopScale.h"
#include "Fonts.h"
#include "QtTranslation.h"
#include "formatka4_Unit.h"
#include "Pictures.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>

namespace {

// The window's own icon; desktops find the larger sizes in the icon theme by the desktop file name.
QIcon programIcon()
{
    QIcon icon;
    for (int size : {32, 64})
        icon.addPixmap(QPixmap::fromImage(zarnilo::pictures::mainIcon(size)));
    return icon;
}

// What the desktop may change while the program runs: its contrast and its animations. Its text
// size holds from the start, since Qt's scale factor cannot change once windows exist. A new look
// repaints every window, so it is given only when the contrast changed.
void followTheDesktop(zarnilo::TFormatka4 &window, const zarnilo::DesktopPreferences &preferences)
{
    if (zarnilo::lookContrast() != preferences.contrast)
        zarnilo::useDesignedLook(preferences.contrast);
    window.logic().setAnimations(preferences.animations);
}

} // namespace

int main(int argc, char *argv[])
{
    zarnilo::prepareFontRendering();
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ZARNILO_APP_ID));
    QApplication::setWindowIcon(programIcon());
    zarnilo::registerFonts();
    const zarnilo::DesktopPreferences desktop = zarnilo::readDesktopPreferences();
    zarnilo::drawAtDesktopTextSize(desktop.textScale); // before any window: larger text, within the screen
    zarnilo::useDesignedLook(desktop.contrast);        // the design's light face, whatever the desktop's colour scheme, or high contrast
    zarnilo::installQtTranslation(QLocale::system());  // the edits' context menu in the pupil's language

    // The main window: closing it ends the program. The first frame shows only the lesson buttons,
    // so what lies in the panels is made just after it, and the About window when the pupil first
    // reaches for it.
    zarnilo::TFormatka4 Formatka4(nullptr, nullptr, zarnilo::PanelContents::AfterTheFirstFrame);

    followTheDesktop(Formatka4, desktop);
    zarnilo::followDesktopPreferences(&Formatka4, [&Formatka4] { followTheDesktop(Formatka4, zarnilo::readDesktopPreferences()); });

    Formatka4.centreOnScreen();
    Formatka4.show();
    return application.exec();
}

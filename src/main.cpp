// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignedLook.h"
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

} // namespace

int main(int argc, char *argv[])
{
    zarnilo::prepareFontRendering();
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ZARNILO_APP_ID));
    QApplication::setWindowIcon(programIcon());
    zarnilo::registerFonts();
    zarnilo::useDesignedLook();                       // the design's light face, whatever the desktop's colour scheme
    zarnilo::installQtTranslation(QLocale::system()); // the edits' context menu in the pupil's language

    // The main window: closing it ends the program. The first frame shows only the lesson buttons,
    // so what lies in the panels is made just after it, and the About window when the pupil first
    // reaches for it.
    zarnilo::TFormatka4 Formatka4(nullptr, nullptr, zarnilo::PanelContents::AfterTheFirstFrame);

    Formatka4.centreOnScreen();
    Formatka4.show();
    return application.exec();
}

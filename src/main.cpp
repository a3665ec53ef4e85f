// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"
#include "QtTranslation.h"
#include "formatka4_Unit.h"
#include "o_programie_Unit.h"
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
    zarnilo::installQtTranslation(QLocale::system()); // the edits' context menu in the pupil's language

    zarnilo::TFormatka4 Formatka4;       // the main window: closing it ends the program
    zarnilo::TFO_programie FO_programie; // the About window, hidden until asked for
    Formatka4.setAboutWindow(&FO_programie);

    Formatka4.centreOnScreen();
    Formatka4.show();
    return application.exec();
}

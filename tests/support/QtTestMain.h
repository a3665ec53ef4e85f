// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The entry point of a test of the real windows: the program's own font set-up around the
// application object, so that the labels measure in the tests exactly as they do on the pupil's
// screen.

#include "DesignedLook.h"
#include "Fonts.h"

#include "QtTestUnderWine.h"

#include <QApplication>
#include <QTest>

#define ZARNILO_QT_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char *argv[])                                                              \
    {                                                                                             \
        zarnilo::test::takeQtVariablesPassedThroughWine();                                        \
        zarnilo::prepareFontRendering(); /* before the application object, as the program does */ \
        QApplication application(argc, argv);                                                     \
        zarnilo::registerFonts();                                                                 \
        zarnilo::useDesignedLook();                                                               \
        TestClass test;                                                                           \
        return zarnilo::test::runTests(test, argc, argv);                                         \
    }

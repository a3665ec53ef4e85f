// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop may do to the two fixed windows: a maximise or full-screen request from the
// title bar leaves each at its designed size, and the About window opens as the main window's
// child, which the desktop keeps it above.

#include "QtTestMain.h"
#include "WindowDriving.h"

#include "formatka4_Unit.h"
#include "o_programie_Unit.h"

#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace zarnilo;

class WindowStateTest final : public QObject {
    Q_OBJECT

private slots:
    void aLargerStateIsHandedBack_data();
    void aLargerStateIsHandedBack();
    void theAboutWindowOpensAsTheMainWindowsChild();
};

void WindowStateTest::aLargerStateIsHandedBack_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("main window, maximised") << false << Qt::WindowMaximized;
    QTest::newRow("main window, full screen") << false << Qt::WindowFullScreen;
    QTest::newRow("About window, maximised") << true << Qt::WindowMaximized;
    QTest::newRow("About window, full screen") << true << Qt::WindowFullScreen;
}

// The request reaches the window as Qt's own title bar sends it: to the window's QWindow, past
// the widget, and the platform answers with the state and the screen's size.
void WindowStateTest::aLargerStateIsHandedBack()
{
    QFETCH(bool, about);
    QFETCH(Qt::WindowState, state);
    TFormatka4 main;
    TFO_programie aboutWindow;
    QWidget &window = about ? static_cast<QWidget &>(aboutWindow) : main;
    const QSize designed = window.size();
    QVERIFY(testing::showActive(window));

    bool grew = false;
    connect(window.windowHandle(), &QWindow::widthChanged, this, [&](int width) { grew |= width > designed.width(); });
    window.windowHandle()->setWindowStates(state);

    QTRY_VERIFY(grew); // the platform made it larger, as a compositor does
    QTRY_COMPARE(window.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(window.size(), designed);
    QCOMPARE(window.minimumSize(), designed);
    QCOMPARE(window.maximumSize(), designed);
    QCOMPARE(window.windowHandle()->windowStates(), Qt::WindowNoState);
}

void WindowStateTest::theAboutWindowOpensAsTheMainWindowsChild()
{
    TFormatka4 main;
    TFO_programie about;
    main.setAboutWindow(&about);
    QVERIFY(testing::showActive(main));

    const QWindow *parent = nullptr;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!about.isVisible())
            return;
        parent = about.windowHandle()->transientParent();
        about.Button1Click();
    });
    watch.start();
    QTimer::singleShot(5000, &about, &TFO_programie::Button1Click); // never left waiting
    main.BitBtn11Click();

    QCOMPARE(parent, main.windowHandle());
}

ZARNILO_QT_TEST_MAIN(WindowStateTest)
#include "WindowStateTest.moc"

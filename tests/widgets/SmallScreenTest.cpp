// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows on a screen too small for them where they were designed to stand: a 640 x 480
// screen (small-screen.json), and a 1024 x 768 one scaled by 2 (scaled-screen.json with
// QT_SCALE_FACTOR=2). The offscreen platform gives the windows a frame here, so that a window's
// corner includes its title bar as it would on a desktop.

#include "QtTestMain.h"
#include "WindowDriving.h"

#include "ScreenPlace.h"
#include "formatka4_Unit.h"
#include "o_programie_Unit.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace zarnilo;

class SmallScreenTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void placeWithin_data();
    void placeWithin();
    void mainWindowKeepsItsTitleBarOnTheScreen();
    void aboutWindowLiesWholeOnTheScreen();

private:
    QRect m_available;
};

void SmallScreenTest::initTestCase()
{
    m_available = QGuiApplication::primaryScreen()->availableGeometry();
    // neither window fits where it was designed to stand
    QVERIFY2(m_available.width() < 731 || m_available.height() < 489, qPrintable(QDebug::toString(m_available)));
    QVERIFY(!m_available.contains(QRect(443, 183, 281, 179)));
}

void SmallScreenTest::placeWithin_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("fits: stays") << QRect(443, 183, 281, 179) << screen << QPoint(443, 183);
    QTest::newRow("fits at a corner: stays") << QRect(743, 589, 281, 179) << screen << QPoint(743, 589);
    QTest::newRow("right edge off: moved left") << QRect(800, 100, 281, 179) << screen << QPoint(743, 100);
    QTest::newRow("bottom edge off: moved up") << QRect(100, 700, 281, 179) << screen << QPoint(100, 589);
    QTest::newRow("off to the top left: moved in") << QRect(-46, -5, 281, 179) << screen << QPoint(0, 0);
    QTest::newRow("wider and higher: top-left corner") << QRect(-220, -106, 1462, 978) << screen << QPoint(0, 0);
    QTest::newRow("higher only: top, centred left") << QRect(146, -106, 731, 978) << screen << QPoint(146, 0);
    const QRect panelAbove(0, 30, 640, 450); // a desktop panel takes the top 30 pixels
    QTest::newRow("under a panel") << QRect(-46, -5, 731, 489) << panelAbove << QPoint(0, 30);
    QTest::newRow("beside a panel") << QRect(443, 183, 281, 179) << panelAbove << QPoint(359, 183);
    QTest::newRow("above a panel's edge") << QRect(443, 10, 281, 179) << panelAbove << QPoint(359, 30);
}

void SmallScreenTest::placeWithin()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(zarnilo::placeWithin(frame, available), placed);
}

// Centred, the window would begin left of and above the screen; it starts at the screen's
// top-left corner instead, title bar and all.
void SmallScreenTest::mainWindowKeepsItsTitleBarOnTheScreen()
{
    TFormatka4 window;
    window.centreOnScreen();
    QVERIFY(testing::showActive(window));
    const QRect frame = window.frameGeometry();
    QVERIFY2(frame.top() < window.geometry().top(), "the platform gives the window no title bar");
    QCOMPARE(frame.topLeft(), m_available.topLeft());
    QCOMPARE(window.size(), QSize(731, 489));
}

// Small enough for the screen, the About window is moved in from its designed place until it lies
// on the screen whole, its OK button with it.
void SmallScreenTest::aboutWindowLiesWholeOnTheScreen()
{
    TFO_programie about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QRect frame = about.frameGeometry();
    QVERIFY2(m_available.contains(frame), qPrintable(QDebug::toString(frame)));
    QVERIFY(m_available.contains(QRect(about.Button1->mapToGlobal(QPoint(0, 0)), about.Button1->size())));
    // moved no further than needed: to the screen's right edge, at its designed height
    QCOMPARE(frame.right(), m_available.right());
    QCOMPARE(frame.top(), 183);
}

ZARNILO_QT_TEST_MAIN(SmallScreenTest)

#include "SmallScreenTest.moc"

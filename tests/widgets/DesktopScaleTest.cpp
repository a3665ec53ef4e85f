// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The factor the window is drawn at: the desktop's text size times what the screen is scaled by,
// and where that would take the framed window past the screen's free area, the largest factor
// that fits, never smaller than the design.

#include "DesktopScale.h"

#include <QTest>

using namespace zarnilo;

class DesktopScaleTest final : public QObject {
    Q_OBJECT

private slots:
    void fittedFactor_data();
    void fittedFactor();
    void theFramedWindowFitsAtTheFactorChosen_data() { fittedFactor_data(); }
    void theFramedWindowFitsAtTheFactorChosen();
};

void DesktopScaleTest::fittedFactor_data()
{
    QTest::addColumn<double>("wanted");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("factor");
    QTest::newRow("unscaled on 1024 x 768") << 1.0 << QSize(1024, 768) << 1.0;
    QTest::newRow("GNOME's 1.25 on 1280 x 1024") << 1.25 << QSize(1280, 1024) << 1.25;
    QTest::newRow("KDE's 12 pt on 1280 x 1024") << 1.2 << QSize(1280, 1024) << 1.2;
    QTest::newRow("Xft.dpi 144 on 1024 x 768") << 1.5 << QSize(1024, 768) << 1.375;
    QTest::newRow("QT_SCALE_FACTOR 2 on 1280 x 1024") << 2.0 << QSize(1280, 1024) << 1.625;
    QTest::newRow("2 on 1920 x 1080 less a panel") << 2.0 << QSize(1920, 1048) << 1.875;
    QTest::newRow("200 % on 3840 x 2160") << 2.0 << QSize(3840, 2160) << 2.0;
    QTest::newRow("text 1.25 on a 200 % 2560 x 1440") << 2.5 << QSize(2560, 1400) << 2.5;
    QTest::newRow("too small even unscaled: the design") << 1.5 << QSize(640, 480) << 1.0;
    QTest::newRow("exactly the framed window") << 1.0 << framedWindow << 1.0;
}

void DesktopScaleTest::fittedFactor()
{
    QFETCH(double, wanted);
    QFETCH(QSize, available);
    QFETCH(double, factor);
    QCOMPARE(zarnilo::fittedFactor(wanted, available), factor);
}

void DesktopScaleTest::theFramedWindowFitsAtTheFactorChosen()
{
    QFETCH(double, wanted);
    QFETCH(QSize, available);
    const double factor = zarnilo::fittedFactor(wanted, available);
    if (factor > 1.0) {
        QVERIFY(framedWindow.width() * factor <= available.width());
        QVERIFY(framedWindow.height() * factor <= available.height());
    }
    QVERIFY(factor <= wanted || factor == 1.0);
}

QTEST_GUILESS_MAIN(DesktopScaleTest)
#include "DesktopScaleTest.moc"

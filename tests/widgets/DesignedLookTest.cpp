// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows in their designed colours whatever the desktop's colour scheme: a dark palette and
// another style put on the program, at start or while it runs, as desktop themes do, change no
// pixel of them.

#include "ImageDifferences.h"
#include "QtTestMain.h"
#include "WindowDriving.h"

#include "DesignedLook.h"
#include "formatka4_Unit.h"
#include "o_programie_Unit.h"

#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

using namespace zarnilo;
using namespace zarnilo::testing;

namespace {

/// A dark desktop's palette, as qt6ct's "darker" scheme or Breeze Dark give one: light text on a
/// dark face.
QPalette darkDesktopPalette()
{
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    return dark;
}

/// How a desktop theme changes the program's look while it runs: KDE's sets its palette and its
/// style on the application, qt6ct sends every widget a theme change, Qt's own platform themes a
/// theme change to every window.
void desktopChangesItsLook(QWidget &window)
{
    QApplication::setPalette(darkDesktopPalette());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    for (QWidget *widget : QApplication::allWidgets()) {
        QEvent change(QEvent::ThemeChange);
        QApplication::sendEvent(widget, &change);
    }
    QTest::qWait(50); // the event loop: what the program does about it
    window.repaint();
}

/// The style that draws under the program's own: Fusion's, in the designed look.
QString fusionUnder(QStyle *style)
{
    const auto *proxy = qobject_cast<QProxyStyle *>(style);
    return proxy ? proxy->baseStyle()->name() : style->name();
}

} // namespace

class DesignedLookTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isQtsOwnLookWithoutADesktopTheme();
    void everyWidgetDrawsWithTheOnePalette();
    void windowsKeepItWhenTheDesktopChangesItsScheme_data();
    void windowsKeepItWhenTheDesktopChangesItsScheme();
    void windowsMadeUnderADarkPaletteHaveIt();
    void theProgramGetsItBackForQtsOwnPopups();

private:
    /// The main window at lesson 5, its panels' frames and the lesson buttons on show, or the
    /// About window.
    QWidget *shownWindow(const QString &which);

    std::unique_ptr<TFormatka4> m_main;
    std::unique_ptr<TFO_programie> m_about;
};

void DesignedLookTest::init()
{
    useDesignedLook();
}

void DesignedLookTest::cleanup()
{
    m_about.reset();
    m_main.reset();
}

QWidget *DesignedLookTest::shownWindow(const QString &which)
{
    if (which == QLatin1String("About")) {
        m_about = std::make_unique<TFO_programie>();
        return showActive(*m_about) ? m_about.get() : nullptr;
    }
    m_main = std::make_unique<TFormatka4>();
    if (!showActive(*m_main))
        return nullptr;
    clickWhereItLies(*m_main, Item::BitBtn7); // lesson 5: its worked example in a bevelled panel
    return m_main.get();
}

// The colours the window was designed with are those Qt gives a program on a desktop without a
// theme: Fusion's own, every role in every colour group.
void DesignedLookTest::isQtsOwnLookWithoutADesktopTheme()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette qtsOwn = fusion->standardPalette();
    const QPalette designed = designedPalette();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            if (colourRole == QPalette::NoRole) // nothing draws with it; Qt 6.8 keeps no colour for it
                continue;
            QVERIFY2(designed.isBrushSet(group, colourRole), roles.valueToKey(role));
            QCOMPARE(designed.color(group, colourRole).name(QColor::HexArgb),
                     qtsOwn.color(group, colourRole).name(QColor::HexArgb));
        }
    QCOMPARE(fusionUnder(QApplication::style()), QStringLiteral("fusion"));
    QCOMPARE(QApplication::palette(), designed);
}

// The palette is the program's own, as a desktop theme's would be, not one set on it: a palette
// set on the program reaches each widget as a copy of its own, and Fusion keeps the cached
// pictures of every button apart by their palettes, twice the memory for the same pixels.
void DesignedLookTest::everyWidgetDrawsWithTheOnePalette()
{
    QWidget *shown = shownWindow(QStringLiteral("main"));
    QVERIFY(shown);
    QCOMPARE(QApplication::palette().resolveMask(), QPalette::ResolveMask(0)); // no role set on it: the style's
    QSet<qint64> palettes;
    for (QPushButton *button : shown->findChildren<QPushButton *>())
        palettes.insert(button->palette().cacheKey());
    QCOMPARE(palettes.size(), 1);
}

void DesignedLookTest::windowsKeepItWhenTheDesktopChangesItsScheme_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("main");
    QTest::newRow("About window") << QStringLiteral("About");
}

void DesignedLookTest::windowsKeepItWhenTheDesktopChangesItsScheme()
{
    QFETCH(QString, window);
    QWidget *shown = shownWindow(window);
    QVERIFY(shown);
    const QImage designed = shown->grab().toImage();

    desktopChangesItsLook(*shown);
    const QString changed = differences(shown->grab().toImage(), designed);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

// A desktop theme's palette is on the application before the program's windows are made.
void DesignedLookTest::windowsMadeUnderADarkPaletteHaveIt()
{
    const QImage designed = withoutTheTask(shownWindow(QStringLiteral("main"))->grab().toImage());
    m_main.reset();
    QApplication::setPalette(darkDesktopPalette());
    const QString made = differences(withoutTheTask(shownWindow(QStringLiteral("main"))->grab().toImage()), designed);
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

// An edit's context menu is Qt's own window, which takes the application's palette and style.
void DesignedLookTest::theProgramGetsItBackForQtsOwnPopups()
{
    QWidget *shown = shownWindow(QStringLiteral("main"));
    QVERIFY(shown);
    desktopChangesItsLook(*shown);
    QTRY_COMPARE(QApplication::palette(), designedPalette());
    QTRY_COMPARE(fusionUnder(QApplication::style()), QStringLiteral("fusion"));
}

ZARNILO_QT_TEST_MAIN(DesignedLookTest)
#include "DesignedLookTest.moc"

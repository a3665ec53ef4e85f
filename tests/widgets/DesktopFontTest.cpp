// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed fonts whatever font the desktop gives programs: KDE's and qt6ct's font settings,
// which name a style ("Regular", "Bold"), an underlined font or one with wide word spacing, put on
// the program before its windows are made or while they are shown, change no pixel of them.

#include "ImageDifferences.h"
#include "QtTestMain.h"
#include "WindowDriving.h"

#include "Fonts.h"
#include "LessonTable.h"
#include "formatka4_Unit.h"
#include "o_programie_Unit.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace zarnilo;
using namespace zarnilo::testing;

class DesktopFontTest final : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void everyAttributeIsTheProgramsOwn_data();
    void everyAttributeIsTheProgramsOwn();
    void desktopFonts_data();
    void desktopFontChangedWhileShown();
    void desktopFontChangedWhileShown_data() { desktopFonts_data(); }
    void desktopFontBeforeTheWindows();
    void desktopFontBeforeTheWindows_data() { desktopFonts_data(); }

private:
    /// The main window at lesson `lesson`, its worked example held whole and still, and the About
    /// window, shown.
    bool showWindows(int lesson);
    QImage mainShot() const { return withoutTheTask(m_main->grab().toImage()); }

    std::unique_ptr<TFormatka4> m_main;
    std::unique_ptr<TFO_programie> m_about;
    const QFont m_plainDesktopFont = QApplication::font();
};

void DesktopFontTest::cleanup()
{
    m_about.reset();
    m_main.reset();
    QApplication::setFont(m_plainDesktopFont);
}

bool DesktopFontTest::showWindows(int lesson)
{
    m_main = std::make_unique<TFormatka4>();
    m_about = std::make_unique<TFO_programie>();
    if (!showActive(*m_main))
        return false;
    clickWhereItLies(*m_main, zarnilo::lesson(lesson).button);
    m_main->logic().onExampleKey(zarnilo::lesson(lesson).explanationPanel);
    m_about->show();
    return QTest::qWaitForWindowExposed(m_about.get());
}

void DesktopFontTest::everyAttributeIsTheProgramsOwn_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("regular") << int(form::FontStyle::Regular);
    QTest::newRow("bold") << int(form::FontStyle::Bold);
    QTest::newRow("italic") << int(form::FontStyle::Italic);
    QTest::newRow("bold italic") << int(form::FontStyle::BoldItalic);
}

// An attribute the program leaves unset is the one the desktop's font fills in.
void DesktopFontTest::everyAttributeIsTheProgramsOwn()
{
    QFETCH(int, style);
    const QFont font = arialFont({16, form::FontStyle(style)});
    // Qt 6 holds the family in the list of families; the single family's own bit is never set.
    constexpr uint everyAttribute = QFont::AllPropertiesResolved & ~QFont::FamilyResolved;
    QCOMPARE(QString::number(font.resolveMask(), 16), QString::number(everyAttribute, 16));
    QVERIFY(font.styleName().isEmpty());
    QVERIFY(!font.underline());
    QCOMPARE(font.wordSpacing(), 0.0);
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // A desktop font's OpenType features and variable axes stay out of it too.
    QFont desktop(QStringLiteral("Noto Sans"));
    desktop.setFeature(QFont::Tag("liga"), 0);
    desktop.setVariableAxis(QFont::Tag("wght"), 700);
    const QFont shown = font.resolve(desktop);
    QVERIFY(shown.featureTags().isEmpty());
    QVERIFY(shown.variableAxisTags().isEmpty());
#endif
}

// Font descriptions as the desktops' settings write them (Qt's QFont::toString): family, size in
// points and pixels, style hint, weight, style, underline, strike-out, fixed pitch, a field Qt
// ignores, capitalization, letter spacing type and amount, word spacing, stretch, style strategy,
// and the style name their font dialogs add.
void DesktopFontTest::desktopFonts_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("lesson");
    QTest::newRow("KDE's Noto Sans, Regular") << QStringLiteral("Noto Sans,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1,Regular") << 5;
    QTest::newRow("qt6ct's Liberation Sans, Regular") << QStringLiteral("Liberation Sans,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1,Regular") << 6;
    QTest::newRow("KDE's bold font") << QStringLiteral("Noto Sans,10,-1,5,700,0,0,0,0,0,0,0,0,0,0,1,Bold") << 1;
    QTest::newRow("an underlined italic font") << QStringLiteral("DejaVu Sans,11,-1,5,400,1,1,0,0,0,0,0,0,0,0,1") << 3;
    QTest::newRow("word spacing 8") << QStringLiteral("Liberation Sans,10,-1,5,400,0,0,0,0,0,0,0,0,8,0,1") << 5;
    QTest::newRow("small capitals, wide") << QStringLiteral("Liberation Sans,10,-1,5,400,0,0,0,0,0,3,0,200,4,0,1") << 4;
    QTest::newRow("stretched") << QStringLiteral("Liberation Sans,10,-1,5,400,0,0,0,0,0,0,0,0,0,150,1") << 5;
}

void DesktopFontTest::desktopFontChangedWhileShown()
{
    QFETCH(QString, description);
    QFETCH(int, lesson);
    QFont desktop;
    QVERIFY(desktop.fromString(description));
    QVERIFY(showWindows(lesson));
    const QImage main = mainShot();
    const QImage about = m_about->grab().toImage();

    QApplication::setFont(desktop);
    QTest::qWait(20);
    QString changed = differences(mainShot(), main);
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("main window: ") + changed));
    changed = differences(m_about->grab().toImage(), about);
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("About window: ") + changed));
}

void DesktopFontTest::desktopFontBeforeTheWindows()
{
    QFETCH(QString, description);
    QFETCH(int, lesson);
    QFont desktop;
    QVERIFY(desktop.fromString(description));
    QVERIFY(showWindows(lesson));
    const QImage main = mainShot();
    const QImage about = m_about->grab().toImage();
    m_about.reset();
    m_main.reset();

    QApplication::setFont(desktop);
    QVERIFY(showWindows(lesson));
    QString made = differences(mainShot(), main);
    QVERIFY2(made.isEmpty(), qPrintable(QStringLiteral("main window: ") + made));
    made = differences(m_about->grab().toImage(), about);
    QVERIFY2(made.isEmpty(), qPrintable(QStringLiteral("About window: ") + made));
}

ZARNILO_QT_TEST_MAIN(DesktopFontTest)
#include "DesktopFontTest.moc"

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Text on a scaled screen. The test machine has two screens (two-pixel-ratios.json): "plain" at
// a device pixel ratio of 1 and "hidpi" at 2. On the plain one the window keeps the fully hinted
// fonts that give every label its designed width; on the scaled one its captions must be spaced
// exactly as a plain QLabel with the platform's own font settings spaces them, and the window
// must follow a move from one screen to the other and back. Its hatches are those of scale 1,
// magnified.

#include "QtTestMain.h"
#include "WindowDriving.h"

#include "FormDescription.h"
#include "formatka4_Unit.h"
#include "o_programie_Unit.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace zarnilo;

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

/// The runs of blank columns between inked ones in a picture of one line of dark text, from left
/// to right, in device pixels; `margin` device pixels on every side are left out (a button's
/// bevel). A column holds ink when its pixels, each measured against the lightest of its row (the
/// ground, which may shade from top to bottom), add up to half a pixel of full ink or more: a sum
/// that a letter keeps wherever between two pixel rows it happens to stand. A hole inside a word
/// shows as a gap that a well spaced word has not.
QList<int> gapsBetweenLetters(const QImage &picture, int margin)
{
    const QRect area = picture.rect().adjusted(margin, margin, -margin, -margin);
    QList<int> ground;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int lightest = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            lightest = qMax(lightest, qGray(picture.pixel(x, y)));
        ground << lightest;
    }
    QList<int> gaps;
    int run = 0;
    bool inkSeen = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        double ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const int lightest = ground[y - area.top()];
            if (lightest > 0)
                ink += qMax(0, lightest - qGray(picture.pixel(x, y))) / double(lightest);
        }
        if (ink < 0.5) {
            ++run;
            continue;
        }
        if (inkSeen && run > 0)
            gaps << run;
        inkSeen = true;
        run = 0;
    }
    return gaps;
}

QString listed(const QList<int> &numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(u' ');
}

/// The widths of every label of the window, by name.
QMap<QString, int> labelWidths(const QWidget &window)
{
    QMap<QString, int> widths;
    for (const QLabel *label : window.findChildren<QLabel *>())
        widths.insert(label->objectName(), label->width());
    return widths;
}

/// The labels whose width is not the advance of their caption in their font as it is now.
QStringList labelsNotAsWideAsTheirText(const QWidget &window)
{
    QStringList wrong;
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->width() != label->fontMetrics().horizontalAdvance(label->text()))
            wrong << label->objectName();
    return wrong;
}

} // namespace

class ScaledScreenTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captionsAreSpacedLikeAnyOtherProgram_data();
    void captionsAreSpacedLikeAnyOtherProgram();
    void aboutWindowIsSpacedLikeAnyOtherProgram_data();
    void aboutWindowIsSpacedLikeAnyOtherProgram();
    void followsTheWindowToAnotherScreenAndBack();
    void hatchesAreTheirPlainLookMagnified_data();
    void hatchesAreTheirPlainLookMagnified();

private:
    void compareWithPlainLabel(QWidget *item, const QString &caption, int margin);
    void moveTo(QWidget &window, QScreen *screen);

    QScreen *m_plain = nullptr;
    QScreen *m_hidpi = nullptr;
    std::unique_ptr<TFormatka4> m_main;
};

void ScaledScreenTest::initTestCase()
{
    m_plain = screenNamed(QStringLiteral("plain"));
    m_hidpi = screenNamed(QStringLiteral("hidpi"));
    QVERIFY2(m_plain && m_hidpi, "run with QT_QPA_PLATFORM=offscreen:configfile=two-pixel-ratios.json");
    QCOMPARE(m_plain->devicePixelRatio(), 1.0);
    QCOMPARE(m_hidpi->devicePixelRatio(), 2.0);
}

void ScaledScreenTest::init()
{
    m_main = std::make_unique<TFormatka4>();
    m_main->setScreen(m_hidpi);
    m_main->move(m_hidpi->geometry().topLeft());
    QVERIFY(testing::showActive(*m_main));
    QCOMPARE(m_main->devicePixelRatio(), 2.0);
}

void ScaledScreenTest::cleanup()
{
    m_main.reset();
}

void ScaledScreenTest::moveTo(QWidget &window, QScreen *screen)
{
    window.setScreen(screen);
    window.move(screen->geometry().topLeft());
    QTRY_COMPARE(window.devicePixelRatio(), screen->devicePixelRatio());
}

/// Grabs `item` and a plain QLabel showing `caption` in the same face, size and style but with
/// the platform's own font settings, on the same screen, and compares the gaps between letters.
/// The item may show more than the caption to its left (a button's picture): only as many gaps
/// as the caption has, counted from the right, are compared.
void ScaledScreenTest::compareWithPlainLabel(QWidget *item, const QString &caption, int margin)
{
    QFont plainFont(QFontInfo(item->font()).family());
    plainFont.setPixelSize(item->font().pixelSize());
    plainFont.setBold(item->font().bold());
    plainFont.setItalic(item->font().italic());
    QWidget plainWindow;
    plainWindow.setScreen(item->screen());
    plainWindow.move(item->screen()->geometry().topLeft());
    QLabel plain(caption, &plainWindow);
    plain.setFont(plainFont);
    plain.adjustSize();
    plainWindow.resize(plain.size());
    plainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plainWindow));
    QCOMPARE(plain.devicePixelRatio(), item->devicePixelRatio());

    const QList<int> wanted = gapsBetweenLetters(plain.grab().toImage(), 0);
    const QList<int> seen = gapsBetweenLetters(item->grab().toImage(), margin);
    QVERIFY(!wanted.isEmpty());
    QVERIFY2(seen.size() >= wanted.size(), qPrintable(listed(seen) + QStringLiteral(" | ") + listed(wanted)));
    QCOMPARE(listed(seen.mid(seen.size() - wanted.size())), listed(wanted));
}

void ScaledScreenTest::captionsAreSpacedLikeAnyOtherProgram_data()
{
    QTest::addColumn<QString>("name");
    for (const form::ButtonEntry &button : form::buttons())
        if (!button.caption.empty())
            QTest::newRow(std::string(nameOf(button.item)).c_str()) << QString::fromUtf8(nameOf(button.item));
    // labels shown in lesson 3: the heading, the exercise's prompt and its answer label, filled
    for (const char *label : {"Label6", "Label1", "Label4"})
        QTest::newRow(label) << QString::fromLatin1(label);
}

// The italic lesson captions at 2 x fell apart inside words ("wyk ładnik a"); they, and the
// labels, must now be spaced as any other program on that screen spaces them.
void ScaledScreenTest::captionsAreSpacedLikeAnyOtherProgram()
{
    QFETCH(QString, name);
    m_main->findChild<QPushButton *>(QStringLiteral("BitBtn5"))->click(); // lesson 3: labels of four kinds
    m_main->findChild<QPushButton *>(QStringLiteral("BitBtn4"))->click(); // an empty answer: "Odp:" and the answer
    QWidget *item = m_main->findChild<QWidget *>(name);
    QVERIFY(item);
    if (auto *button = qobject_cast<QPushButton *>(item))
        compareWithPlainLabel(item, button->text(), 4 * 2); // inside the bevel, at 2 x
    else
        compareWithPlainLabel(item, qobject_cast<QLabel *>(item)->text(), 0);
}

void ScaledScreenTest::aboutWindowIsSpacedLikeAnyOtherProgram_data()
{
    QTest::addColumn<QString>("name");
    for (const char *label : {"Label13", "Label2", "Label1", "Label15", "Label16"})
        QTest::newRow(label) << QString::fromLatin1(label);
}

void ScaledScreenTest::aboutWindowIsSpacedLikeAnyOtherProgram()
{
    QFETCH(QString, name);
    TFO_programie about;
    about.show(); // at its designed place, on the plain screen
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.devicePixelRatio(), 1.0);
    moveTo(about, m_hidpi);
    auto *label = about.findChild<QLabel *>(name);
    QVERIFY(label);
    compareWithPlainLabel(label, label->text(), 0);
    // the label is as wide as its text on this screen
    QCOMPARE(label->width(), label->sizeHint().width());
}

// Moved to the plain screen, the window gets back the fonts that give every label its designed
// width, and moved to the scaled one again, the evenly spaced ones; a label keeps its place.
void ScaledScreenTest::followsTheWindowToAnotherScreenAndBack()
{
    auto *button = m_main->findChild<QPushButton *>(QStringLiteral("BitBtn2"));
    QCOMPARE(button->font().hintingPreference(), QFont::PreferDefaultHinting);
    const QMap<QString, int> scaledWidths = labelWidths(*m_main);
    QCOMPARE(labelsNotAsWideAsTheirText(*m_main), QStringList{});

    moveTo(*m_main, m_plain);
    QCOMPARE(button->font().hintingPreference(), QFont::PreferFullHinting);
    QCOMPARE(labelsNotAsWideAsTheirText(*m_main), QStringList{});
    for (const form::LabelEntry &entry : form::labels()) {
        auto *label = m_main->findChild<QLabel *>(QString::fromUtf8(nameOf(entry.item)));
        QVERIFY(label);
        QCOMPARE(label->pos(), QPoint(entry.place.left, entry.place.top));
        // the designed widths that the program's own tests hold at 1 x, a pixel either way
        QVERIFY2(qAbs(label->width() - entry.designedSize.width) <= 1,
                 qPrintable(label->objectName() + u' ' + QString::number(label->width())));
    }

    moveTo(*m_main, m_hidpi);
    QCOMPARE(button->font().hintingPreference(), QFont::PreferDefaultHinting);
    QCOMPARE(labelWidths(*m_main), scaledWidths);
    compareWithPlainLabel(button, button->text(), 4 * 2);
}

void ScaledScreenTest::hatchesAreTheirPlainLookMagnified_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("colour");
    for (const form::ShapeEntry &entry : form::shapes())
        if (entry.brush != form::Brush::Solid)
            QTest::newRow(std::string(nameOf(entry.item)).c_str())
                << QString::fromUtf8(nameOf(entry.item)) << QRgb(0xff000000 | entry.colour.value);
}

// Qt draws a hatch in device pixels: at 2 x its lines stood 4 pixels apart, half as thin as
// designed, and a sub-panel's plain strip stood out as a frame. Every hatched shape must look at
// 2 x as it looks at 1 x with each pixel doubled, its place in the pattern included.
void ScaledScreenTest::hatchesAreTheirPlainLookMagnified()
{
    QFETCH(QString, name);
    QFETCH(QRgb, colour);
    QWidget *shape = m_main->findChild<QWidget *>(name);
    QVERIFY(shape);
    const QImage scaled = shape->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    moveTo(*m_main, m_plain);
    const QImage plain = shape->grab().toImage().convertToFormat(QImage::Format_ARGB32);

    QCOMPARE(scaled.size(), plain.size() * 2);
    int linePixels = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            linePixels += plain.pixel(x, y) == colour;
    QVERIFY2(linePixels > 0, "no hatch line at 1 x");
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            if (scaled.pixel(x, y) != plain.pixel(x / 2, y / 2))
                QFAIL(qPrintable(QStringLiteral("at %1, %2 of %3 device pixels").arg(x).arg(y).arg(scaled.width())));
}

ZARNILO_QT_TEST_MAIN(ScaledScreenTest)

#include "ScaledScreenTest.moc"

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What lies under a shown panel on the real window: the keyboard does not reach it, a screen
// reader does not find it showing, and a face drawn there is gone once the panel over it comes
// or goes; and none of this changes a pixel of what the pupil sees.

#include "QtTestMain.h"
#include "ShownWindowFixture.h"

#include "FaceBox.h"
#include "FormPanel.h"
#include "formatka4_Unit.h"
#include "FormDescription.h"
#include "LessonTable.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

using namespace zarnilo;
using namespace zarnilo::testing;

namespace {

bool isFaceColour(QRgb pixel)
{
    // the happy frames fill with #FFFF00 fading to #FFFFD6, the sad ones with #FF0000 to #FFEFEF
    return qRed(pixel) == 0xFF && (qGreen(pixel) == 0xFF ? qBlue(pixel) <= 0xD6 : qGreen(pixel) == qBlue(pixel) && qGreen(pixel) <= 0xEF);
}

int faceColouredPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += isFaceColour(image.pixel(x, y));
    return count;
}

} // namespace

class OutOfSightTest final : public ShownWindowFixture {
    Q_OBJECT

private slots:
    void tabCycleInEachLesson_data();
    void tabCycleInEachLesson();
    void faceOnPanel2IsGoneAfterLesson4AndBack();
    void screenReaderFindsWhatIsOnScreen_data();
    void screenReaderFindsWhatIsOnScreen();
    void hidingWhatIsCoveredChangesNoPixel_data();
    void hidingWhatIsCoveredChangesNoPixel();
    void theWindowSaysWhyAnItemIsHidden_data();
    void theWindowSaysWhyAnItemIsHidden();

private:
    using ShownWindowFixture::item;
    QWidget *item(const QString &name) const { return m_window->findChild<QWidget *>(name); }
    void chooseLesson(int lesson, const QString &subPanel = {});
    void drawLongLesson2Task();
    void type(const QString &text);
    QImage grabOf(QWidget *widget) const;
    QStringList tabWalk(Qt::Key key, qsizetype steps);
    void waitForPainterTicks(int ticks);
};

/// Clicks the lesson's button, again until the generator has shown the wanted sub-panel: each
/// task is drawn from the clock, so a few milliseconds later comes another draw.
void OutOfSightTest::chooseLesson(int lesson, const QString &subPanel)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        clickWhereItLies(*m_window, zarnilo::lesson(lesson).button);
        if (subPanel.isEmpty() || item(subPanel)->isVisible())
            return;
        QTest::qWait(3);
    }
    QFAIL(qPrintable("lesson " + QString::number(lesson) + " never showed " + subPanel));
}

/// Lesson 2 again and again, until its task line is so long that the answer edit after it starts
/// under Panel8 (lesson 6's product) but reaches out past its right edge: the pupil would see a
/// sliver of it there. The other sub-panels end further right and hide it whole.
void OutOfSightTest::drawLongLesson2Task()
{
    const QRect panel = item(Item::Panel8)->geometry();
    QWidget *edit = item(Item::MaskEdit1);
    for (int attempt = 0; attempt < 2000; ++attempt) {
        clickWhereItLies(*m_window, Item::BitBtn2);
        const QRect at = edit->geometry();
        if (at.left() <= panel.right() && at.right() > panel.right())
            return;
        QTest::qWait(1);
    }
    QFAIL("no lesson 2 task put the answer edit across the right edge of Panel8");
}

void OutOfSightTest::type(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(m_window->windowHandle(), c.toLatin1());
}

QImage OutOfSightTest::grabOf(QWidget *widget) const
{
    return m_window->grab(QRect(widget->mapTo(m_window.get(), QPoint(0, 0)), widget->size())).toImage();
}

/// The face's painter draws the frame of the moment on every tick, at rest as well.
void OutOfSightTest::waitForPainterTicks(int ticks)
{
    QSignalSpy painter(m_window->timers().findChild<QTimer *>(QStringLiteral("Timer3")), &QTimer::timeout);
    QVERIFY(painter.isValid());
    QTRY_VERIFY_WITH_TIMEOUT(painter.count() >= ticks, 5000);
}

QStringList OutOfSightTest::tabWalk(Qt::Key key, qsizetype steps)
{
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 0; i < steps; ++i) {
        QTest::keyClick(m_window->windowHandle(), key);
        visited << QApplication::focusWidget()->objectName();
    }
    return visited;
}

void OutOfSightTest::tabCycleInEachLesson_data()
{
    QTest::addColumn<bool>("longTaskFirst"); // a long lesson 2 task first, else lesson 3's task
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("subPanel");
    QTest::addColumn<QStringList>("path"); // from BitBtn1 round to the last stop before BitBtn1 again

    const QStringList lessons{"BitBtn2", "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn9"};
    const QStringList panel2{"BitBtn3", "MaskEdit1", "BitBtn4"};
    const QStringList panel2Buttons{"BitBtn3", "BitBtn4"};
    const QStringList panel12{"BitBtn8", "MaskEdit6", "BitBtn10", "MaskEdit7"};
    const QStringList start{"BitBtn1"}, end{"BitBtn11"};

    // The worked example of the lesson on is a Tab stop right after its lesson button.
    const auto row = [](const char *name, bool longTaskFirst, int lesson, const QString &subPanel, QStringList path) {
        static const std::array<std::pair<const char *, const char *>, 6> examples{{
            {"BitBtn1", "Panel1"},
            {"BitBtn2", "Panel3"},
            {"BitBtn5", "Panel4"},
            {"BitBtn6", "Panel5"},
            {"BitBtn7", "Panel6"},
            {"BitBtn9", "Panel7"},
        }};
        const auto &[button, example] = examples[static_cast<std::size_t>(lesson - 1)];
        path.insert(path.indexOf(button) + 1, example);
        QTest::newRow(name) << longTaskFirst << lesson << subPanel << path;
    };

    row("lesson 1", false, 1, QString(), start + panel2 + lessons + end);
    row("lesson 2", false, 2, QString(), start + panel2 + lessons + end);
    row("lesson 3", false, 3, QString(), start + panel2 + lessons + end);
    row("lesson 4", false, 4, QString(), start + lessons + panel12 + end);
    row("lesson 5, quotient", false, 5, "Panel10", start + panel2Buttons + QStringList{"MaskEdit4"} + lessons + end);
    row("lesson 5, product", false, 5, "Panel11", start + panel2Buttons + QStringList{"MaskEdit5"} + lessons + end);
    row("lesson 6, product", false, 6, "Panel8", start + panel2Buttons + QStringList{"MaskEdit2"} + lessons + end);
    row("lesson 6, power of a power", false, 6, "Panel9", start + panel2Buttons + QStringList{"MaskEdit3"} + lessons + end);

    // After a long lesson 2 task the answer edit peeks out from under Panel8, and is out of the
    // pupil's reach all the same: a sliver of it is no place to type into.
    row("lesson 5, quotient, after a long task", true, 5, "Panel10", start + panel2Buttons + QStringList{"MaskEdit4"} + lessons + end);
    row("lesson 5, product, after a long task", true, 5, "Panel11", start + panel2Buttons + QStringList{"MaskEdit5"} + lessons + end);
    row("lesson 6, product, after a long task", true, 6, "Panel8", start + panel2Buttons + QStringList{"MaskEdit2"} + lessons + end);
    row("lesson 6, power of a power, after a long task", true, 6, "Panel9", start + panel2Buttons + QStringList{"MaskEdit3"} + lessons + end);
}

// The whole cycle both ways, from BitBtn1, after a lesson 3 that left Panel2 full of its task,
// or after a lesson 2 task that moved the answer edit far to the right.
void OutOfSightTest::tabCycleInEachLesson()
{
    QFETCH(bool, longTaskFirst);
    QFETCH(int, lesson);
    QFETCH(QString, subPanel);
    QFETCH(QStringList, path);
    if (longTaskFirst)
        drawLongLesson2Task();
    else
        chooseLesson(3);
    chooseLesson(lesson, subPanel);
    if (QTest::currentTestFailed())
        return;
    item("BitBtn1")->setFocus();

    QCOMPARE(tabWalk(Qt::Key_Tab, path.size()), path + QStringList{"BitBtn1"});
    QStringList backwards = path;
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(tabWalk(Qt::Key_Backtab, path.size()), QStringList{"BitBtn1"} + backwards);
}

// Lesson 3, the right answer, the tick; lesson 4 while the face shows; lesson 3 again after the
// face's two seconds: PaintBox1 shows the panel alone, and says nothing to a screen reader.
void OutOfSightTest::faceOnPanel2IsGoneAfterLesson4AndBack()
{
    auto *box = m_window->display().faceBox(Item::PaintBox1);
    const LessonState &state = m_window->logic().state();
    chooseLesson(3);
    const QImage bare = grabOf(box);
    QCOMPARE(faceColouredPixels(bare), 0);

    clickWhereItLies(*m_window, Item::MaskEdit1);
    type(QString::fromStdString(state.ExpectedAnswer));
    clickWhereItLies(*m_window, Item::BitBtn4);
    QTRY_VERIFY_WITH_TIMEOUT(faceColouredPixels(grabOf(box)) > 100, 1500);
    QCOMPARE(box->accessibleName(), QStringLiteral("Dobrze"));

    chooseLesson(4);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->timers().settings(Timer::Timer2).interval == 0, 3000);
    waitForPainterTicks(2); // at rest

    chooseLesson(3);
    waitForPainterTicks(2);
    QVERIFY(box->isVisible());
    QCOMPARE(faceColouredPixels(grabOf(box)), 0);
    QCOMPARE(grabOf(box), bare);
    QCOMPARE(box->accessibleName(), QString());
}

void OutOfSightTest::screenReaderFindsWhatIsOnScreen_data()
{
    QTest::addColumn<QList<int>>("lessons");
    QTest::addColumn<QStringList>("hidden"); // not showing, though their own visible property is set
    QTest::addColumn<QStringList>("showing");

    QTest::newRow("lesson 4 over lesson 3's task")
        << QList<int>{3, 4}
        << QStringList{"Panel2", "Label1", "Label4", "Label22", "Label23", "Label36", "Label37", "Label38",
                       "MaskEdit1", "BitBtn3", "BitBtn4", "PaintBox1"}
        << QStringList{"Panel12", "Label103", "Label117", "Label119", "MaskEdit6", "MaskEdit7", "BitBtn8", "BitBtn10"};
    QTest::newRow("lesson 5 over lesson 1's task")
        << QList<int>{1, 5} << QStringList{"MaskEdit1", "Label2"}
        << QStringList{"Panel2", "Label1", "BitBtn3", "BitBtn4"};
    QTest::newRow("lesson 6 over lesson 3's task")
        << QList<int>{3, 6} << QStringList{"MaskEdit1", "Label22", "Label23", "Label36", "Label37", "Label38"}
        << QStringList{"Panel2", "Label1", "BitBtn3", "BitBtn4"};
}

// Through Qt's accessibility interface, whose "invisible" becomes AT-SPI's "not showing, not
// visible": what is reported showing is what the pupil meets at its place on the screen.
void OutOfSightTest::screenReaderFindsWhatIsOnScreen()
{
    QFETCH(QList<int>, lessons);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, showing);
    for (int lesson : lessons)
        chooseLesson(lesson);
    const auto invisible = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->state().invisible; };

    for (const QString &name : hidden)
        QVERIFY2(invisible(item(name)), qPrintable(name + " is reported showing"));
    for (const QString &name : showing)
        QVERIFY2(!invisible(item(name)), qPrintable(name + " is not reported showing"));
    for (Item store : {Item::Image5, Item::Image6, Item::Image7, Item::Image8})
        QVERIFY(invisible(item(store)));

    // Every text, edit and button reported showing is what the pointer meets at its middle, or
    // lies below a label or button of its own panel there: no panel that does not hold it lies
    // over it.
    for (int i = 0; i < itemCount; ++i) {
        QWidget *w = item(static_cast<Item>(i));
        const bool read = qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QPushButton *>(w);
        if (!read || invisible(w) || w->width() == 0)
            continue;
        for (QWidget *over = whatLiesAt(middleOf(w));
             over && over != w && !over->isAncestorOf(w); over = over->parentWidget())
            QVERIFY2(!qobject_cast<FormPanel *>(over),
                     qPrintable(w->objectName() + " is reported showing under " + over->objectName()));
    }
}

void OutOfSightTest::hidingWhatIsCoveredChangesNoPixel_data()
{
    QTest::addColumn<QList<int>>("lessons");
    QTest::addColumn<QStringList>("covered");
    QTest::newRow("lesson 3's Panel2 under Panel12")
        << QList<int>{3, 4}
        << QStringList{"Panel2", "Shape5", "Label1", "PaintBox1", "Label22", "Label23", "Label36", "Label37",
                       "Label38", "MaskEdit1", "BitBtn3", "BitBtn4"};
    QTest::newRow("lesson 1's task under Panel10 or Panel11") << QList<int>{1, 5} << QStringList{"MaskEdit1", "Label2"};
    QTest::newRow("lesson 3's task under Panel8 or Panel9")
        << QList<int>{3, 6} << QStringList{"MaskEdit1", "Label22", "Label23", "Label36", "Label37", "Label38"};
}

// The exercise slot looks the same with the covered widgets hidden as with them shown.
void OutOfSightTest::hidingWhatIsCoveredChangesNoPixel()
{
    QFETCH(QList<int>, lessons);
    QFETCH(QStringList, covered);
    for (int lesson : lessons)
        chooseLesson(lesson);
    QWidget *slot = item(lessons.last() == 4 ? "Panel12" : "Panel2");
    const QImage asShown = grabOf(slot);
    for (const QString &name : covered) {
        QVERIFY2(item(name)->isHidden(), qPrintable(name));
        item(name)->show();
    }
    QCOMPARE(grabOf(slot), asShown);
}

void OutOfSightTest::theWindowSaysWhyAnItemIsHidden_data()
{
    using Hidden = WidgetDisplay::Hidden;
    QTest::addColumn<int>("lesson"); // 0: none chosen yet
    QTest::addColumn<Item>("item");
    QTest::addColumn<Hidden>("why");
    QTest::newRow("a lesson button") << 1 << Item::BitBtn1 << Hidden::No;
    QTest::newRow("the answer edit in lesson 1") << 1 << Item::MaskEdit1 << Hidden::No;
    QTest::newRow("lesson 3's fraction in lesson 1") << 1 << Item::Label22 << Hidden::ByItsVisibleProperty;
    QTest::newRow("the exercise panel before any lesson") << 0 << Item::Panel2 << Hidden::ByItsVisibleProperty;
    QTest::newRow("an item in it before any lesson") << 0 << Item::BitBtn4 << Hidden::ByItsVisibleProperty;
    QTest::newRow("Panel2 under lesson 4's Panel12") << 4 << Item::Panel2 << Hidden::UnderAPanel;
    QTest::newRow("Panel2's tick under Panel12") << 4 << Item::BitBtn4 << Hidden::UnderAPanel;
    QTest::newRow("the answer edit under a sub-panel") << 5 << Item::MaskEdit1 << Hidden::UnderAPanel;
    QTest::newRow("the tick, above the sub-panels") << 6 << Item::BitBtn4 << Hidden::No;
}

void OutOfSightTest::theWindowSaysWhyAnItemIsHidden()
{
    QFETCH(int, lesson);
    QFETCH(Item, item);
    QFETCH(WidgetDisplay::Hidden, why);
    if (lesson)
        chooseLesson(lesson);
    QCOMPARE(m_window->display().whyHidden(item), why);
    QCOMPARE(this->item(item)->isVisible(), why == WidgetDisplay::Hidden::No);
}

ZARNILO_QT_TEST_MAIN(OutOfSightTest)
#include "OutOfSightTest.moc"

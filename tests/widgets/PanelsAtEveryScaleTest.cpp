// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window makes what lies in its panels after its first frame, or at the first click that
// needs it. Made then, on a screen of any pixel ratio, a lesson must look exactly as in a window
// that made everything at once on that screen: at 1.5 a heading made late, its font not fitted to
// the screen, read "Dzi ałania na potęgach". The test machine has four screens
// (four-pixel-ratios.json), scaled by Qt at 1, 1.25, 1.5 and 2.

#include "QtTestMain.h"

#include "FakeClock.h"
#include "FormDescription.h"
#include "LessonTable.h"
#include "formatka4_Unit.h"

#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace zarnilo;
using namespace Qt::StringLiterals;

namespace {

/// When the window makes what lies in its panels.
enum class Made {
    WithTheWindow,      // at the start, before the window shows
    AfterTheFirstFrame, // in the first idle moment after the first frame
    AtTheFirstClick,    // the lesson button pressed before the first frame, which needs them at once
};

/// The screens and their pixel ratios, as QT_SCREEN_SCALE_FACTORS sets them for this test.
struct Ratio {
    const char *screen;
    qreal ratio;
};
constexpr Ratio ratios[] = {{"r100", 1.0}, {"r125", 1.25}, {"r150", 1.5}, {"r200", 2.0}};

/// Ticks of the lesson's worked example timer at which the window is compared: revealing, complete.
constexpr int moments[] = {0, 7, 60, 150};

/// An item inside a panel, which the window makes with the panels' contents.
constexpr auto insidePanel = "Label7";

QScreen *screenNamed(const char *name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    return nullptr;
}

int pixelsThatDiffer(const QImage &seen, const QImage &expected)
{
    if (seen.size() != expected.size())
        return -1;
    int differ = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            differ += seen.pixel(x, y) != expected.pixel(x, y);
    return differ;
}

} // namespace

class PanelsAtEveryScaleTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lessonLooksAsIfMadeWithTheWindow_data();
    void lessonLooksAsIfMadeWithTheWindow();

private:
    /// What the pupil sees of the lesson in a window on `screen`, its panels made as `made` says:
    /// the worked example at each moment, then the checked empty answer with its face.
    QList<QImage> watchLesson(QScreen *screen, const Lesson &lesson, Made made);

    testing::FakeClock m_clock;
};

void PanelsAtEveryScaleTest::initTestCase()
{
    for (const Ratio &ratio : ratios) {
        QScreen *screen = screenNamed(ratio.screen);
        QVERIFY2(screen, "run with QT_QPA_PLATFORM=offscreen:configfile=four-pixel-ratios.json and its QT_SCREEN_SCALE_FACTORS");
        QCOMPARE(screen->devicePixelRatio(), ratio.ratio);
    }
}

void PanelsAtEveryScaleTest::lessonLooksAsIfMadeWithTheWindow_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("lesson");
    QTest::addColumn<Made>("made");
    for (const Ratio &ratio : ratios)
        for (const Lesson &lesson : lessonTable)
            for (const auto &[made, when] : {std::pair{Made::AfterTheFirstFrame, "after the first frame"},
                                             std::pair{Made::AtTheFirstClick, "at the first click"}})
                QTest::addRow("%g, lesson %d, panels made %s", ratio.ratio, lesson.number, when)
                    << QString::fromLatin1(ratio.screen) << lesson.number << made;
}

void PanelsAtEveryScaleTest::lessonLooksAsIfMadeWithTheWindow()
{
    QFETCH(QString, screen);
    QFETCH(int, lesson);
    QFETCH(Made, made);
    QScreen *on = screenNamed(qPrintable(screen));
    const QList<QImage> expected = watchLesson(on, zarnilo::lesson(lesson), Made::WithTheWindow);
    const QList<QImage> seen = watchLesson(on, zarnilo::lesson(lesson), made);
    QCOMPARE(seen.size(), expected.size());
    for (qsizetype i = 0; i < seen.size(); ++i) {
        const int differ = pixelsThatDiffer(seen[i], expected[i]);
        QVERIFY2(differ == 0, qPrintable(u"frame %1: %2 device pixels differ (-1: the sizes)"_s.arg(i).arg(differ)));
    }
}

QList<QImage> PanelsAtEveryScaleTest::watchLesson(QScreen *screen, const Lesson &lesson, Made made)
{
    QList<QImage> frames;
    m_clock = testing::FakeClock(12 * 3600 * 1000 + 345, 1); // every window draws the same tasks
    auto window = std::make_unique<TFormatka4>(
        &m_clock, nullptr, made == Made::WithTheWindow ? PanelContents::WithTheWindow : PanelContents::AfterTheFirstFrame);
    window->setScreen(screen);
    window->move(screen->geometry().topLeft() + QPoint(20, 20));
    auto *button = window->findChild<QPushButton *>(QLatin1String(nameOf(lesson.button).data()));
    if (!button) {
        qWarning("no lesson button %s", nameOf(lesson.button).data());
        return frames;
    }
    const bool madeAtOnce = window->findChild<QWidget *>(QLatin1String(insidePanel));
    if (madeAtOnce != (made == Made::WithTheWindow)) {
        qWarning("the panels' contents were%s made with the window", madeAtOnce ? "" : " not");
        return frames;
    }
    window->show();
    if (made == Made::AtTheFirstClick)
        button->click();
    if (!QTest::qWaitForWindowExposed(window.get()) || window->devicePixelRatio() != screen->devicePixelRatio()) {
        qWarning("the window is not shown at %g", screen->devicePixelRatio());
        return frames;
    }
    if (made == Made::AfterTheFirstFrame) {
        if (!QTest::qWaitFor([&] { return window->findChild<QWidget *>(QLatin1String(insidePanel)) != nullptr; }, 5000)) {
            qWarning("the panels' contents were never made");
            return frames;
        }
    }
    if (made != Made::AtTheFirstClick)
        button->click();

    int ticked = 0;
    for (int moment : moments) {
        for (; ticked < moment && lesson.workedExampleTimer; ++ticked)
            window->logic().onTick(*lesson.workedExampleTimer);
        frames << window->grab().toImage();
    }
    for (const char *tick : {"BitBtn10", "BitBtn4"}) {
        auto *check = window->findChild<QPushButton *>(QLatin1String(tick));
        if (check && check->isVisibleTo(window.get())) {
            check->click();
            break;
        }
    }
    for (int step = 0; step < 6; ++step) {
        window->logic().onTick(Timer::Timer2);
        window->logic().onTick(Timer::Timer3);
    }
    frames << window->grab().toImage();
    return frames;
}

ZARNILO_QT_TEST_MAIN(PanelsAtEveryScaleTest)

#include "PanelsAtEveryScaleTest.moc"

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's own timers and face boxes, held to what the lessons count on and what the logic's
// tests assume of them: writing a setting a timer already has keeps its rhythm, interval 0 is
// silence, frame 10 is the face at rest (nothing drawn, nothing said), and showing a box that
// already shows keeps the face drawn in it.

#include "QtTestMain.h"

#include "FormTimers.h"
#include "formatka4_Unit.h"

#include <QTest>
#include <QTimer>

#include <array>
#include <memory>

using namespace zarnilo;

Q_DECLARE_METATYPE(zarnilo::Item)
Q_DECLARE_METATYPE(zarnilo::Timer)
Q_DECLARE_METATYPE(zarnilo::ImageSet)

namespace {

QTimer *qtimerOf(FormTimers &timers, Timer timer)
{
    return timers.findChild<QTimer *>(QString::fromUtf8(nameOf(timer)));
}

} // namespace

class FaceBoxAndTimersTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writingWhatATimerHasKeepsItsRhythm_data();
    void writingWhatATimerHasKeepsItsRhythm();
    void intervalZeroDoesNotTick_data();
    void intervalZeroDoesNotTick();
    void aFrameOutsideTheSetDrawsAndSaysNothing_data();
    void aFrameOutsideTheSetDrawsAndSaysNothing();
    void showingAShownBoxKeepsItsFace_data();
    void showingAShownBoxKeepsItsFace();

private:
    /// The pixels of the face box as the pupil sees them.
    QImage boxPixels(Item box) const;
    /// What a screen reader hears of the face box.
    QString verdict(Item box) const;
    void showPanelOf(Item box);

    std::unique_ptr<FormTimers> m_timers;
    std::array<int, timerCount> m_ticks{};
    std::unique_ptr<TFormatka4> m_window;
};

void FaceBoxAndTimersTest::init()
{
    m_ticks = {};
    m_timers = std::make_unique<FormTimers>([this](Timer timer) { ++m_ticks[static_cast<std::size_t>(timer)]; });
    m_window = std::make_unique<TFormatka4>();
    // The painter would draw the face at rest by itself; here the test alone draws.
    m_window->timers().setEnabled(Timer::Timer3, false);
}

void FaceBoxAndTimersTest::cleanup()
{
    m_window.reset();
    m_timers.reset();
}

void FaceBoxAndTimersTest::writingWhatATimerHasKeepsItsRhythm_data()
{
    QTest::addColumn<Timer>("timer");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("startedByInterval"); // else by enabling
    QTest::addColumn<bool>("writesInterval");    // else writes enabled
    QTest::newRow("Timer1: the same lesson chosen again") << Timer::Timer1 << 100 << false << false;
    QTest::newRow("Timer1: its interval written again") << Timer::Timer1 << 100 << false << true;
    QTest::newRow("Timer2: a second check during a face") << Timer::Timer2 << 100 << true << true;
    QTest::newRow("Timer2: enabled again during a face") << Timer::Timer2 << 100 << true << false;
    QTest::newRow("Timer3: the painter enabled again") << Timer::Timer3 << 100 << false << false;
    QTest::newRow("Timer4: lesson 2 chosen again") << Timer::Timer4 << 1000 << false << false;
    QTest::newRow("Timer6: its interval written again") << Timer::Timer6 << 100 << false << true;
}

void FaceBoxAndTimersTest::writingWhatATimerHasKeepsItsRhythm()
{
    QFETCH(Timer, timer);
    QFETCH(int, interval);
    QFETCH(bool, startedByInterval);
    QFETCH(bool, writesInterval);
    QTimer *qtimer = qtimerOf(*m_timers, timer);
    QVERIFY(qtimer);

    if (startedByInterval)
        m_timers->setInterval(timer, interval);
    else
        m_timers->enable(timer);
    QVERIFY(qtimer->isActive());
    QCOMPARE(qtimer->interval(), interval);

    QTest::qSleep(40); // the event loop does not run: the timer only counts down
    const int before = qtimer->remainingTime();
    QVERIFY2(before <= interval - 40, qPrintable(QStringLiteral("%1 ms left").arg(before)));
    if (writesInterval)
        m_timers->setInterval(timer, interval);
    else
        m_timers->setEnabled(timer, true);

    QVERIFY(qtimer->isActive());
    const int after = qtimer->remainingTime();
    QVERIFY2(after <= before, qPrintable(QStringLiteral("%1 ms left before the write, %2 after: restarted")
                                             .arg(before)
                                             .arg(after)));
}

void FaceBoxAndTimersTest::intervalZeroDoesNotTick_data()
{
    QTest::addColumn<Timer>("timer");
    QTest::addColumn<QList<int>>("intervals"); // written in this order
    QTest::addColumn<bool>("enabledAfter");
    QTest::newRow("Timer2 at rest, as the window starts") << Timer::Timer2 << QList<int>{} << false;
    QTest::newRow("Timer2 at rest, enabled again") << Timer::Timer2 << QList<int>{} << true;
    QTest::newRow("Timer2 when a face has ended") << Timer::Timer2 << QList<int>{100, 0} << false;
    QTest::newRow("Timer1 enabled on interval 0") << Timer::Timer1 << QList<int>{0} << true;
    QTest::newRow("Timer3 running, set to 0") << Timer::Timer3 << QList<int>{0} << false;
}

void FaceBoxAndTimersTest::intervalZeroDoesNotTick()
{
    QFETCH(Timer, timer);
    QFETCH(QList<int>, intervals);
    QFETCH(bool, enabledAfter);
    for (int interval : intervals)
        m_timers->setInterval(timer, interval);
    if (enabledAfter)
        m_timers->enable(timer);

    QVERIFY(!qtimerOf(*m_timers, timer)->isActive());
    QTest::qWait(150); // longer than any interval written here
    QCOMPARE(m_ticks[static_cast<std::size_t>(timer)], 0);
}

QImage FaceBoxAndTimersTest::boxPixels(Item box) const
{
    QWidget *widget = m_window->display().widget(box);
    return m_window->grab(QRect(widget->mapTo(m_window.get(), QPoint(0, 0)), widget->size())).toImage();
}

QString FaceBoxAndTimersTest::verdict(Item box) const
{
    const QWidget *widget = m_window->display().widget(box);
    return widget->accessibleName() + u'|' + widget->accessibleDescription();
}

void FaceBoxAndTimersTest::showPanelOf(Item box)
{
    m_window->display().show(box == Item::PaintBox2 ? Item::Panel12 : Item::Panel2);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void FaceBoxAndTimersTest::aFrameOutsideTheSetDrawsAndSaysNothing_data()
{
    QTest::addColumn<Item>("box");
    QTest::addColumn<ImageSet>("set");
    QTest::addColumn<int>("frame");
    QTest::newRow("PaintBox1, happy face at rest") << Item::PaintBox1 << ImageSet::buzia1 << 10;
    QTest::newRow("PaintBox1, sad face at rest") << Item::PaintBox1 << ImageSet::buzia2 << 10;
    QTest::newRow("PaintBox2, happy face at rest") << Item::PaintBox2 << ImageSet::buzia1 << 10;
    QTest::newRow("PaintBox2, sad face at rest") << Item::PaintBox2 << ImageSet::buzia2 << 10;
    QTest::newRow("PaintBox1, frame 11") << Item::PaintBox1 << ImageSet::buzia2 << 11;
    QTest::newRow("PaintBox1, frame -1") << Item::PaintBox1 << ImageSet::buzia1 << -1;
}

// The painter draws frame 10 ten times a second whenever no face runs, from the moment a lesson
// opens: it must leave the box as it was and tell a screen reader nothing.
void FaceBoxAndTimersTest::aFrameOutsideTheSetDrawsAndSaysNothing()
{
    QFETCH(Item, box);
    QFETCH(ImageSet, set);
    QFETCH(int, frame);
    showPanelOf(box);
    const QImage blank = boxPixels(box);
    const QString silence = verdict(box);

    m_window->display().drawFrame(box, set, frame);
    QCOMPARE(boxPixels(box), blank);
    QCOMPARE(verdict(box), silence);

    // The face itself is seen and heard, so the comparisons above can see a drawing.
    m_window->display().drawFrame(box, set, 0);
    QVERIFY(boxPixels(box) != blank);
    QVERIFY(verdict(box) != silence);
}

void FaceBoxAndTimersTest::showingAShownBoxKeepsItsFace_data()
{
    QTest::addColumn<Item>("box");
    QTest::newRow("PaintBox1") << Item::PaintBox1;
    QTest::newRow("PaintBox2") << Item::PaintBox2;
}

// A second check while the face runs shows the box again: the face goes on where it is. Hiding the
// box (the face's end) wipes it.
void FaceBoxAndTimersTest::showingAShownBoxKeepsItsFace()
{
    QFETCH(Item, box);
    showPanelOf(box);
    const QImage blank = boxPixels(box);
    const QString silence = verdict(box);
    m_window->display().drawFrame(box, ImageSet::buzia2, 3);
    const QImage face = boxPixels(box);
    const QString heard = verdict(box);
    QVERIFY(face != blank);

    m_window->display().show(box);
    QCOMPARE(boxPixels(box), face);
    QCOMPARE(verdict(box), heard);

    m_window->display().hide(box);
    QCOMPARE(boxPixels(box), blank);
    QCOMPARE(verdict(box), silence);
    m_window->display().show(box);
    QCOMPARE(boxPixels(box), blank);
}

ZARNILO_QT_TEST_MAIN(FaceBoxAndTimersTest)

#include "FaceBoxAndTimersTest.moc"

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Hours of classroom use in seconds: the main window's timers driven on a simulated clock through
// a million ticks, the lessons' worked examples animating and the feedback face coming and going
// every few seconds, with the window painted as it goes. Its memory must stay flat.

#include "DrivenWindowFixture.h"
#include "QtTestMain.h"

#include "LessonTable.h"

#include <QFile>
#include <QPixmapCache>
#include <QTest>
#include <QWindow>

#include <malloc.h>
#include <memory>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator counts the bytes in use, without its quarantine. (GCC ships no header
// for it; the runtime exports it.)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace zarnilo;
using namespace zarnilo::reliability;

namespace {

constexpr std::int64_t warmUpTicks = 200000;
constexpr std::int64_t measuredTicks = 1000000;

/// Resident set size in bytes, from /proc/self/statm.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

/// Bytes the program holds on the heap right now.
qint64 heapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
#endif
}

struct Memory {
    qint64 resident;
    qint64 heap;
};

/// The memory the program holds. Qt's pixmap cache, where the style keeps its drawn buttons and
/// bevels, is emptied first: Qt ages its entries on a timer of real time, so what it holds at a
/// given tick depends on how fast a busy machine ran the ticks before, and its own limit bounds it.
Memory memoryNow()
{
    QPixmapCache::clear();
    return {residentBytes(), heapBytes()};
}

// The lessons in the order the class goes through them: lesson 1, whose worked example animates
// longest, most often.
const int lessonRound[] = {0, 1, 0, 2, 0, 3, 4, 0, 5};

} // namespace

class LongRunTest final : public DrivenWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void memoryStaysFlatOverAMillionTicks();

private:
    void runUntil(std::int64_t totalTicks);
    void answer(bool right);

    std::int64_t m_step = 0; // 100 ms steps of the simulated clock
    std::int64_t m_judgements = 0, m_lessonChanges = 0, m_rightAnswers = 0;
    QString m_broken;
};

void LongRunTest::initTestCase()
{
    const QString failed = startWindow();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void LongRunTest::cleanupTestCase()
{
    stopWindow();
}

/// Types the right answer, or a wrong one, into the edits of the task on screen.
void LongRunTest::answer(bool right)
{
    const LessonState &state = m_window->logic().state();
    QList<QPair<Item, QString>> answers;
    if (state.ExerciseKind == 4) {
        answers = {{Item::MaskEdit6, m_invariants->label(Item::Label117)->text()},
                   {Item::MaskEdit7, m_invariants->label(Item::Label119)->text()}};
    } else {
        Item target = Item::MaskEdit1;
        for (const auto &[panel, subEdit] : {std::pair{Item::Panel8, Item::MaskEdit2}, {Item::Panel9, Item::MaskEdit3}, {Item::Panel10, Item::MaskEdit4}, {Item::Panel11, Item::MaskEdit5}})
            if (m_window->display().widget(panel)->isVisible())
                target = subEdit;
        answers = {{target, QString::fromStdString(state.ExpectedAnswer)}};
    }
    for (auto &[item, text] : answers) {
        QLineEdit *edit = m_invariants->edit(item);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        const QString typed = right ? text : text == QStringLiteral("7") ? QStringLiteral("8")
                                                                         : QStringLiteral("7");
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

/// Class time: every 30 s another lesson, every 2.5 s a judgement (right and ticked, wrong and
/// ticked, or the arrow), the window painted every second, and all of it checked every second.
void LongRunTest::runUntil(std::int64_t totalTicks)
{
    while (m_timers->totalTicks() < totalTicks && m_broken.isEmpty()) {
        if (m_step % 300 == 0) {
            click(lessonTable[lessonRound[(m_step / 300) % std::size(lessonRound)]].button);
            ++m_lessonChanges;
        }
        if (m_step % 25 == 5) {
            const bool panel12 = m_window->logic().state().ExerciseKind == 4;
            switch ((m_step / 25) % 3) {
            case 0:
                answer(true);
                ++m_rightAnswers;
                click(panel12 ? Item::BitBtn10 : Item::BitBtn4);
                break;
            case 1:
                answer(false);
                click(panel12 ? Item::BitBtn10 : Item::BitBtn4);
                break;
            default: click(panel12 ? Item::BitBtn8 : Item::BitBtn3); break;
            }
            ++m_judgements;
        }
        m_timers->advance(100);
        ++m_step;
        if (m_step % 10 == 0) {
            QCoreApplication::processEvents();
            m_broken = m_invariants->check();
            if (m_broken.isEmpty())
                m_broken = m_timers->qtimersAgreeWithSettings();
        }
    }
}

// After a warm-up that visits every lesson and both faces many times over (so that the fonts'
// glyph caches, the style's pixmap cache and the allocator's pools hold all they will ever
// hold), a million more ticks must leave the heap and the resident size where they were.
void LongRunTest::memoryStaysFlatOverAMillionTicks()
{
    runUntil(warmUpTicks);
    QVERIFY2(m_broken.isEmpty(), qPrintable(m_broken));
    const Memory before = memoryNow();

    runUntil(warmUpTicks + measuredTicks / 2);
    QVERIFY2(m_broken.isEmpty(), qPrintable(m_broken));
    const Memory middle = memoryNow();
    runUntil(warmUpTicks + measuredTicks);
    QVERIFY2(m_broken.isEmpty(), qPrintable(m_broken));
    const Memory after = memoryNow();

    qInfo("long run: %lld ticks (Timer1 %lld, Timer2 %lld, Timer3 %lld, Timer4 %lld, Timer5 %lld, Timer6 %lld) "
          "over %.1f simulated hours, %lld lesson changes, %lld judgements (%lld right)",
          static_cast<long long>(m_timers->totalTicks()), static_cast<long long>(m_timers->ticks(Timer::Timer1)),
          static_cast<long long>(m_timers->ticks(Timer::Timer2)), static_cast<long long>(m_timers->ticks(Timer::Timer3)),
          static_cast<long long>(m_timers->ticks(Timer::Timer4)), static_cast<long long>(m_timers->ticks(Timer::Timer5)),
          static_cast<long long>(m_timers->ticks(Timer::Timer6)), static_cast<double>(m_timers->now()) / 3600000.0,
          static_cast<long long>(m_lessonChanges), static_cast<long long>(m_judgements),
          static_cast<long long>(m_rightAnswers));
    qInfo("long run: heap %lld -> %lld -> %lld bytes, resident %lld -> %lld -> %lld bytes",
          static_cast<long long>(before.heap), static_cast<long long>(middle.heap), static_cast<long long>(after.heap),
          static_cast<long long>(before.resident), static_cast<long long>(middle.resident),
          static_cast<long long>(after.resident));

    // The faces came and went, and every lesson's animation ran: lesson 2's once a second, the
    // others ten times a second.
    for (Timer timer : {Timer::Timer1, Timer::Timer2, Timer::Timer3, Timer::Timer5, Timer::Timer6})
        QVERIFY2(m_timers->ticks(timer) > 10000, nameOf(timer).data());
    QVERIFY(m_timers->ticks(Timer::Timer4) > 1000);

    // The heap: what the program holds, byte for byte. A leak of one small block per face
    // animation would add over 16 bytes x 16,000 animations = 256 KiB here; 64 KiB leaves room for
    // the allocator's own bookkeeping and a task text of a different length, and nothing more.
    constexpr qint64 heapTolerance = 64 * 1024;
    QVERIFY2(after.heap - before.heap <= heapTolerance,
             qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(after.heap - before.heap)));
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer freed memory waits in a quarantine of up to 256 MB before it is used
    // again, so the resident size climbs without any leak: only the heap figure above counts.
    QVERIFY(after.resident > 0);
#else
    // The resident size also counts pages that the allocator keeps after a free and pages touched
    // for the first time by a rarely used path (a longer task text, the other face); 1 MiB is a
    // fraction of a per-tick leak's cost (16 bytes x 1,000,000 ticks = 16 MB).
    constexpr qint64 residentTolerance = 1024 * 1024;
    QVERIFY(before.resident > 0);
    QVERIFY2(after.resident - before.resident <= residentTolerance,
             qPrintable(QStringLiteral("the resident size grew by %1 bytes").arg(after.resident - before.resident)));
#endif
}

ZARNILO_QT_TEST_MAIN(LongRunTest)

#include "LongRunTest.moc"

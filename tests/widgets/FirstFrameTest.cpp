// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window shows its lesson buttons first and makes what lies in the panels just after. A pupil
// who clicks a lesson button at once, before that is done, sees the lesson whole: the same pixels,
// stacking, Tab order and screen reader's tree as in a window that made everything at the start.

#include "QtTestMain.h"

#include "FakeClock.h"
#include "formatka4_Unit.h"
#include "FormDescription.h"
#include "LessonTable.h"

#include <QAccessible>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace zarnilo;

namespace {

/// The lesson button's name, as the window's widgets carry it.
const char *buttonName(const Lesson &lesson)
{
    return nameOf(lesson.button).data();
}

/// The moments, in ticks of the lesson's timer after the click, at which the window is compared:
/// the worked examples reveal, blink and start over within these.
constexpr int moments[] = {0, 1, 7, 23, 60, 101, 150, 199, 230};

/// Every widget of the window, depth first in stacking order (bottom first), as a screen reader's
/// tree and the pupil's pointer meet them: kind, name, place, whether shown.
void describeStacking(const QWidget *widget, QStringList &into, int depth = 0)
{
    for (const QObject *child : widget->children()) {
        const auto *w = qobject_cast<const QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        into << QStringLiteral("%1%2 %3 (%4,%5 %6x%7)%8")
                    .arg(QString(depth, u' '), QString::fromLatin1(w->metaObject()->className()), w->objectName())
                    .arg(w->x())
                    .arg(w->y())
                    .arg(w->width())
                    .arg(w->height())
                    .arg(w->isHidden() ? QStringLiteral(" hidden") : QString());
        describeStacking(w, into, depth + 1);
    }
}

/// The whole tree a screen reader walks: role, name, description, state and place of every node.
void describeAccessible(QAccessibleInterface *node, QStringList &into, int depth = 0)
{
    const QAccessible::State state = node->state();
    into << QStringLiteral("%1%2 [%3] [%4] invisible=%5 focusable=%6 %7")
                .arg(QString(depth, u' '))
                .arg(node->role())
                .arg(node->text(QAccessible::Name), node->text(QAccessible::Description))
                .arg(state.invisible)
                .arg(state.focusable)
                .arg(QStringLiteral("%1,%2 %3x%4")
                         .arg(node->rect().x())
                         .arg(node->rect().y())
                         .arg(node->rect().width())
                         .arg(node->rect().height()));
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i))
            describeAccessible(child, into, depth + 1);
}

/// The Tab key's path through everything that takes the focus, all panels shown or not.
QStringList focusChain(QWidget *window)
{
    QStringList chain;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
    return chain;
}

/// What the pupil sees and a screen reader finds, at each moment after a click on a lesson button.
struct Seen {
    QList<QImage> frames;
    QStringList stacking;
    QStringList accessible;
    QStringList focus;
};

/// Does what it is given as soon as the window's first frame is on the screen: in the first idle
/// moment after it, before anything else that the frame left for that moment (as a click that
/// comes as the frame reaches the screen).
class RightAfterTheFirstFrame final : public QObject {
public:
    RightAfterTheFirstFrame(QWidget *window, std::function<void()> action) : m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

    bool wait()
    {
        return QTest::qWaitFor([this] { return m_done; }, 5000);
    }

protected:
    // The filter installed last sees an event first, so this one posts its action before the
    // window's own watch posts the window's work after the frame.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_action();
                    m_done = true;
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_action;
    bool m_painted = false;
    bool m_done = false;
};

} // namespace

class FirstFrameTest final : public QObject {
    Q_OBJECT

private slots:
    void panelsAreMadeAfterTheFirstFrame();
    void fastFirstClickShowsTheLessonWhole_data();
    void fastFirstClickShowsTheLessonWhole();
    void fastFirstKeyShowsTheLessonWhole();

private:
    std::unique_ptr<TFormatka4> openWindow(PanelContents contents);
    static QPoint middleOf(TFormatka4 &window, const char *button);
    static Seen watchLesson(TFormatka4 &window, const Lesson &lesson);

    testing::FakeClock m_clock;
};

std::unique_ptr<TFormatka4> FirstFrameTest::openWindow(PanelContents contents)
{
    m_clock = testing::FakeClock(12 * 3600 * 1000 + 345, 1); // every window draws the same tasks
    auto window = std::make_unique<TFormatka4>(&m_clock, nullptr, contents);
    window->move(0, 0);
    return window;
}

QPoint FirstFrameTest::middleOf(TFormatka4 &window, const char *button)
{
    const QWidget *target = window.findChild<QWidget *>(QLatin1String(button));
    return target->mapTo(&window, target->rect().center());
}

Seen FirstFrameTest::watchLesson(TFormatka4 &window, const Lesson &lesson)
{
    Seen seen;
    int ticked = 0;
    for (int moment : moments) {
        for (; ticked < moment && lesson.workedExampleTimer; ++ticked)
            window.logic().onTick(*lesson.workedExampleTimer);
        seen.frames << window.grab().toImage();
    }
    // The pupil checks the empty answer: the right one shows after "Odp:" and the face comes up.
    for (const char *tick : {"BitBtn10", "BitBtn4"}) {
        QWidget *button = window.findChild<QWidget *>(QLatin1String(tick));
        if (!button->isVisibleTo(&window))
            continue;
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, middleOf(window, tick));
        QTest::mouseMove(window.windowHandle(), QPoint(700, 10));
        break;
    }
    for (int step = 0; step < 6; ++step) {
        window.logic().onTick(Timer::Timer2);
        window.logic().onTick(Timer::Timer3);
        seen.frames << window.grab().toImage();
    }
    window.display().complete();
    describeStacking(&window, seen.stacking);
    describeAccessible(QAccessible::queryAccessibleInterface(&window), seen.accessible);
    seen.focus = focusChain(&window);
    return seen;
}

void FirstFrameTest::panelsAreMadeAfterTheFirstFrame()
{
    auto window = openWindow(PanelContents::AfterTheFirstFrame);
    QVERIFY(!window->display().isComplete());
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("Label7")));
    QCOMPARE(window->display().whyHidden(Item::Label7), WidgetDisplay::Hidden::NotMadeYet);
    QCOMPARE(window->display().whyHidden(Item::Panel1), WidgetDisplay::Hidden::ByItsVisibleProperty);
    bool madeBeforeTheFrame = true;
    RightAfterTheFirstFrame firstFrame(window.get(), [&] { madeBeforeTheFrame = window->display().isComplete(); });
    window->show();
    QVERIFY(firstFrame.wait());
    QVERIFY2(!madeBeforeTheFrame, "the panels' contents were made before the first frame");
    // Made in the first idle moment after it, with nobody asking.
    QTRY_VERIFY_WITH_TIMEOUT(window->display().isComplete(), 1000);
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("Label7")));
    QCOMPARE(window->display().whyHidden(Item::Label7), WidgetDisplay::Hidden::ByItsVisibleProperty); // in Panel1
}

void FirstFrameTest::fastFirstClickShowsTheLessonWhole_data()
{
    QTest::addColumn<int>("lesson");
    for (const Lesson &row : lessonTable)
        QTest::newRow(buttonName(row)) << row.number;
}

// The click lands after the first frame and before the window has made the panels' contents; the
// window that made everything at the start is clicked the same way, at the same moment of its clock.
void FirstFrameTest::fastFirstClickShowsTheLessonWhole()
{
    QFETCH(int, lesson);
    const Lesson &chosen = zarnilo::lesson(lesson);
    // The pointer then leaves the button, so that no window keeps a hovered button from an earlier one.
    auto click = [&chosen](TFormatka4 &window) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, middleOf(window, buttonName(chosen)));
        QTest::mouseMove(window.windowHandle(), QPoint(700, 10));
    };

    Seen expected;
    {
        auto whole = openWindow(PanelContents::WithTheWindow);
        RightAfterTheFirstFrame firstFrame(whole.get(), [&] { click(*whole); });
        whole->show();
        QVERIFY(firstFrame.wait());
        expected = watchLesson(*whole, chosen);
    }

    auto quick = openWindow(PanelContents::AfterTheFirstFrame);
    bool madeBeforeTheClick = true;
    RightAfterTheFirstFrame firstFrame(quick.get(), [&] {
        madeBeforeTheClick = quick->display().isComplete();
        click(*quick);
    });
    quick->show();
    QVERIFY(firstFrame.wait());
    QVERIFY(!madeBeforeTheClick);
    const Seen seen = watchLesson(*quick, chosen);

    QCOMPARE(seen.frames.size(), expected.frames.size());
    for (qsizetype i = 0; i < expected.frames.size(); ++i)
        QVERIFY2(seen.frames[i] == expected.frames[i], qPrintable(QStringLiteral("frame %1 differs").arg(i)));
    QCOMPARE(seen.stacking, expected.stacking);
    QCOMPARE(seen.accessible, expected.accessible);
    QCOMPARE(seen.focus, expected.focus);

    // From the lesson button, Tab reaches the lesson's worked example, as a screen reader's user expects.
    quick->findChild<QWidget *>(QLatin1String(buttonName(chosen)))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(quick->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(nameOf(chosen.explanationPanel).data()));
}

// From the keyboard: the first lesson button has the focus, Tab and Space choose the second lesson.
void FirstFrameTest::fastFirstKeyShowsTheLessonWhole()
{
    auto press = [](TFormatka4 &window) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    };
    Seen expected;
    {
        auto whole = openWindow(PanelContents::WithTheWindow);
        RightAfterTheFirstFrame firstFrame(whole.get(), [&] { press(*whole); });
        whole->show();
        whole->activateWindow();
        QVERIFY(firstFrame.wait());
        expected = watchLesson(*whole, zarnilo::lesson(2));
    }
    auto quick = openWindow(PanelContents::AfterTheFirstFrame);
    bool madeBeforeTheKeys = true;
    QString focused;
    RightAfterTheFirstFrame firstFrame(quick.get(), [&] {
        madeBeforeTheKeys = quick->display().isComplete();
        press(*quick);
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    });
    quick->show();
    quick->activateWindow();
    QVERIFY(firstFrame.wait());
    QVERIFY(!madeBeforeTheKeys);
    QCOMPARE(focused, QStringLiteral("BitBtn2"));
    const Seen seen = watchLesson(*quick, zarnilo::lesson(2));
    QVERIFY(seen.frames == expected.frames);
    QCOMPARE(seen.accessible, expected.accessible);
}

ZARNILO_QT_TEST_MAIN(FirstFrameTest)

#include "FirstFrameTest.moc"

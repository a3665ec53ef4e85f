// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil at the keyboard on the real window: the answer judged is the one in the box on the
// screen, a lesson's task starts with empty boxes, Enter in a box checks it, every Tab stop shows
// that it has the keyboard, and the worked example can be held still and let go on again.

#include "Accessible.h"
#include "DesignedLook.h"
#include "DrivenTimers.h"
#include "FakeClock.h"
#include "PixelContrast.h"
#include "QtTestMain.h"
#include "WindowDriving.h"

#include "FormDescription.h"
#include "LessonTable.h"
#include "SpokenText.h"
#include "formatka4_Unit.h"
#include "o_programie_Unit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace zarnilo;
using namespace zarnilo::testing;
using enum Item;
using namespace Qt::StringLiterals;

namespace {

/// The pixels where two grabs of the same widget differ, outside `ignored`, as one bounding rectangle.
QRect differenceBetween(const QImage &a, const QImage &b, const QRect &ignored = {})
{
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !ignored.contains(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(zarnilo::Contrast)

class KeyboardPupilTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theAnswerJudgedIsTheOneInTheBoxOnTheScreen_data();
    void theAnswerJudgedIsTheOneInTheBoxOnTheScreen();
    void aLessonButtonsTaskStartsWithEmptyBoxes();
    void enterInAnAnswerEditChecksAsTheTickDoes_data();
    void enterInAnAnswerEditChecksAsTheTickDoes();
    void theTickAndTheArrowKeepTheirKeys();
    void theWorkedExampleShowsAFocusMarkOnlyWhileTabHasBroughtTheKeyboard_data();
    void theWorkedExampleShowsAFocusMarkOnlyWhileTabHasBroughtTheKeyboard();
    void theAboutWindowsLinksShowTheFocus();
    void spaceHoldsTheWholeExampleStillAndAgainLetsItGoOn_data();
    void spaceHoldsTheWholeExampleStillAndAgainLetsItGoOn();
    void lesson2HoldsItsRow();
    void choosingALessonRunsAHeldExampleAsDesigned();
    void staticExamplesAndClicksHoldNothing();
    void anAnswerTypedOnTheTickOrTheArrowGoesIntoItsEdit_data();
    void anAnswerTypedOnTheTickOrTheArrowGoesIntoItsEdit();
    void lesson4TypesIntoTheEditLastUsed();
    void theTickAndTheArrowLeaveOtherKeysAlone();
    void aFilledEditReachedAgainIsSelectedForTheEyeAndNamedBeforeItsAnswer();
    void aHeldExampleShowsASignOfItUntilItGoesOn_data();
    void aHeldExampleShowsASignOfItUntilItGoesOn();
    void theFirstAboutWindowOpenedByKeysShowsItsFocus();
    void anExampleHeldForADesktopWithoutAnimationsShowsTheSign();

private:
    QWidget *widget(Item item) const { return m_window->display().widget(item); }
    QLineEdit *edit(Item item) const { return qobject_cast<QLineEdit *>(widget(item)); }
    QString caption(Item item) const { return qobject_cast<QLabel *>(widget(item))->text(); }
    const LessonState &state() const { return m_window->logic().state(); }
    /// The pupil Tabs to the button and presses Space on it.
    void press(Item button)
    {
        widget(button)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget(button), Qt::Key_Space);
    }
    void chooseLesson(int number) { press(lesson(number).button); }
    /// The edits the task on screen is answered in, as the pupil sees them, in the order the
    /// right answer is told.
    std::vector<Item> seenEdits() const;
    /// Types `text` into the edit as a pupil does, the keyboard brought there by Tab.
    void typeInto(Item item, const QString &text)
    {
        edit(item)->setFocus(Qt::TabFocusReason);
        edit(item)->selectAll();
        QTest::keyClick(edit(item), Qt::Key_Delete);
        QTest::keyClicks(edit(item), text);
    }
    QString rightAnswerOf(Item seenEdit) const
    {
        if (seenEdit == MaskEdit6)
            return caption(Label117);
        if (seenEdit == MaskEdit7)
            return caption(Label119);
        return QString::fromStdString(state().ExpectedAnswer);
    }
    static Item firstInTabOrder(const std::vector<Item> &edits);
    QString answerLabel() const { return caption(state().ExerciseKind == 4 ? Label118 : Label4); }
    /// The items of a worked example that the screen shows now, of those the example moves.
    QStringList seenOf(const std::vector<Item> &items) const
    {
        QStringList seen;
        for (Item item : items)
            if (widget(item)->isVisible())
                seen << QString::fromUtf8(nameOf(item));
        return seen;
    }

    FakeClock m_clock; // the same task for the same lesson, every time
    std::unique_ptr<TFormatka4> m_window;
    std::unique_ptr<DrivenTimers> m_timers;
    QStringList m_said;
};

void KeyboardPupilTest::init()
{
    m_window = std::make_unique<TFormatka4>(&m_clock);
    m_timers = std::make_unique<DrivenTimers>(*m_window);
    QVERIFY(m_timers->tookOver());
    QVERIFY(showActive(*m_window));
    m_said.clear();
    connect(&m_window->display().announcer(), &Announcer::said, this, [this](const QString &message) { m_said << message; });
}

void KeyboardPupilTest::cleanup()
{
    m_timers.reset();
    m_window.reset();
}

std::vector<Item> KeyboardPupilTest::seenEdits() const
{
    std::vector<Item> seen;
    for (Item item : {MaskEdit7, MaskEdit6, MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5})
        if (widget(item)->isVisible() && widget(item)->focusPolicy() != Qt::NoFocus)
            seen.push_back(item);
    return seen;
}

// Lessons 5 and 6 are answered in their sub-panel's box, which lies over MaskEdit1. What the box
// under it holds, left there by another lesson or mirrored from the other sub-panel, must never
// be judged: the happy face over an empty box, or the sad one over a right answer, mislead.
void KeyboardPupilTest::theAnswerJudgedIsTheOneInTheBoxOnTheScreen_data()
{
    QTest::addColumn<int>("lesson");
    QTest::addColumn<int>("before");
    for (int lesson : {5, 6})
        for (int before : {1, 2, 3, 5, 6})
            if (before != lesson)
                QTest::addRow("lesson %d after lesson %d", lesson, before) << lesson << before;
}

void KeyboardPupilTest::theAnswerJudgedIsTheOneInTheBoxOnTheScreen()
{
    QFETCH(int, lesson);
    QFETCH(int, before);
    chooseLesson(lesson); // to learn its task: the clock stands still, so it comes again
    const QString answer = QString::fromStdString(state().ExpectedAnswer);

    // The pupil types that answer in the box of another lesson, then comes back to this one.
    chooseLesson(before);
    typeInto(seenEdits().front(), answer);
    chooseLesson(lesson);
    QCOMPARE(QString::fromStdString(state().ExpectedAnswer), answer);
    const std::vector<Item> seen = seenEdits();
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(edit(seen.front())->text(), QString());
    press(BitBtn4);
    QCOMPARE(caption(Label4), QStringLiteral("Odp:  ") + answer);
    QCOMPARE(m_said.last(), QString::fromStdString(spoken::checkVerdict(false, answer.toStdString())));

    // Whatever lies in the covered box, the one on the screen decides.
    typeInto(seen.front(), answer);
    edit(MaskEdit1)->setText(QStringLiteral("x"));
    press(BitBtn4);
    QCOMPARE(caption(Label4), QString());
    QCOMPARE(m_said.last(), QString::fromUtf8(spoken::right));
    typeInto(seen.front(), QStringLiteral("x"));
    edit(MaskEdit1)->setText(answer);
    press(BitBtn4);
    QCOMPARE(caption(Label4), QStringLiteral("Odp:  ") + answer);
}

// Every box of the new lesson's panel is empty, the one on the screen and those under panels,
// whatever the pupil typed before and wherever.
void KeyboardPupilTest::aLessonButtonsTaskStartsWithEmptyBoxes()
{
    for (int before = 1; before <= lessonCount; ++before)
        for (int number = 1; number <= lessonCount; ++number) {
            const QByteArray row = QStringLiteral("lesson %1 after lesson %2").arg(number).arg(before).toUtf8();
            chooseLesson(before);
            for (Item seen : seenEdits())
                typeInto(seen, QStringLiteral("7"));
            for (Item any : {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5, MaskEdit6, MaskEdit7})
                if (edit(any)->text().isEmpty())
                    edit(any)->setText(QStringLiteral("8"));
            chooseLesson(number);
            for (Item emptied : lesson(number).exercise.answerEdits)
                QVERIFY2(edit(emptied)->text().isEmpty(), row + " leaves " + nameOf(emptied).data());
        }
}

void KeyboardPupilTest::enterInAnAnswerEditChecksAsTheTickDoes_data()
{
    QTest::addColumn<int>("lesson");
    QTest::addColumn<int>("editIndex"); // of the edits seen, in the order the answer is told
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (int lesson = 1; lesson <= lessonCount; ++lesson)
        for (int editIndex = 0; editIndex < (lesson == 4 ? 2 : 1); ++editIndex) {
            QTest::addRow("lesson %d, edit %d, Enter", lesson, editIndex + 1)
                << lesson << editIndex << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::addRow("lesson %d, edit %d, keypad Enter", lesson, editIndex + 1)
                << lesson << editIndex << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
}

// The pupil types, presses Enter, hears or sees the verdict and corrects the answer at once: the
// keyboard stays in the box. In lesson 4 either box checks both.
void KeyboardPupilTest::enterInAnAnswerEditChecksAsTheTickDoes()
{
    QFETCH(int, lesson);
    QFETCH(int, editIndex);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    chooseLesson(lesson);
    const std::vector<Item> seen = seenEdits();
    QCOMPARE(int(seen.size()), lesson == 4 ? 2 : 1);
    const Item typedIn = seen[static_cast<std::size_t>(editIndex)];
    const Item tick = lesson == 4 ? BitBtn10 : BitBtn4;
    const Item faceBox = lesson == 4 ? PaintBox2 : PaintBox1;
    const auto enter = [&] {
        QTest::keyClick(edit(typedIn), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };

    // Wrong: the answer label and the voice tell the right answer, as the tick's check does.
    for (Item item : seen)
        typeInto(item, QStringLiteral("x"));
    edit(typedIn)->setFocus(Qt::TabFocusReason);
    const int saidBefore = int(m_said.size());
    enter();
    QCOMPARE(int(m_said.size()), saidBefore + 1);
    const QString verdictByEnter = m_said.last(), labelByEnter = answerLabel();
    QVERIFY(labelByEnter.startsWith(QStringLiteral("Odp:  ")));
    QVERIFY(widget(faceBox)->isVisible());
    QCOMPARE(QApplication::focusWidget(), widget(typedIn));
    QCOMPARE(edit(typedIn)->text(), QStringLiteral("x"));
    qobject_cast<QPushButton *>(widget(tick))->click();
    QCOMPARE(m_said.last(), verdictByEnter);
    QCOMPARE(answerLabel(), labelByEnter);

    // Corrected in the same box (and, in lesson 4, the other), right.
    for (Item item : seen)
        edit(item)->setText(rightAnswerOf(item));
    edit(typedIn)->setFocus(Qt::TabFocusReason);
    enter();
    QCOMPARE(m_said.last(), QString::fromUtf8(spoken::right));
    QCOMPARE(answerLabel(), QString());
    QCOMPARE(QApplication::focusWidget(), widget(typedIn));
}

// Enter on the focused tick checks once; on the arrow it moves on once; Ctrl+Enter in a box is
// left to the window, which does nothing with it.
void KeyboardPupilTest::theTickAndTheArrowKeepTheirKeys()
{
    chooseLesson(1);
    typeInto(MaskEdit1, QStringLiteral("x"));
    int said = int(m_said.size());
    QTest::keyClick(edit(MaskEdit1), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(int(m_said.size()), said);

    widget(BitBtn4)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget(BitBtn4), Qt::Key_Return);
    QCOMPARE(int(m_said.size()), ++said);
    QVERIFY(m_said.last().startsWith(QString::fromUtf8(spoken::wrong)));
    widget(BitBtn3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget(BitBtn3), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(int(m_said.size()), ++said);
    QCOMPARE(edit(MaskEdit1)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), widget(BitBtn3));
}

void KeyboardPupilTest::theWorkedExampleShowsAFocusMarkOnlyWhileTabHasBroughtTheKeyboard_data()
{
    QTest::addColumn<int>("lesson");
    for (int lesson = 1; lesson <= lessonCount; ++lesson)
        QTest::addRow("lesson %d", lesson) << lesson;
}

// The next Tab after the lesson button lands on the worked example: a focus mark that can be seen
// shows it there, inside the panel's frame and over everything the panel holds, and nothing else
// changes. The timers stand still, so the example does not move meanwhile.
void KeyboardPupilTest::theWorkedExampleShowsAFocusMarkOnlyWhileTabHasBroughtTheKeyboard()
{
    QFETCH(int, lesson);
    QWidget *button = widget(zarnilo::lesson(lesson).button);
    QWidget *panel = widget(zarnilo::lesson(lesson).explanationPanel);
    QTest::keyClick(widget(BitBtn1), Qt::Key_Tab); // the window knows the pupil uses Tab
    chooseLesson(lesson);
    m_timers->advance(15'000); // most of the example shown, from the panel's edges inwards
    const QImage window = grabbed(m_window.get()), before = grabbed(panel);

    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel);
    const QImage focused = grabbed(panel);
    const QRect insideTheFrame = panel->rect().adjusted(2, 2, -2, -2);
    const QRect changed = differenceBetween(before, focused);
    QVERIFY2(!changed.isEmpty(), "no mark of the focus");
    QVERIFY2(insideTheFrame.contains(changed), "the mark reaches out of the panel's frame");
    QVERIFY2(changed.width() > insideTheFrame.width() * 9 / 10 && changed.height() > insideTheFrame.height() * 9 / 10,
             "the mark does not go round the panel");

    // A line two pixels wide that stands 3:1 against the panel as it was, wherever it lies.
    const QString fault = focusMarkFault(before, focused, 3.0);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Elsewhere only the lesson button changes, which no longer has the keyboard.
    const QRect buttonArea(button->mapTo(m_window.get(), QPoint(0, 0)), button->size());
    const QRect panelArea(panel->mapTo(m_window.get(), QPoint(0, 0)), panel->size());
    const QRect elsewhere = differenceBetween(window, grabbed(m_window.get()), panelArea);
    QVERIFY2(elsewhere.isEmpty() || buttonArea.contains(elsewhere), "the window changes beside the example");

    // Gone with the focus, pixel for pixel; and a click on the example gives it no focus back.
    QTest::keyClick(panel, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(grabbed(m_window.get()), window);
    clickWhereItLies(*m_window, zarnilo::lesson(lesson).explanationPanel);
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(grabbed(m_window.get()), window);
}

// Tab goes from OK to the web link and the mail link: each shows that it has the keyboard, in
// its own place, and loses the mark when Tab moves on.
void KeyboardPupilTest::theAboutWindowsLinksShowTheFocus()
{
    TFO_programie about(m_window.get());
    QVERIFY(showActive(about));
    QTRY_COMPARE(QApplication::focusWidget(), about.Button1);
    const QImage opened = grabbed(&about);
    for (QLabel *link : {about.Label5, about.Label17}) {
        const QImage before = grabbed(&about);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        const QRect changed = differenceBetween(before, grabbed(&about));
        const QRect linkArea = link->geometry();
        QVERIFY2(changed.intersects(linkArea), qPrintable(link->objectName() + " shows no mark of the focus"));
        const QString fault = linkMarkFault(before.copy(linkArea), grabbed(&about).copy(linkArea), 3.0, 4.5);
        QVERIFY2(fault.isEmpty(), qPrintable(link->objectName() + ": " + fault));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.Button1);
    const QRect left = differenceBetween(opened, grabbed(&about)) & (about.Label5->geometry() | about.Label17->geometry());
    QVERIFY2(left.isEmpty(), "a link keeps its mark after the focus left it");
}

void KeyboardPupilTest::spaceHoldsTheWholeExampleStillAndAgainLetsItGoOn_data()
{
    QTest::addColumn<int>("lesson");
    QTest::addColumn<int>("heldAt"); // milliseconds after the lesson was chosen
    QTest::addColumn<int>("key");
    QTest::addColumn<std::vector<Item>>("items"); // what the example moves
    const std::vector<Item> lesson1{Label7, Label8, Image1, Label9, Label10, Label11, Label12,
                                    Label13, Image2, Label17, Label14, Label15, Label16};
    const std::vector<Item> lesson3{Label18, Label19, Label24, Label25, Label29, Label28,
                                    Label30, Label31, Label32, Label33, Label34, Label35};
    const std::vector<Item> lesson4{Label39, Label40, Label43, Label44, Label45, Label42, Label41,
                                    Label48, Label49, Label50, Label51, Label52, Label46, Label47};
    QTest::newRow("lesson 1 at its start, Space") << 1 << 150 << int(Qt::Key_Space) << lesson1;
    QTest::newRow("lesson 1 half built, Enter") << 1 << 6'550 << int(Qt::Key_Return) << lesson1;
    QTest::newRow("lesson 3 mid-blink, Space") << 3 << 3'750 << int(Qt::Key_Space) << lesson3;
    QTest::newRow("lesson 3 complete, Space") << 3 << 8'050 << int(Qt::Key_Space) << lesson3;
    QTest::newRow("lesson 4 mid-blink, keypad Enter") << 4 << 6'750 << int(Qt::Key_Enter) << lesson4;
}

// Held, the whole example stands still, nothing blinking, for as long as the pupil reads it; let
// go, it takes up where it was held and goes on as it does without a hold. The voice tells which.
void KeyboardPupilTest::spaceHoldsTheWholeExampleStillAndAgainLetsItGoOn()
{
    QFETCH(int, lesson);
    QFETCH(int, heldAt);
    QFETCH(int, key);
    QFETCH(std::vector<Item>, items);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QStringList all;
    for (Item item : items)
        all << QString::fromUtf8(nameOf(item));

    // What the example shows after each of its next 120 ticks, unheld.
    chooseLesson(lesson);
    m_timers->advance(heldAt);
    QWidget *panel = widget(zarnilo::lesson(lesson).explanationPanel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel);
    const QStringList atTheKey = seenOf(items);
    std::vector<QStringList> unheld;
    for (int tick = 0; tick < 120; ++tick) {
        m_timers->advance(100);
        unheld.push_back(seenOf(items));
    }

    // The same again, held at the same moment for a minute. (Another lesson between stops the
    // timer, so that it starts afresh, on the same rhythm as the first time.)
    chooseLesson(lesson == 1 ? 3 : 1);
    m_timers->observe();
    chooseLesson(lesson);
    m_timers->advance(heldAt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(seenOf(items), atTheKey);
    QTest::keyClick(panel, Qt::Key(key), modifiers);
    QCOMPARE(m_said.last(), QString::fromUtf8(spoken::exampleHeld));
    QCOMPARE(seenOf(items), all);
    const QImage held = grabbed(panel);
    for (int second = 0; second < 60; ++second) {
        m_timers->advance(1000);
        QCOMPARE(seenOf(items), all);
    }
    QCOMPARE(grabbed(panel), held);

    QTest::keyClick(panel, Qt::Key(key), modifiers);
    QCOMPARE(m_said.last(), QString::fromUtf8(spoken::exampleGoesOn));
    QCOMPARE(seenOf(items), atTheKey);
    for (int tick = 0; tick < 120; ++tick) {
        m_timers->advance(100);
        QCOMPARE(seenOf(items), unheld[static_cast<std::size_t>(tick)]);
    }
    QCOMPARE(QApplication::focusWidget(), panel);
}

// Lesson 2 stands on the row it shows, and goes on from there with the next row a second later.
void KeyboardPupilTest::lesson2HoldsItsRow()
{
    chooseLesson(2);
    m_timers->advance(3'050);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *panel = widget(Panel3);
    QCOMPARE(QApplication::focusWidget(), panel);
    const QString row = caption(Label20), exponent = caption(Label21);
    QTest::keyClick(panel, Qt::Key_Space);
    QCOMPARE(m_said.last(), QString::fromUtf8(spoken::exampleHeld));
    m_timers->advance(30'000);
    QCOMPARE(caption(Label20), row);
    QCOMPARE(caption(Label21), exponent);

    QTest::keyClick(panel, Qt::Key_Space);
    QCOMPARE(m_said.last(), QString::fromUtf8(spoken::exampleGoesOn));
    m_timers->advance(900);
    QCOMPARE(caption(Label20), row);
    m_timers->advance(200);
    QCOMPARE(caption(Label21), QString::number(exponent.toInt() + 1));
}

// A lesson chosen again, or another one and back, starts its example as it always does: from the
// beginning, moving, whatever the pupil held before.
void KeyboardPupilTest::choosingALessonRunsAHeldExampleAsDesigned()
{
    const std::vector<Item> lesson1{Label7, Label8, Image1, Label9, Label10, Label11, Label12,
                                    Label13, Image2, Label17, Label14, Label15, Label16};
    for (int between : {1, 2, 5}) {
        chooseLesson(1);
        m_timers->advance(2'050);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(widget(Panel1), Qt::Key_Space);
        QCOMPARE(m_said.last(), QString::fromUtf8(spoken::exampleHeld));
        if (between != 1)
            chooseLesson(between);
        chooseLesson(1);
        QVERIFY(m_window->timers().settings(Timer::Timer1).enabled);
        m_timers->advance(150);
        QCOMPARE(seenOf(lesson1), QStringList());
        m_timers->advance(300);
        QCOMPARE(seenOf(lesson1), QStringList{QStringLiteral("Label7")});
    }
}

// Lessons 5 and 6 show their examples whole and still: Space or Enter there is answered by the
// voice, once, that the example does not move, and changes nothing on the screen. A click, or a
// key held down, holds nothing either.
void KeyboardPupilTest::staticExamplesAndClicksHoldNothing()
{
    for (int number : {5, 6}) {
        chooseLesson(number);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *panel = widget(lesson(number).explanationPanel);
        QCOMPARE(QApplication::focusWidget(), panel);
        const QImage before = grabbed(m_window.get());
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            const int said = int(m_said.size());
            QTest::keyClick(panel, key);
            QCOMPARE(m_said.mid(said), QStringList{QString::fromUtf8(spoken::exampleDoesNotMove)});
            QCOMPARE(grabbed(m_window.get()), before);
        }
    }

    chooseLesson(1);
    m_timers->advance(1'050);
    const int said = int(m_said.size());
    clickWhereItLies(*m_window, Panel1);
    QCOMPARE(QApplication::focusWidget(), widget(BitBtn1));
    QVERIFY(m_window->timers().settings(Timer::Timer1).enabled);
    QCOMPARE(int(m_said.size()), said);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), widget(Panel1));
    QTest::keyPress(widget(Panel1), Qt::Key_Space);
    for (int repeat = 0; repeat < 5; ++repeat) {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(widget(Panel1), &again);
    }
    QTest::keyRelease(widget(Panel1), Qt::Key_Space);
    QVERIFY(!m_window->timers().settings(Timer::Timer1).enabled);
    QCOMPARE(m_said.count(QString::fromUtf8(spoken::exampleHeld)), 1);
    QCOMPARE(m_said.count(QString::fromUtf8(spoken::exampleGoesOn)), 0);
}

void KeyboardPupilTest::anAnswerTypedOnTheTickOrTheArrowGoesIntoItsEdit_data()
{
    QTest::addColumn<int>("lesson");
    QTest::addColumn<int>("button"); // an Item
    QTest::addColumn<QString>("typed");
    const QString characters[] = {u"7"_s, u"-"_s, u"\u2212"_s, u","_s, u"."_s, u"0"_s};
    int next = 0;
    for (int lesson = 1; lesson <= lessonCount; ++lesson)
        for (bool tick : {true, false}) {
            const ExercisePanel &panel = zarnilo::lesson(lesson).exercise;
            const Item button = tick ? panel.checkButton : panel.nextButton;
            const QString typed = characters[next++ % std::size(characters)];
            QTest::addRow("lesson %d, %s, \"%s\"", lesson, tick ? "tick" : "arrow", qPrintable(typed))
                << lesson << int(button) << typed;
        }
}

// The pupil who Tabbed on to the tick, or came back to it, and types the answer: the characters go
// where they would have gone from the edit (the first one replacing what the edit held, as after
// Shift+Tab), and the keyboard stays there. In lesson 4, with no edit used yet, the first in Tab
// order takes them.
void KeyboardPupilTest::anAnswerTypedOnTheTickOrTheArrowGoesIntoItsEdit()
{
    QFETCH(int, lesson);
    QFETCH(int, button);
    QFETCH(QString, typed);
    const Item tickOrArrow = static_cast<Item>(button);
    chooseLesson(lesson);
    const std::vector<Item> seen = seenEdits();
    const Item expected = seen.size() == 1 ? seen.front() : firstInTabOrder(seen);
    for (Item item : seen)
        edit(item)->setText(u"99"_s);
    const std::vector<Item> emptied(zarnilo::lesson(lesson).exercise.answerEdits.begin(),
                                    zarnilo::lesson(lesson).exercise.answerEdits.end());
    std::map<Item, QString> before;
    for (Item item : emptied)
        before[item] = edit(item)->text();

    widget(tickOrArrow)->setFocus(Qt::TabFocusReason);
    QTest::sendKeyEvent(QTest::Click, widget(tickOrArrow), Qt::Key_unknown, typed, Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), widget(expected));
    QCOMPARE(edit(expected)->text(), typed);
    QTest::keyClicks(QApplication::focusWidget(), u"12"_s);
    QCOMPARE(edit(expected)->text(), typed + u"12"_s);
    for (Item item : emptied)
        if (item != expected && !(lesson >= 5 && item == MaskEdit1)) // MaskEdit1 mirrors the sub-panel's edit
            QCOMPARE(edit(item)->text(), before[item]);
    if (lesson >= 5)
        QCOMPARE(edit(MaskEdit1)->text(), typed + u"12"_s);
}

// The tick, the arrow and the edits of lesson 4, in the window's Tab order.
Item KeyboardPupilTest::firstInTabOrder(const std::vector<Item> &edits)
{
    for (Item item : form::tabOrder())
        if (std::ranges::find(edits, item) != edits.end())
            return item;
    return edits.front();
}

// Lesson 4 has two edits: typing on its tick goes on in the one the pupil last had the keyboard
// in; with the right answer typed that way, Enter there says it is right.
void KeyboardPupilTest::lesson4TypesIntoTheEditLastUsed()
{
    chooseLesson(4);
    for (Item used : {MaskEdit7, MaskEdit6, MaskEdit7}) {
        edit(used)->setFocus(Qt::TabFocusReason);
        for (Item button : {BitBtn10, BitBtn8}) {
            widget(button)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(widget(button), Qt::Key_5);
            QCOMPARE(QApplication::focusWidget(), widget(used));
            QCOMPARE(edit(used)->text(), u"5"_s);
        }
    }
    // The arrow drew a new task meanwhile? No: typing on it never clicks it.
    QCOMPARE(int(m_said.size()), 1);

    for (Item used : {MaskEdit6, MaskEdit7}) {
        edit(used)->setFocus(Qt::TabFocusReason);
        widget(BitBtn10)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(widget(BitBtn10), rightAnswerOf(used));
        QCOMPARE(edit(used)->text(), rightAnswerOf(used));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(m_said.last(), QString::fromUtf8(spoken::right));
}

// Space and Enter still press the tick and the arrow; a letter, or a digit with Ctrl, is not an
// answer and goes nowhere.
void KeyboardPupilTest::theTickAndTheArrowLeaveOtherKeysAlone()
{
    chooseLesson(1);
    typeInto(MaskEdit1, u"99"_s);
    for (Item button : {BitBtn4, BitBtn3}) {
        widget(button)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget(button), Qt::Key_X);
        QTest::keyClick(widget(button), Qt::Key_5, Qt::ControlModifier);
        QTest::keyClick(widget(button), Qt::Key_Plus);
        QCOMPARE(QApplication::focusWidget(), widget(button));
        QCOMPARE(edit(MaskEdit1)->text(), u"99"_s);
    }
    const int said = int(m_said.size());
    widget(BitBtn4)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget(BitBtn4), Qt::Key_Space);
    QCOMPARE(int(m_said.size()), said + 1);
    QVERIFY(m_said.last().startsWith(QString::fromUtf8(spoken::wrong)));
    QCOMPARE(QApplication::focusWidget(), widget(BitBtn4));
}

// Back in a filled edit by Shift+Tab, the sighted pupil sees its answer selected and replaces it by
// typing; the screen reader reads the edit by its name (what goes there, then the task), then the
// answer it holds, selected. Leaving it, no selection is left behind. (What the screen reader is
// told, and in what order, the test with Orca hears.)
void KeyboardPupilTest::aFilledEditReachedAgainIsSelectedForTheEyeAndNamedBeforeItsAnswer()
{
    chooseLesson(1);
    typeInto(MaskEdit1, u"12"_s);
    QTest::keyClick(edit(MaskEdit1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), widget(BitBtn4));
    QVERIFY(!edit(MaskEdit1)->hasSelectedText());

    QTest::keyClick(widget(BitBtn4), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), widget(MaskEdit1));
    QCOMPARE(edit(MaskEdit1)->selectedText(), u"12"_s);
    QAccessibleInterface *heard = accessible(edit(MaskEdit1));
    const QString task = QString::fromStdString(state().SpokenTask);
    QCOMPARE(heard->text(QAccessible::Name), QString::fromUtf8(spoken::exponent) + u": "_s + task);
    QCOMPARE(heard->text(QAccessible::Value), u"12"_s);
    int start = -1, end = -1;
    QCOMPARE(heard->textInterface()->selectionCount(), 1);
    heard->textInterface()->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));

    QTest::keyClick(edit(MaskEdit1), Qt::Key_Tab);
    QVERIFY(!edit(MaskEdit1)->hasSelectedText());
    QCOMPARE(heard->textInterface()->selectionCount(), 0);
    QTest::keyClick(widget(BitBtn4), Qt::Key_Backtab);
    QTest::keyClick(edit(MaskEdit1), Qt::Key_3);
    QCOMPARE(edit(MaskEdit1)->text(), u"3"_s);
}

void KeyboardPupilTest::aHeldExampleShowsASignOfItUntilItGoesOn_data()
{
    QTest::addColumn<int>("lesson");
    QTest::addColumn<int>("heldAt"); // a moment the whole example stands, so holding moves nothing
    QTest::addColumn<Contrast>("contrast");
    QTest::newRow("lesson 1") << 1 << 15'050 << Contrast::Designed;
    QTest::newRow("lesson 2") << 2 << 3'050 << Contrast::Designed;
    QTest::newRow("lesson 3") << 3 << 8'050 << Contrast::Designed;
    QTest::newRow("lesson 4") << 4 << 9'050 << Contrast::Designed;
    QTest::newRow("lesson 1, light text on black") << 1 << 15'050 << Contrast::HighInverse;
    QTest::newRow("lesson 2, light text on black") << 2 << 3'050 << Contrast::HighInverse;
    QTest::newRow("lesson 3, dark text on light") << 3 << 8'050 << Contrast::High;
}

// Held, the example shows a small sign in its lower right corner, in its text's colour; let go, the
// panel is again exactly as designed. Only the sign changes: the example stands as it stood.
void KeyboardPupilTest::aHeldExampleShowsASignOfItUntilItGoesOn()
{
    QFETCH(int, lesson);
    QFETCH(int, heldAt);
    QFETCH(Contrast, contrast);
    useDesignedLook(contrast);
    const auto designedAgain = qScopeGuard([] { useDesignedLook(Contrast::Designed); });
    chooseLesson(lesson);
    m_timers->advance(heldAt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *panel = widget(zarnilo::lesson(lesson).explanationPanel);
    QCOMPARE(QApplication::focusWidget(), panel);
    const QImage unheld = grabbed(panel);

    QTest::keyClick(panel, Qt::Key_Space);
    QCOMPARE(m_said.last(), QString::fromUtf8(spoken::exampleHeld));
    const QImage held = grabbed(panel);
    const QRect sign = differenceBetween(unheld, held);
    QVERIFY2(!sign.isEmpty(), "no sign of the hold");
    QVERIFY2(sign.width() <= 16 && sign.height() <= 16, "the sign is more than a small one");
    const QRect corner(panel->width() / 2, panel->height() / 2, panel->width() / 2 - 2, panel->height() / 2 - 2);
    QVERIFY2(corner.contains(sign), "the sign is not in the lower right corner, inside the frame");
    const QRgb ink = lookColour(form::black).rgb(); // the colour of the example's own text
    int inked = 0;
    for (int y = sign.top(); y <= sign.bottom(); ++y)
        for (int x = sign.left(); x <= sign.right(); ++x)
            inked += held.pixel(x, y) == ink ? 1 : 0;
    QVERIFY2(inked >= sign.width() * sign.height() / 2, "the sign is not drawn in the panel's text colour");
    m_timers->advance(5'000);
    QCOMPARE(grabbed(panel), held);

    QTest::keyClick(panel, Qt::Key_Space);
    QCOMPARE(m_said.last(), QString::fromUtf8(spoken::exampleGoesOn));
    QCOMPARE(grabbed(panel), unheld);

    // Held again and left for another lesson, the sign goes with the hold. (Lesson 2's row goes on
    // from where it was, so only the sign's corner is as it was.)
    QTest::keyClick(panel, Qt::Key_Space);
    QCOMPARE(grabbed(panel).copy(sign), held.copy(sign));
    chooseLesson(lesson == 1 ? 2 : 1);
    chooseLesson(lesson);
    m_timers->advance(heldAt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(grabbed(panel).copy(sign), unheld.copy(sign));
}

// The About window is made as its button goes down; the key that makes it the first time is the
// one that opens it, and OK shows its focus frame then too. (Run on its own, in a program in which
// no About window was made before.)
void KeyboardPupilTest::theFirstAboutWindowOpenedByKeysShowsItsFocus()
{
    QWidget *aboutButton = widget(BitBtn11);
    QTest::keyClick(widget(BitBtn1), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), aboutButton);
    QImage shown, withoutFrame;
    bool opened = false;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *about = qobject_cast<TFO_programie *>(QApplication::activeModalWidget());
        if (!about || QApplication::focusWidget() != about->Button1)
            return;
        watch.stop();
        opened = true;
        shown = about->Button1->grab().toImage();
        about->setAttribute(Qt::WA_KeyboardFocusChange, false);
        withoutFrame = about->Button1->grab().toImage();
        about->done(QDialog::Rejected);
    });
    watch.start();
    QTest::keyClick(aboutButton, Qt::Key_Space);
    watch.stop();
    QVERIFY(opened);
    QVERIFY2(shown != withoutFrame, "OK shows no focus frame");
}

// Where the desktop turns animations off, every moving example starts held: the sign shows it,
// and goes when the pupil lets the example play.
void KeyboardPupilTest::anExampleHeldForADesktopWithoutAnimationsShowsTheSign()
{
    m_window->logic().setAnimations(false);
    for (int number : {1, 2, 3, 4}) {
        chooseLesson(number);
        QWidget *panel = widget(lesson(number).explanationPanel);
        const auto *sign = panel->findChild<QWidget *>(u"HeldSign"_s, Qt::FindDirectChildrenOnly);
        QVERIFY2(sign && sign->isVisible(), qPrintable(u"lesson %1 shows no sign of its hold"_s.arg(number)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), panel);
        QTest::keyClick(panel, Qt::Key_Space);
        QCOMPARE(m_said.last(), QString::fromUtf8(spoken::exampleGoesOn));
        QVERIFY(!sign->isVisible());
    }
}

ZARNILO_QT_TEST_MAIN(KeyboardPupilTest)
#include "KeyboardPupilTest.moc"

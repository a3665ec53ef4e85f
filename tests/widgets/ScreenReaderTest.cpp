// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pupil who cannot see the screen gets from the real windows: answer edits that name their
// unknown and read the task, verdicts said where the focus is without moving it, worked examples
// heard whole, and About links that can be pressed without a mouse.

#include "Accessible.h"
#include "QtTestMain.h"
#include "WindowDriving.h"

#include "SpokenText.h"
#include "LessonTable.h"
#include "formatka4_Unit.h"
#include "o_programie_Unit.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace zarnilo;
using namespace Qt::StringLiterals;
using enum Item;

namespace {

using zarnilo::testing::accessible;

QString nameOf(QWidget *widget) { return accessible(widget)->text(QAccessible::Name); }
QString descriptionOf(QWidget *widget) { return accessible(widget)->text(QAccessible::Description); }

/// An item that tells more than its name is given to the screen reader as one name, which Orca
/// both says and shows on braille: `name: words`, or `name words` after a question mark.
QString heardWhole(const QString &name, const QString &words)
{
    return name + (name.endsWith(u'?') ? u" "_s : u": "_s) + words;
}

/// What the window handed the screen reader to say at once, in order. (Offscreen, Qt sends no
/// accessibility events at all: that Orca speaks them is for the end-to-end tests to hear.)
QStringList said;

QString digitsOf(const QString &caption)
{
    QString digits = caption;
    digits.remove(u'-');
    return digits;
}

} // namespace

/// Stands in for the desktop: remembers what it was asked to open.
class LinkSpy final : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl &url) { opened << url.toString(); }
};

class ScreenReaderTest : public QObject {
    Q_OBJECT

    TFormatka4 *m_window = nullptr;

    QWidget *widget(Item item) { return m_window->display().widget(item); }
    bool shown(Item item) { return widget(item)->isVisible(); }
    void click(Item button) { qobject_cast<QPushButton *>(widget(button))->click(); }
    void type(Item edit, const QString &text) { qobject_cast<QLineEdit *>(widget(edit))->setText(text); }
    QString taskWords() { return QString::fromStdString(m_window->logic().generators.spokenTask()); }

    /// Focuses the button as Tab would and presses Space on it, as a pupil does.
    void press(Item button)
    {
        widget(button)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget(button), Qt::Key_Space);
    }

    /// The edit(s) the task on screen is answered in, with the task's number captions.
    struct Task {
        std::vector<std::pair<Item, const char *>> edits;
        std::vector<Item> numbers;
    };
    Task taskOnScreen(int lesson)
    {
        switch (lesson) {
        case 1:
        case 2: return {{{MaskEdit1, "wykładnik"}}, {Label2}};
        case 3: return {{{MaskEdit1, "mianownik"}}, {Label22, Label23}};
        case 4: return {{{MaskEdit7, "stopień pierwiastka"}, {MaskEdit6, "wykładnik potęgi pod pierwiastkiem"}}, {Label117, Label119}};
        case 5:
            return shown(Panel11) ? Task{{{MaskEdit5, "wykładnik"}, {MaskEdit1, "wykładnik"}}, {Label112, Label115}}
                                  : Task{{{MaskEdit4, "wykładnik"}, {MaskEdit1, "wykładnik"}}, {Label108, Label109}};
        default:
            return shown(Panel9) ? Task{{{MaskEdit3, "wykładnik"}, {MaskEdit1, "wykładnik"}}, {Label100, Label101}}
                                 : Task{{{MaskEdit2, "podstawa"}, {MaskEdit1, "podstawa"}}, {Label93, Label96}};
        }
    }

private slots:
    void init()
    {
        m_window = new TFormatka4;
        QVERIFY(testing::showActive(*m_window));
        said.clear();
        QObject::connect(&m_window->display().announcer(), &Announcer::said, [](const QString &message) { said << message; });
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    // Each edit names its unknown and reads the task on screen; each number of the task is in the
    // words, as the screen shows it. Several tasks a lesson, so both templates of lessons 5 and 6 come.
    void answerEditsNameTheirUnknownAndReadTheTask_data()
    {
        QTest::addColumn<int>("lesson");
        for (int lesson = 1; lesson <= 6; ++lesson)
            QTest::addRow("lesson %d", lesson) << lesson;
    }

    void answerEditsNameTheirUnknownAndReadTheTask()
    {
        QFETCH(int, lesson);
        click(zarnilo::lesson(lesson).button);
        for (int task = 0; task < 12; ++task) {
            const QString words = taskWords();
            QVERIFY(words.contains(QString::fromUtf8(spoken::unknown)));
            for (const auto &[edit, name] : taskOnScreen(lesson).edits) {
                QCOMPARE(nameOf(widget(edit)), heardWhole(QString::fromUtf8(name), words));
                QCOMPARE(descriptionOf(widget(edit)), QString()); // said once, as part of the name
                QCOMPARE(accessible(widget(edit))->role(), QAccessible::EditableText);
            }
            // Every number on screen is heard: as its digits, an exponent as its ordinal, and
            // lesson 4's exponent as the fraction it is.
            const auto captionOf = [&](Item number) { return qobject_cast<QLabel *>(widget(number))->text(); };
            if (lesson == 4) {
                const std::string fraction = spoken::fraction(captionOf(Label117).toStdString(), captionOf(Label119).toStdString());
                QVERIFY2(words.contains(QString::fromStdString(fraction)), qPrintable(words));
                continue;
            }
            for (Item number : taskOnScreen(lesson).numbers) {
                for (const QString &part : captionOf(number).split(u' ', Qt::SkipEmptyParts)) {
                    if (part == u"=" || part == u"x")
                        continue;
                    const QString ordinal = QString::fromStdString(spoken::ordinal(part.toStdString()));
                    QVERIFY2(words.contains(digitsOf(part)) || words.contains(ordinal), qPrintable(part + u" not in: "_s + words));
                }
            }
            click(lesson == 4 ? BitBtn8 : BitBtn3);
        }
    }

    // The verdict is said once, at once, and leaves nothing behind: the focus stays on the button,
    // which keeps its own name and no description, so moving on says no old verdict again.
    void verdictIsSaidOnceWithoutMovingTheFocus()
    {
        click(BitBtn5); // lesson 3
        const QString answer = QString::fromStdString(m_window->logic().state().ExpectedAnswer);
        type(MaskEdit1, u"x"_s);
        said.clear();
        press(BitBtn4);
        QCOMPARE(qobject_cast<QLabel *>(widget(Label4))->text(), u"Odp:  "_s + answer);
        press(BitBtn4); // the same verdict again is said again
        type(MaskEdit1, answer);
        press(BitBtn4);
        QCOMPARE(said, (QStringList{u"Źle, odpowiedź: "_s + answer, u"Źle, odpowiedź: "_s + answer, u"Dobrze"_s}));
        QCOMPARE(QApplication::focusWidget(), widget(BitBtn4));
        QCOMPARE(nameOf(widget(BitBtn4)), u"Sprawdź"_s);
        QCOMPARE(descriptionOf(widget(BitBtn4)), QString());

        said.clear();
        widget(MaskEdit1)->setFocus(Qt::BacktabFocusReason);
        widget(BitBtn4)->setFocus(Qt::TabFocusReason);
        QCOMPARE(said, QStringList());
        QVERIFY(!nameOf(widget(MaskEdit1)).contains(u"Dobrze"));
    }

    // Moving on shows no answer: the pupil hears what the face shows, then the new task, which is
    // what the edit now reads.
    void nextSaysWhatTheFaceShowsThenTheNewTask_data()
    {
        QTest::addColumn<Item>("lesson");
        QTest::addColumn<Item>("next");
        QTest::addColumn<Item>("edit");
        QTest::addColumn<bool>("right");
        QTest::newRow("lesson 1, right") << BitBtn1 << BitBtn3 << MaskEdit1 << true;
        QTest::newRow("lesson 3, wrong") << BitBtn5 << BitBtn3 << MaskEdit1 << false;
        QTest::newRow("lesson 4, wrong") << BitBtn6 << BitBtn8 << MaskEdit6 << false;
    }

    void nextSaysWhatTheFaceShowsThenTheNewTask()
    {
        QFETCH(Item, lesson);
        QFETCH(Item, next);
        QFETCH(Item, edit);
        QFETCH(bool, right);
        click(lesson);
        type(edit, right ? QString::fromStdString(m_window->logic().state().ExpectedAnswer) : u"?"_s);
        said.clear();
        press(next);
        QCOMPARE(said, QStringList{(right ? u"Dobrze. "_s : u"Źle. "_s) + taskWords()});
        QVERIFY(nameOf(widget(edit)).endsWith(taskWords()));
        QCOMPARE(QApplication::focusWidget(), widget(next));
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Without announcements a message is said by an unseen notification that tells it shows: never
    // on the screen, never in the Tab order. Orca 43 says and flashes on braille the showing labels
    // inside it, leaving out any that repeat its name: so the notification has no name, and its one
    // label, which tells it shows, carries the message.
    void messagesAreSaidByAnUnseenNotification()
    {
        QWidget *speaker = m_window->display().announcer().speaker();
        QVERIFY(speaker);
        QAccessibleInterface *notification = accessible(speaker);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QCOMPARE(notification->childCount(), 1);
        QAccessibleInterface *label = notification->child(0);
        QCOMPARE(label->role(), QAccessible::StaticText);
        for (Item button : {BitBtn1, BitBtn6}) {
            press(button);
            QCOMPARE(label->text(QAccessible::Name), said.last());
            QCOMPARE(notification->text(QAccessible::Name), QString());
        }
        QVERIFY(!label->state().invisible);
        QVERIFY(label->relations().isEmpty());
        QVERIFY(!speaker->isVisible());
        QCOMPARE(speaker->focusPolicy(), Qt::NoFocus);
    }
#endif

    // A screen reader reads an edit's line run by run of text attributes: one run holds the whole
    // answer, wherever it is asked, so "-9" is read whole and not as "-".
    void answerEditsTextIsReadInOneRun()
    {
        click(BitBtn5); // lesson 3
        for (const QString &answer : {u"-9"_s, u"11"_s, u"1"_s, QString()}) {
            type(MaskEdit1, answer);
            QAccessibleTextInterface *text = accessible(widget(MaskEdit1))->textInterface();
            QVERIFY(text);
            QCOMPARE(text->characterCount(), answer.size());
            QCOMPARE(text->text(0, text->characterCount()), answer);
            for (int offset = 0; offset <= answer.size(); ++offset) {
                int start = -1;
                int end = -1;
                text->attributes(offset, &start, &end);
                QCOMPARE(start, 0);
                QCOMPARE(end, answer.size());
            }
        }
    }

    // A screen reader asks for any part of the edit's text, from any offset, and reads what the
    // pupil selects or deletes as those offsets give it: selecting the "2" of "125" reads "2", not
    // "25". Every range of a few answers, through the interfaces the screen reader uses.
    void answerEditsTextIsGivenFromAnyOffset_data()
    {
        QTest::addColumn<QString>("answer");
        for (const QString &answer : {u"125"_s, u"-9"_s, u"7"_s, u"-12"_s, QString()})
            QTest::newRow(answer.isEmpty() ? "empty" : qPrintable(answer)) << answer;
    }

    void answerEditsTextIsGivenFromAnyOffset()
    {
        QFETCH(QString, answer);
        click(BitBtn5); // lesson 3
        auto *edit = qobject_cast<QLineEdit *>(widget(MaskEdit1));
        QAccessibleInterface *interface = accessible(edit);
        QAccessibleTextInterface *text = interface->textInterface();
        QAccessibleEditableTextInterface *editable = interface->editableTextInterface();
        QVERIFY(text && editable);
        for (int start = 0; start <= answer.size(); ++start) {
            for (int end = start; end <= answer.size(); ++end) {
                const QString part = answer.mid(start, end - start);
                const QString range = u"%1..%2 of \"%3\""_s.arg(start).arg(end).arg(answer);
                type(MaskEdit1, answer);
                QCOMPARE(edit->text(), answer);
                QVERIFY2(text->text(start, end) == part, qPrintable(range + u": "_s + text->text(start, end)));

                text->setSelection(0, start, end);
                int selectedFrom = -1;
                int selectedTo = -1;
                text->selection(0, &selectedFrom, &selectedTo);
                QCOMPARE(text->selectionCount(), start < end ? 1 : 0);
                if (start < end) {
                    QVERIFY2(selectedFrom == start && selectedTo == end, qPrintable(range));
                    QCOMPARE(edit->selectedText(), part);
                    QCOMPARE(text->text(selectedFrom, selectedTo), part);
                }

                editable->deleteText(start, end);
                QVERIFY2(edit->text() == answer.left(start) + answer.mid(end), qPrintable(range + u": "_s + edit->text()));
                QCOMPARE(text->characterCount(), answer.size() - part.size());
            }
            if (start < answer.size()) {
                type(MaskEdit1, answer);
                int charFrom = -1;
                int charTo = -1;
                QCOMPARE(text->textAtOffset(start, QAccessible::CharBoundary, &charFrom, &charTo), answer.mid(start, 1));
                QCOMPARE(charFrom, start);
                QCOMPARE(charTo, start + 1);
            }
        }
    }

    // The pupil selects the "2" of "125" from the keyboard, as Orca's user does.
    void aSelectionMadeByKeysIsReadAsSelected()
    {
        click(BitBtn5); // lesson 3
        type(MaskEdit1, u"125"_s);
        QWidget *edit = widget(MaskEdit1);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Right);
        QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
        QAccessibleTextInterface *text = accessible(edit)->textInterface();
        int from = -1;
        int to = -1;
        text->selection(0, &from, &to);
        QCOMPARE(text->text(from, to), u"2"_s);
        QCOMPARE(text->cursorPosition(), 2);
    }

    // Pressing a lesson button says which lesson is on and reads its task, the focus staying put.
    void choosingALessonSaysItsTask()
    {
        press(BitBtn6); // lesson 4
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].startsWith(u"potęga o wykładniku wymiernym. Zadanie: "_s + taskWords()),
                 qPrintable(said[0]));
        QCOMPARE(QApplication::focusWidget(), widget(BitBtn6));
    }

    // The next Tab after a lesson button reads that lesson's worked example, as one whole: its
    // pieces on the screen are not read one by one. The panel shows that it has the keyboard, and
    // Tab goes on from it to where it went before.
    void workedExampleIsTheStopAfterItsLessonButton_data()
    {
        QTest::addColumn<Item>("button");
        QTest::addColumn<Item>("panel");
        QTest::addColumn<Item>("after");
        QTest::newRow("lesson 1") << BitBtn1 << Panel1 << BitBtn3;
        QTest::newRow("lesson 2") << BitBtn2 << Panel3 << BitBtn5;
        QTest::newRow("lesson 3") << BitBtn5 << Panel4 << BitBtn6;
        QTest::newRow("lesson 4") << BitBtn6 << Panel5 << BitBtn7;
        QTest::newRow("lesson 5") << BitBtn7 << Panel6 << BitBtn9;
        QTest::newRow("lesson 6") << BitBtn9 << Panel7 << BitBtn11;
    }

    void workedExampleIsTheStopAfterItsLessonButton()
    {
        QFETCH(Item, button);
        QFETCH(Item, panel);
        QFETCH(Item, after);
        press(button);
        const QImage unfocused = widget(panel)->grab().toImage();
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widget(panel));
        QCOMPARE(accessible(widget(panel))->childCount(), 0);
        QVERIFY(nameOf(widget(panel)).contains(u"równa się"));
        QCOMPARE(descriptionOf(widget(panel)), QString());
        QVERIFY(widget(panel)->grab().toImage() != unfocused);
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widget(after));
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Backtab);
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), widget(button));
    }

    // The worked examples are heard whole whatever the reveal shows, each panel's heading first and
    // nothing of it twice.
    void explanationPanelsAreHeardWhole_data()
    {
        QTest::addColumn<Item>("panel");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<Timer>("reveal");
        QTest::newRow("lesson 1") << Panel1 << u"Jak wyrazić liczbę za pomocą potęgi?"_s << Timer::Timer1;
        QTest::newRow("lesson 3") << Panel4 << u"Stosowanie potęg o wykładniku ujemnym"_s << Timer::Timer5;
        QTest::newRow("lesson 4") << Panel5 << u"Stosowanie potęg o wykładniku wymiernym"_s << Timer::Timer6;
        QTest::newRow("lesson 5") << Panel6 << u"Działania na potęgach"_s << Timer::Timer3;
        QTest::newRow("lesson 6") << Panel7 << u"Działania na potęgach"_s << Timer::Timer3;
    }

    void explanationPanelsAreHeardWhole()
    {
        QFETCH(Item, panel);
        QFETCH(QString, heading);
        QFETCH(Timer, reveal);
        const QString heard = nameOf(widget(panel));
        QVERIFY2(heard.startsWith(heading), qPrintable(heard));
        const QString example = heard.mid(heardWhole(heading, {}).size());
        QVERIFY(example.contains(u"równa się"));
        QVERIFY(!example.contains(heading));
        QCOMPARE(descriptionOf(widget(panel)), QString());
        for (int tick = 0; tick < 60; ++tick) {
            m_window->logic().onTick(reveal);
            QCOMPARE(nameOf(widget(panel)), heard);
        }
    }

    // What a braille display shows of each lesson's worked example, from its start: the heading,
    // one mark, and the example's first words, with no mark doubled where the heading ends a sentence.
    void workedExampleFollowsItsHeadingAfterOneMark_data()
    {
        QTest::addColumn<Item>("button");
        QTest::addColumn<Item>("panel");
        QTest::addColumn<QString>("start");
        QTest::newRow("lesson 1") << BitBtn1 << Panel1 << u"Jak wyrazić liczbę za pomocą potęgi? Jeden biliard, czyli"_s;
        QTest::newRow("lesson 2") << BitBtn2 << Panel3
                                  << u"Każdą liczbę można przedstawić jako iloczyn pewnej liczby i pewnej potęgi liczby 10: 12345,6 równa się"_s;
        QTest::newRow("lesson 3") << BitBtn5 << Panel4 << u"Stosowanie potęg o wykładniku ujemnym: 5 do potęgi minus trzeciej"_s;
        QTest::newRow("lesson 4") << BitBtn6 << Panel5 << u"Stosowanie potęg o wykładniku wymiernym: 5 do potęgi dwie piąte"_s;
        QTest::newRow("lesson 5") << BitBtn7 << Panel6 << u"Działania na potęgach: 5 do potęgi minus piątej"_s;
        QTest::newRow("lesson 6") << BitBtn9 << Panel7 << u"Działania na potęgach: 9 do potęgi szóstej"_s;
    }

    void workedExampleFollowsItsHeadingAfterOneMark()
    {
        QFETCH(Item, button);
        QFETCH(Item, panel);
        QFETCH(QString, start);
        press(button);
        const QString heard = nameOf(widget(panel));
        QVERIFY2(heard.startsWith(start), qPrintable(heard));
        for (const QString &doubled : {u"?:"_s, u".:"_s, u"::"_s, u" :"_s, u"  "_s})
            QVERIFY2(!heard.contains(doubled), qPrintable(doubled + u" in "_s + heard));
    }

    // Lesson 2's panel reads the row on screen and the way the comma moves, row by row.
    void lesson2ReadsTheRowOnScreen()
    {
        QWidget *panel = widget(Panel3);
        const QString heading = heardWhole(QString::fromUtf8(spoken::shiftHeading), {});
        for (int tick = 0; tick < 24; ++tick) {
            m_window->logic().onTick(Timer::Timer4);
            const QString equation = qobject_cast<QLabel *>(widget(Label20))->text();
            const QString exponent = qobject_cast<QLabel *>(widget(Label21))->text();
            QVERIFY2(nameOf(panel).startsWith(heading), qPrintable(nameOf(panel)));
            const QString words = nameOf(panel).mid(heading.size());
            const QString factor = equation.section(u' ', 2, 2);
            QVERIFY2(words.startsWith(u"12345,6 równa się "_s + factor + u" razy 10 do potęgi "_s), qPrintable(words));
            QVERIFY2(words.contains(u"potęgi "_s + QString::fromStdString(spoken::ordinal(exponent.toStdString())) + u"."_s),
                     qPrintable(words));
            const bool left = qobject_cast<QLabel *>(widget(Label26))->text().contains(u"w lewo");
            QVERIFY2(words.contains(left ? u"w lewo"_s : u"w prawo"_s), qPrintable(words));
        }
    }

    // The About window reads as a dialog, and each link can be pressed, which does what a click
    // does: the desktop gets the address and the window stays open.
    void aboutLinksCanBePressed()
    {
        TFO_programie about;
        about.show();
        QAccessibleInterface *window = accessible(&about);
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(window->text(QAccessible::Name), u"O programie"_s);

        for (QLabel *link : {about.Label5, about.Label17}) {
            QAccessibleInterface *interface = accessible(link);
            QCOMPARE(interface->role(), QAccessible::Link);
            QCOMPARE(interface->text(QAccessible::Name), link->text());
            QAccessibleActionInterface *actions = interface->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        LinkSpy spy;
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &spy, "open");
        accessible(about.Label5)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        accessible(about.Label17)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        QCOMPARE(spy.opened.size(), 2);
        QVERIFY(spy.opened[0].startsWith(u"http://"));
        QVERIFY(spy.opened[1].startsWith(u"mailto:") && spy.opened[1].endsWith(u"?subject=Brindel2.0"));
        QVERIFY(about.isVisible());
    }
};

ZARNILO_QT_TEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile text in every answer edit of the real main window: characters outside the Basic
// Multilingual Plane, combining marks, direction marks, control characters and a line of 10,000
// characters, typed, pasted and committed by an input method. Each edit keeps at most three UTF-16
// units and never half a character, and an answer is judged by exact equality alone: the right
// answer with an invisible mark added is wrong.

#include "DrivenWindowFixture.h"
#include "QtTestMain.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace zarnilo;
using namespace zarnilo::reliability;

namespace {

enum class Entry { Typed,
                   Pasted,
                   InputMethod };

QString emoji() { return QString::fromUtf8("\xF0\x9F\x98\x80"); } // U+1F600, two units

QString repeated(const QString &piece, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

/// The lesson that shows the edit, and the sub-panel it lies on (if any).
struct EditHome {
    Item edit;
    Item lessonButton;
    Item panel;
};

// clang-format off
const EditHome editHomes[] = {
    {Item::MaskEdit1, Item::BitBtn1, Item::Panel2},  {Item::MaskEdit2, Item::BitBtn9, Item::Panel8},
    {Item::MaskEdit3, Item::BitBtn9, Item::Panel9},  {Item::MaskEdit4, Item::BitBtn7, Item::Panel10},
    {Item::MaskEdit5, Item::BitBtn7, Item::Panel11}, {Item::MaskEdit6, Item::BitBtn6, Item::Panel12},
    {Item::MaskEdit7, Item::BitBtn6, Item::Panel12},
};
// clang-format on

} // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(zarnilo::Item)

class HostileTextTest final : public DrivenWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void hostileTextInEveryEdit_data();
    void hostileTextInEveryEdit();
    void inputMethodCommitPastTheEnd_data();
    void inputMethodCommitPastTheEnd();
    void markedRightAnswerIsWrong_data();
    void markedRightAnswerIsWrong();

private:
    QLineEdit *edit(Item item) const { return m_invariants->edit(item); }
    QString caption(Item item) const { return m_invariants->label(item)->text(); }
    bool showEdit(const EditHome &home);
    void clear(QLineEdit *edit);
    void enter(QLineEdit *edit, const QString &text, Entry how);
    void restTheFace();
    /// The right answer of the task on screen, as the pupil would work it out, per edit.
    QList<QPair<Item, QString>> rightAnswers() const;
};

void HostileTextTest::initTestCase()
{
    const QString failed = startWindow();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void HostileTextTest::cleanupTestCase()
{
    stopWindow();
}

/// Chooses the edit's lesson and draws tasks until its sub-panel shows.
bool HostileTextTest::showEdit(const EditHome &home)
{
    click(home.lessonButton);
    for (int attempt = 0; attempt < 400 && !m_window->display().widget(home.panel)->isVisible(); ++attempt) {
        QTest::qWait(1); // a new task is drawn from the time of day
        click(m_window->logic().state().ExerciseKind == 4 ? Item::BitBtn8 : Item::BitBtn3);
    }
    return edit(home.edit)->isVisible();
}

void HostileTextTest::clear(QLineEdit *target)
{
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
}

void HostileTextTest::enter(QLineEdit *target, const QString &text, Entry how)
{
    target->setFocus(Qt::TabFocusReason);
    switch (how) {
    case Entry::Typed: // one key press per character; one outside the BMP comes as two units at once
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length =
                text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
            i += length - 1;
        }
        break;
    case Entry::Pasted:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::InputMethod: {
        QInputMethodEvent composing(text, {});
        QApplication::sendEvent(target, &composing);
        QInputMethodEvent committing;
        committing.setCommitString(text);
        QApplication::sendEvent(target, &committing);
        break;
    }
    }
}

/// Runs the face to its end, so that AnswerCorrect is 0 again.
void HostileTextTest::restTheFace()
{
    for (int i = 0; i < 100 && m_window->timers().settings(Timer::Timer2).interval != 0; ++i)
        m_timers->advance(100);
    QCOMPARE(m_window->timers().settings(Timer::Timer2).interval, 0);
    QVERIFY(!m_window->logic().state().AnswerCorrect);
}

QList<QPair<Item, QString>> HostileTextTest::rightAnswers() const
{
    const LessonState &state = m_window->logic().state();
    if (state.ExerciseKind == 4)
        return {{Item::MaskEdit6, caption(Item::Label117)}, {Item::MaskEdit7, caption(Item::Label119)}};
    const QString answer = QString::fromStdString(state.ExpectedAnswer);
    for (const auto &[panel, subEdit] : {std::pair{Item::Panel8, Item::MaskEdit2}, {Item::Panel9, Item::MaskEdit3}, {Item::Panel10, Item::MaskEdit4}, {Item::Panel11, Item::MaskEdit5}})
        if (m_window->display().widget(panel)->isVisible())
            return {{subEdit, answer}};
    return {{Item::MaskEdit1, answer}};
}

void HostileTextTest::hostileTextInEveryEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QString>("kept");

    struct Case {
        const char *name;
        QString text;
        QString keptTyped;  // what stays when typed key by key
        QString keptPasted; // what stays when pasted or committed by an input method
    };
    const QString e = emoji();
    const QString one = QString::fromUtf8("\xF0\x9D\x9F\x99");   // U+1D7D9 double-struck 1
    const QString two = QString::fromUtf8("\xF0\x9D\x9F\x9A");   // U+1D7DA double-struck 2
    const QString cjk = QString::fromUtf8("\xF0\xA0\x80\x80");   // U+20000
    const QString thumb = QString::fromUtf8("\xF0\x9F\x91\x8D"); // U+1F44D
    const QString tone = QString::fromUtf8("\xF0\x9F\x8F\xBD");  // U+1F3FD skin tone modifier
    const QString high(QChar(0xD83D)), low(QChar(0xDE00));
    const QList<Case> cases{
        {"an emoji", e, e, e},
        {"two emoji: the second does not fit", e + e, e, e},
        {"a digit and an emoji", "1" + e, "1" + e, "1" + e},
        {"two digits and an emoji: no half of it", "12" + e, "12", "12"},
        {"an emoji and two digits", e + "12", e + "1", e + "1"},
        {"double-struck digits", one + two, one, one},
        {"an emoji with a skin tone", thumb + tone, thumb, thumb},
        {"a CJK ideograph of plane 2", cjk + "5", cjk + "5", cjk + "5"},
        {"a combining accent", QStringLiteral("3\u0301"), QStringLiteral("3\u0301"), QStringLiteral("3\u0301")},
        {"stacked combining marks", QStringLiteral("e\u0301\u0302\u0303"), QStringLiteral("e\u0301\u0302"),
         QStringLiteral("e\u0301\u0302")},
        {"Arabic-Indic digits", QStringLiteral("\u0663\u0664\u0665\u0666"), QStringLiteral("\u0663\u0664\u0665"),
         QStringLiteral("\u0663\u0664\u0665")},
        // Marks without a glyph of their own are characters like any other.
        {"a right-to-left mark", QStringLiteral("\u200F-3"), QStringLiteral("\u200F-3"), QStringLiteral("\u200F-3")},
        {"a right-to-left override", QStringLiteral("\u202E12"), QStringLiteral("\u202E12"), QStringLiteral("\u202E12")},
        {"a zero-width space", QStringLiteral("3\u200B"), QStringLiteral("3\u200B"), QStringLiteral("3\u200B")},
        {"a byte order mark", QStringLiteral("\uFEFF7"), QStringLiteral("\uFEFF7"), QStringLiteral("\uFEFF7")},
        // A key press whose text is a control character (Tab, Return, Escape, ...) inserts nothing;
        // pasted or committed, control characters stay as they are.
        {"control characters", QStringLiteral("\a\x1b"
                                              "3"),
         QStringLiteral("3"), QStringLiteral("\a\x1b"
                                             "3")},
        {"a tab and a line break", QStringLiteral("\t5\n6"), QStringLiteral("56"), QStringLiteral("\t5\n")},
        {"a NUL", QStringLiteral("1") + QChar(0) + QStringLiteral("2"), QStringLiteral("12"),
         QStringLiteral("1") + QChar(0) + QStringLiteral("2")},
        {"a lone high surrogate", high + "1", "1", "1"},
        {"a lone low surrogate", low + "1", "1", "1"},
        {"halves in the wrong order", low + high + "9", "9", "9"},
        {"a line of 10,000 digits", repeated(QStringLiteral("1234567890"), 1000), QStringLiteral("123"),
         QStringLiteral("123")},
        {"a line of 5,000 emoji", repeated(e, 5000), e, e},
        {"a digit and 4,999 emoji", "7" + repeated(e, 4999), "7" + e, "7" + e},
    };
    for (const Case &c : cases) {
        QTest::addRow("%s, typed", c.name) << c.text << Entry::Typed << c.keptTyped;
        QTest::addRow("%s, pasted", c.name) << c.text << Entry::Pasted << c.keptPasted;
        QTest::addRow("%s, input method", c.name) << c.text << Entry::InputMethod << c.keptPasted;
    }
}

// Every edit keeps exactly the expected text, in its lesson; a mirrored edit's text reaches
// MaskEdit1 whole; a check judges the text by exact equality with the answer.
void HostileTextTest::hostileTextInEveryEdit()
{
    QFETCH(QString, text);
    QFETCH(Entry, how);
    QFETCH(QString, kept);
    QVERIFY(kept.size() <= 3 && halfSurrogateIn(kept).isEmpty()); // the table itself

    for (const EditHome &home : editHomes) {
        const QString name = QString::fromUtf8(nameOf(home.edit));
        QVERIFY2(showEdit(home), qPrintable(name + " never showed"));
        QLineEdit *target = edit(home.edit);
        clear(target);
        QCOMPARE(target->text(), QString());
        enter(target, text, how);
        QVERIFY2(target->text() == kept,
                 qPrintable(QStringLiteral("%1 holds \"%2\", expected \"%3\"").arg(name, escaped(target->text()), escaped(kept))));
        const bool mirrored = home.panel != Item::Panel2 && home.panel != Item::Panel12;
        if (mirrored)
            QVERIFY2(edit(Item::MaskEdit1)->text() == kept,
                     qPrintable("MaskEdit1 holds \"" + escaped(edit(Item::MaskEdit1)->text()) + "\""));

        // Judged by exact equality: right only where every edit holds exactly its answer.
        restTheFace();
        bool right = true;
        QStringList answers;
        for (const auto &[item, answer] : rightAnswers()) {
            right = right && edit(item)->text() == answer;
            answers << answer;
        }
        const bool panel12 = home.panel == Item::Panel12;
        click(panel12 ? Item::BitBtn10 : Item::BitBtn4);
        const QString answerLabel = caption(panel12 ? Item::Label118 : Item::Label4);
        if (panel12)
            std::swap(answers[0], answers[1]); // the label names the root's index first
        QCOMPARE(answerLabel, right ? QString() : QStringLiteral("Odp:  ") + answers.join(QStringLiteral(", ")));
        QCOMPARE(m_window->logic().state().AnswerCorrect, right);
        if (const QString broken = m_invariants->check(); !broken.isEmpty())
            QFAIL(qPrintable(name + ": " + broken));
    }
}

void HostileTextTest::inputMethodCommitPastTheEnd_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("start"); // where the commit starts, relative to the cursor at the end
    QTest::newRow("digits one past the end of an empty edit") << QString() << QStringLiteral("12345") << 1;
    QTest::newRow("digits two past the end of one digit") << QStringLiteral("7") << QStringLiteral("12") << 2;
    QTest::newRow("an emoji past the end of two digits") << QStringLiteral("12") << emoji() << 1;
    QTest::newRow("emoji far past the end") << QString() << repeated(emoji(), 4) << 5;
}

// An input method may say its text starts beyond the end of the edit's text: QLineEdit then pads
// the text with blanks up to there and would insert the commit past the three-unit limit.
void HostileTextTest::inputMethodCommitPastTheEnd()
{
    QFETCH(QString, before);
    QFETCH(QString, commit);
    QFETCH(int, start);
    for (const EditHome &home : editHomes) {
        const QString name = QString::fromUtf8(nameOf(home.edit));
        QVERIFY2(showEdit(home), qPrintable(name + " never showed"));
        QLineEdit *target = edit(home.edit);
        clear(target);
        enter(target, before, Entry::Typed);
        QCOMPARE(target->text(), before);
        QInputMethodEvent committing;
        committing.setCommitString(commit, start, 0);
        QApplication::sendEvent(target, &committing);
        const QString text = target->text();
        QVERIFY2(text.size() <= 3, qPrintable(QStringLiteral("%1 holds %2 units: \"%3\"").arg(name).arg(text.size()).arg(escaped(text))));
        QVERIFY2(halfSurrogateIn(text).isEmpty(), qPrintable(name + " holds \"" + escaped(text) + "\""));
        QVERIFY2(text.startsWith(before), qPrintable(name + " holds \"" + escaped(text) + "\""));
        // Past what was there, nothing but the blanks of the padding and the commit's beginning.
        const QString added = text.mid(before.size());
        QVERIFY2(commit.startsWith(QString(added).remove(QRegularExpression(QStringLiteral("^ +")))),
                 qPrintable(name + " holds \"" + escaped(text) + "\""));
        if (const QString broken = m_invariants->check(); !broken.isEmpty())
            QFAIL(qPrintable(name + ": " + broken));
    }
}

void HostileTextTest::markedRightAnswerIsWrong_data()
{
    QTest::addColumn<Item>("lessonButton");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("before"); // the mark before the answer, else after it

    struct Mark {
        const char *name;
        QString text;
        bool before, after;
    };
    const QList<Mark> marks{
        {"a zero-width space", QStringLiteral("\u200B"), true, true},
        {"a zero-width non-joiner", QStringLiteral("\u200C"), true, true},
        {"a zero-width joiner", QStringLiteral("\u200D"), true, true},
        {"a left-to-right mark", QStringLiteral("\u200E"), true, true},
        {"a right-to-left mark", QStringLiteral("\u200F"), true, true},
        {"a right-to-left override", QStringLiteral("\u202E"), true, false},
        {"a byte order mark", QStringLiteral("\uFEFF"), true, true},
        {"a no-break space", QStringLiteral("\u00A0"), true, true},
        {"a combining acute accent", QStringLiteral("\u0301"), false, true},
        {"a blank", QStringLiteral(" "), true, true},
        {"a plus sign", QStringLiteral("+"), true, false},
        {"a leading zero", QStringLiteral("0"), true, false},
    };
    const QList<QPair<const char *, Item>> lessons{
        {"lesson 1", Item::BitBtn1}, {"lesson 4", Item::BitBtn6}, {"lesson 5", Item::BitBtn7}};
    for (const auto &[lesson, button] : lessons)
        for (const Mark &m : marks) {
            if (m.before)
                QTest::addRow("%s, %s before", lesson, m.name) << button << m.text << true;
            if (m.after)
                QTest::addRow("%s, %s after", lesson, m.name) << button << m.text << false;
        }
}

// The right answer is right; the same answer with the mark pasted in is wrong, shows the right
// answer, and leaves the face sad; the next command judges it wrong as well.
void HostileTextTest::markedRightAnswerIsWrong()
{
    QFETCH(Item, lessonButton);
    QFETCH(QString, mark);
    QFETCH(bool, before);

    click(lessonButton);
    const int kind = m_window->logic().state().ExerciseKind;
    // A task whose answer leaves room for the mark within three units; in lesson 4 one whose two
    // numbers differ, so that the answer label tells the root's index from the power.
    const auto suits = [this] {
        const QList<QPair<Item, QString>> answers = rightAnswers();
        return answers.first().second.size() <= 2 && (answers.size() == 1 || answers[0].second != answers[1].second);
    };
    for (int attempt = 0; attempt < 400 && !suits(); ++attempt) {
        QTest::qWait(1);
        click(kind == 4 ? Item::BitBtn8 : Item::BitBtn3);
    }
    QVERIFY(suits());
    const QList<QPair<Item, QString>> answers = rightAnswers();
    const Item tick = kind == 4 ? Item::BitBtn10 : Item::BitBtn4;
    const Item answerLabel = kind == 4 ? Item::Label118 : Item::Label4;
    const QString shownWhenWrong = kind == 4 ? QStringLiteral("Odp:  ") + answers[1].second + ", " + answers[0].second
                                             : QStringLiteral("Odp:  ") + answers[0].second;

    // The exact answer is right.
    restTheFace();
    for (const auto &[item, answer] : answers) {
        clear(edit(item));
        enter(edit(item), answer, Entry::Typed);
        QCOMPARE(edit(item)->text(), answer);
    }
    click(tick);
    QCOMPARE(caption(answerLabel), QString());
    QVERIFY(m_window->logic().state().AnswerCorrect);

    // With the mark, pasted as a pupil would bring it in from elsewhere, it is wrong.
    restTheFace();
    const auto &[first, answer] = answers.first();
    const QString marked = before ? mark + answer : answer + mark;
    clear(edit(first));
    enter(edit(first), marked, Entry::Pasted);
    QVERIFY2(edit(first)->text() == marked, qPrintable("the edit holds \"" + escaped(edit(first)->text()) + "\""));
    if (kind == 5)
        QVERIFY2(edit(Item::MaskEdit1)->text() == marked, qPrintable("MaskEdit1 holds \"" + escaped(edit(Item::MaskEdit1)->text()) + "\""));
    click(tick);
    QCOMPARE(caption(answerLabel), shownWhenWrong);
    QVERIFY(!m_window->logic().state().AnswerCorrect);
    for (int i = 0; i < 20; ++i) { // and the face stays sad to its end
        m_timers->advance(100);
        QVERIFY(!m_window->logic().state().AnswerCorrect);
    }

    // The next command judges it the same way, silently.
    restTheFace();
    click(kind == 4 ? Item::BitBtn8 : Item::BitBtn3);
    QVERIFY(!m_window->logic().state().AnswerCorrect);
    QCOMPARE(caption(answerLabel), QString());
    if (const QString broken = m_invariants->check(); !broken.isEmpty())
        QFAIL(qPrintable(broken));
}

ZARNILO_QT_TEST_MAIN(HostileTextTest)

#include "HostileTextTest.moc"

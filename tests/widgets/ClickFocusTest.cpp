// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A sighted pupil clicks about the window while thinking: on the worked example, a label, the face,
// the background. None of these may take the keyboard from the answer edit, or what the pupil
// types next goes nowhere. Only the edits and the buttons take the focus on a click.

#include "QtTestMain.h"
#include "ShownWindowFixture.h"

#include "formatka4_Unit.h"
#include "LessonTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>

using namespace zarnilo;
using namespace zarnilo::testing;
using enum Item;

namespace {

bool takesInput(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractButton *>(widget))
            return true;
    return false;
}

/// A point of the window inside `widget` where a click reaches no edit or button, if any. Shapes,
/// pictures and face boxes let clicks through to what lies below them, as they do on the screen.
std::optional<QPoint> clickableIn(QWidget &window, const QWidget *widget)
{
    const QRect shown = QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()).intersected(window.rect());
    for (int y = shown.top() + 1; y < shown.bottom(); y += 3)
        for (int x = shown.left() + 1; x < shown.right(); x += 3)
            if (!takesInput(window.childAt(x, y)))
                return QPoint(x, y);
    return std::nullopt;
}

/// A point where the click reaches the window itself, between its items.
std::optional<QPoint> onTheBackground(QWidget &window)
{
    for (int y = 1; y < window.height(); y += 3)
        for (int x = 1; x < window.width(); x += 3)
            if (!window.childAt(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace

class ClickFocusTest final : public ShownWindowFixture {
    Q_OBJECT

private slots:
    void clicksOnWhatIsNotAnEditOrAButtonLeaveTheFocus_data();
    void clicksOnWhatIsNotAnEditOrAButtonLeaveTheFocus();

private:
    QLineEdit *answerEdit() const;
    bool clickKeepsFocus(const QPoint &at, const QString &what);
};

/// The edit the pupil types the answer into: the first edit in the Tab order that shows whole.
QLineEdit *ClickFocusTest::answerEdit() const
{
    for (QWidget *widget = m_window->nextInFocusChain(); widget != m_window.get(); widget = widget->nextInFocusChain()) {
        auto *edit = qobject_cast<QLineEdit *>(widget);
        if (edit && edit->isVisible() && liesOnTopAtItsMiddle(edit))
            return edit;
    }
    return nullptr;
}

bool ClickFocusTest::clickKeepsFocus(const QPoint &at, const QString &what)
{
    QWidget *before = QApplication::focusWidget();
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
    if (QApplication::focusWidget() == before)
        return true;
    qWarning("a click on %s at %d,%d moved the focus from %s to %s", qPrintable(what), at.x(), at.y(),
             qPrintable(before ? before->objectName() : "nothing"),
             qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing"));
    return false;
}

void ClickFocusTest::clicksOnWhatIsNotAnEditOrAButtonLeaveTheFocus_data()
{
    QTest::addColumn<int>("lesson");
    for (const Lesson &row : lessonTable)
        QTest::addRow("lesson %d", row.number) << row.number;
}

void ClickFocusTest::clicksOnWhatIsNotAnEditOrAButtonLeaveTheFocus()
{
    QFETCH(int, lesson);
    const Lesson &on = zarnilo::lesson(lesson);
    clickWhereItLies(*m_window, on.button);
    QVERIFY(item(on.explanationPanel)->isVisible());
    QLineEdit *edit = answerEdit();
    QVERIFY(edit);
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, middleOf(edit));
    QCOMPARE(QApplication::focusWidget(), edit);

    // The worked example where the pupil's eye is: its middle, over its formula.
    const QWidget *example = item(on.explanationPanel);
    QVERIFY(clickKeepsFocus(middleOf(example), "the worked example"));

    // Every item that shows, but the edits and buttons, and the window's own background. The worked
    // example's reveal goes on meanwhile, as it does while a pupil clicks about.
    QStringList clicked;
    for (int i = 0; i < itemCount; ++i) {
        QWidget *widget = m_window->display().widget(static_cast<Item>(i));
        if (!widget->isVisible() || takesInput(widget))
            continue;
        if (const std::optional<QPoint> at = clickableIn(*m_window, widget)) {
            QVERIFY(clickKeepsFocus(*at, widget->objectName()));
            clicked << widget->objectName();
        }
    }
    const std::optional<QPoint> background = onTheBackground(*m_window);
    QVERIFY(background);
    QVERIFY(clickKeepsFocus(*background, QStringLiteral("the window's background")));
    for (Item shown : {on.explanationPanel, on.exercise.faceBox, Shape8})
        QVERIFY2(clicked.contains(QString::fromUtf8(nameOf(shown))), qPrintable(clicked.join(u' ')));

    QTest::keyClick(m_window->windowHandle(), '7');
    QCOMPARE(edit->text(), QStringLiteral("7"));
}

ZARNILO_QT_TEST_MAIN(ClickFocusTest)
#include "ClickFocusTest.moc"

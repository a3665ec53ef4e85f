// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What must hold of the main window between any two events, whatever came before: the state
// record within its ranges, the panels that the lesson on screen shows, the edits' three-unit
// limit, the answer labels' two forms, the timers as the lesson runs them, and the keyboard
// reaching only what the pupil sees whole.

#include "FormPanel.h"
#include "formatka4_Unit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>

namespace zarnilo::reliability {

/// Empty when `text` holds no half of a surrogate pair.
inline QString halfSurrogateIn(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return QStringLiteral("a lone high surrogate at unit %1").arg(i);
            ++i;
        } else if (c.isLowSurrogate()) {
            return QStringLiteral("a lone low surrogate at unit %1").arg(i);
        }
    }
    return {};
}

/// The text with every unit outside printable ASCII written as \uXXXX, for messages.
inline QString escaped(const QString &text)
{
    QString out;
    for (const QChar c : text)
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F ? QString(c)
                                                         : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    return out;
}

inline constexpr std::array<Item, 7> answerEdits{Item::MaskEdit1, Item::MaskEdit2, Item::MaskEdit3, Item::MaskEdit4,
                                                 Item::MaskEdit5, Item::MaskEdit6, Item::MaskEdit7};
// The explanation panel of lessons 1 to 6, in this order.
inline constexpr std::array<Item, 6> explanationPanels{Item::Panel1, Item::Panel3, Item::Panel4,
                                                       Item::Panel5, Item::Panel6, Item::Panel7};
inline constexpr std::array<Item, 4> subPanels{Item::Panel8, Item::Panel9, Item::Panel10, Item::Panel11};

class WindowInvariants {
public:
    explicit WindowInvariants(TFormatka4 &window) : m_window(window)
    {
        m_label4 = label(Item::Label4)->text();
        m_label118 = label(Item::Label118)->text();
        for (QWidget *w : window.findChildren<QWidget *>())
            if (w->window() == &window && (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w)))
                m_keyboardItems << w;
        m_panels = window.findChildren<FormPanel *>();
    }

    QWidget *widget(Item item) const { return m_window.display().widget(item); }
    QLabel *label(Item item) const { return qobject_cast<QLabel *>(widget(item)); }
    QLineEdit *edit(Item item) const { return qobject_cast<QLineEdit *>(widget(item)); }

    /// Empty when everything holds; else what does not.
    QString check()
    {
        QStringList broken;
        const auto fail = [&broken](const QString &what) { broken << what; };
        const LessonState &state = m_window.logic().state();
        const int kind = state.ExerciseKind;

        // The state record.
        if (kind > 6)
            fail(QStringLiteral("ExerciseKind is %1").arg(kind));
        if (m_lessonChosen && kind == 0)
            fail(QStringLiteral("ExerciseKind went back to 0 after a lesson was chosen"));
        m_lessonChosen = m_lessonChosen || kind != 0;
        if (state.ShiftRow < 1 || state.ShiftRow > 12)
            fail(QStringLiteral("ShiftRow is %1").arg(state.ShiftRow));
        if (state.ShiftDirection != 1 && state.ShiftDirection != -1)
            fail(QStringLiteral("ShiftDirection is %1").arg(state.ShiftDirection));
        if (state.FaceFrame < 0 || state.FaceFrame > 10)
            fail(QStringLiteral("FaceFrame is %1").arg(state.FaceFrame));
        if (state.FaceStep != 1 && state.FaceStep != -1)
            fail(QStringLiteral("FaceStep is %1").arg(state.FaceStep));
        if (state.FaceFrame == 0 && state.FaceStep != 1)
            fail(QStringLiteral("FaceFrame is 0 but FaceStep is %1").arg(state.FaceStep));

        // The face: at rest exactly when its stepper does not tick; the painter always ticks.
        const TimerSettings stepper = m_window.timers().settings(Timer::Timer2);
        if (!stepper.enabled || (stepper.interval != 0 && stepper.interval != 100))
            fail(QStringLiteral("Timer2 enabled %1 on %2 ms").arg(stepper.enabled).arg(stepper.interval));
        if (stepper.interval == 0 && (state.FaceFrame != 10 || state.FaceStep != -1 || state.AnswerCorrect))
            fail(QStringLiteral("the face stepper is stopped but FaceFrame %1, FaceStep %2, AnswerCorrect %3")
                     .arg(state.FaceFrame)
                     .arg(state.FaceStep)
                     .arg(state.AnswerCorrect));
        const TimerSettings painter = m_window.timers().settings(Timer::Timer3);
        if (!painter.enabled || painter.interval != 100)
            fail(QStringLiteral("Timer3 enabled %1 on %2 ms").arg(painter.enabled).arg(painter.interval));

        // The lesson's own animation timer runs, unless the pupil holds its example still, and no
        // other. Only a moving example can be held.
        if (state.ExampleHeld && (kind < 1 || kind > 4))
            fail(QStringLiteral("the example of lesson %1 is held").arg(kind));
        const std::array<std::pair<Timer, int>, 4> animations{
            {{Timer::Timer1, 1}, {Timer::Timer4, 2}, {Timer::Timer5, 3}, {Timer::Timer6, 4}}};
        for (const auto &[timer, lesson] : animations)
            if (m_window.timers().settings(timer).enabled != (kind == lesson && !state.ExampleHeld))
                fail(QStringLiteral("%1 is %2 in lesson %3")
                         .arg(QString::fromUtf8(nameOf(timer)))
                         .arg(m_window.timers().settings(timer).enabled ? "on" : "off")
                         .arg(kind));

        // Panels. Every lesson command hides all explanation panels but its own, so exactly one is
        // not hidden once a lesson is chosen (none before): never two, one covering the other.
        QStringList explanation;
        for (Item panel : explanationPanels)
            if (!widget(panel)->isHidden())
                explanation << QString::fromUtf8(nameOf(panel));
        if (kind == 0 && !explanation.isEmpty())
            fail(QStringLiteral("before any lesson %1 shows").arg(explanation.join(u',')));
        if (kind != 0) {
            const Item own = explanationPanels[static_cast<std::size_t>(kind - 1)];
            if (explanation != QStringList{QString::fromUtf8(nameOf(own))} || !widget(own)->isVisible())
                fail(QStringLiteral("lesson %1 shows explanation panels [%2]").arg(kind).arg(explanation.join(u',')));
        }
        // The exercise slot: Panel2 from the first lesson on, Panel12 over it in lesson 4 only,
        // where Panel2 lies out of sight and so is hidden from the keyboard and screen readers.
        const bool panel2 = !widget(Item::Panel2)->isHidden(), panel12 = !widget(Item::Panel12)->isHidden();
        if (panel2 != (kind != 0 && kind != 4) || panel12 != (kind == 4))
            fail(QStringLiteral("lesson %1 with Panel2 %2 and Panel12 %3")
                     .arg(kind)
                     .arg(panel2 ? "shown" : "hidden")
                     .arg(panel12 ? "shown" : "hidden"));
        // Sub-panels: the form creates all four shown inside the hidden Panel2; the first lesson
        // command hides them, and from then on only lessons 5 and 6 show one, of their own.
        QStringList subShown, subSeen;
        for (Item panel : subPanels) {
            if (!widget(panel)->isHidden())
                subShown << QString::fromUtf8(nameOf(panel));
            if (widget(panel)->isVisible())
                subSeen << QString::fromUtf8(nameOf(panel));
        }
        if (subSeen.size() > 1)
            fail(QStringLiteral("sub-panels %1 are all visible").arg(subSeen.join(u',')));
        if (kind != 0) {
            const QStringList allowed = kind == 5   ? QStringList{"Panel10", "Panel11"}
                                        : kind == 6 ? QStringList{"Panel8", "Panel9"}
                                                    : QStringList{};
            const bool right = allowed.isEmpty() ? subShown.isEmpty()
                                                 : subShown.size() == 1 && allowed.contains(subShown.first());
            if (!right)
                fail(QStringLiteral("lesson %1 shows sub-panels [%2]").arg(kind).arg(subShown.join(u',')));
        }

        // Edits: at most three UTF-16 units, never half a character.
        for (Item item : answerEdits) {
            const QLineEdit *e = edit(item);
            const QString text = e->text();
            if (text.size() > 3 || e->maxLength() != 3)
                fail(QStringLiteral("%1 holds %2 units \"%3\" (limit %4)")
                         .arg(e->objectName())
                         .arg(text.size())
                         .arg(escaped(text))
                         .arg(e->maxLength()));
            if (const QString half = halfSurrogateIn(text); !half.isEmpty())
                fail(QStringLiteral("%1 holds %2: \"%3\"").arg(e->objectName(), half, escaped(text)));
        }

        // Answer labels: "Odp:" until the first judgement on their panel, then empty or "Odp:  " and
        // the right answer, as the check command wrote it for the task then on screen.
        checkAnswerLabel(Item::Label4, m_label4, m_label4Changed, broken, [&](const QString &shown) {
            static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
            if (shown != QString::fromStdString(state.ExpectedAnswer))
                return QStringLiteral("not the expected answer %1").arg(QString::fromStdString(state.ExpectedAnswer));
            // Before the first task of Panel2 the expected answer is still empty; a check given
            // then would show nothing after "Odp:  " (the tick button behind Panel12 was once
            // reachable with Tab in lesson 4 first). Any answer that a task set is a whole number.
            if (shown.isEmpty())
                ++m_emptyAnswersShown;
            else if (!number.match(shown).hasMatch())
                return QStringLiteral("not a whole number");
            if (const QLineEdit *seen = answerEditSeen(); seen->text() == shown)
                return QStringLiteral("shown although %1 holds the right answer").arg(seen->objectName());
            return QString();
        });
        checkAnswerLabel(Item::Label118, m_label118, m_label118Changed, broken, [&](const QString &shown) {
            static const QRegularExpression pair(QStringLiteral("^-?[0-9]+, -?[0-9]+$"));
            const QString index = label(Item::Label119)->text(), power = label(Item::Label117)->text();
            if (!pair.match(shown).hasMatch())
                return QStringLiteral("not two whole numbers");
            if (shown != index + QStringLiteral(", ") + power)
                return QStringLiteral("not the task's index and power %1, %2").arg(index, power);
            if (edit(Item::MaskEdit6)->text() == power && edit(Item::MaskEdit7)->text() == index)
                return QStringLiteral("shown although MaskEdit6 and MaskEdit7 hold the right answer");
            return QString();
        });

        // The keyboard: Tab stops at no item that a shown panel lies over, even in part (an answer
        // edit peeking out from under a sub-panel is no place to type into). Judged by Qt's own
        // stacking and geometry, not by the window's covering rule.
        for (QWidget *w : m_keyboardItems)
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible())
                if (const QString panel = panelOver(w); !panel.isEmpty())
                    fail(QStringLiteral("Tab reaches %1 under %2").arg(w->objectName(), panel));

        // The QTimers behind the settings: never an interval-0 QTimer spinning the event loop.
        // (Checked by the caller, who owns the simulated clock.)
        return broken.join(QStringLiteral("; "));
    }

    bool lessonChosen() const { return m_lessonChosen; }
    /// How often Label4 came to show "Odp:  " with the empty answer of a Panel2 that had no task yet.
    int emptyAnswersShown() const { return m_emptyAnswersShown; }

private:
    /// The edit of Panel2 the pupil answers in: that of the shown sub-panel in lessons 5 and 6.
    const QLineEdit *answerEditSeen() const
    {
        const std::array<std::pair<Item, Item>, 4> subPanelEdits{{{Item::Panel8, Item::MaskEdit2},
                                                                  {Item::Panel9, Item::MaskEdit3},
                                                                  {Item::Panel10, Item::MaskEdit4},
                                                                  {Item::Panel11, Item::MaskEdit5}}};
        for (const auto &[panel, seen] : subPanelEdits)
            if (widget(panel)->isVisible())
                return edit(seen);
        return edit(Item::MaskEdit1);
    }

    /// The item's rectangle in the window, cut to the widgets that hold it.
    QRect onScreen(const QWidget *w) const
    {
        QRect seen(w->mapTo(&m_window, QPoint(0, 0)), w->size());
        for (const QWidget *p = w->parentWidget(); p && p != &m_window; p = p->parentWidget())
            seen &= QRect(p->mapTo(&m_window, QPoint(0, 0)), p->size());
        return seen;
    }

    /// The widget and the widgets around it, the window's own child first.
    QList<const QWidget *> chainTo(const QWidget *w) const
    {
        QList<const QWidget *> chain;
        for (; w && w != &m_window; w = w->parentWidget())
            chain.prepend(w);
        return chain;
    }

    /// Where the two chains part, the two widgets are siblings, and Qt paints its later child on top.
    bool stackedOver(const QWidget *upper, const QWidget *lower) const
    {
        const QList<const QWidget *> u = chainTo(upper), l = chainTo(lower);
        qsizetype i = 0;
        while (i < u.size() && i < l.size() && u[i] == l[i])
            ++i;
        if (i == u.size() || i == l.size())
            return false; // one holds the other
        const QObjectList &siblings = u[i]->parentWidget()->children();
        return siblings.indexOf(u[i]) > siblings.indexOf(l[i]);
    }

    /// The name of a shown panel that does not hold the item and lies over some of it, else empty.
    QString panelOver(const QWidget *w) const
    {
        const QRect seen = onScreen(w);
        if (seen.isEmpty())
            return {};
        for (const FormPanel *panel : m_panels)
            if (panel->isVisible() && !panel->isAncestorOf(w) && onScreen(panel).intersects(seen) && stackedOver(panel, w))
                return panel->objectName();
        return {};
    }

    template <typename Judge>
    void checkAnswerLabel(Item item, QString &last, bool &changed, QStringList &broken, Judge judgeNewAnswer)
    {
        static const QString start = QStringLiteral("Odp:"), prefix = QStringLiteral("Odp:  ");
        const QString text = label(item)->text();
        const QString name = QString::fromUtf8(nameOf(item));
        if (text == last) {
            if (!changed && text != start)
                broken << QStringLiteral("%1 starts with \"%2\"").arg(name, escaped(text));
            return;
        }
        changed = true;
        last = text;
        if (text.isEmpty())
            return;
        if (text == start) {
            broken << QStringLiteral("%1 shows the start caption again").arg(name);
            return;
        }
        if (!text.startsWith(prefix)) {
            broken << QStringLiteral("%1 shows \"%2\"").arg(name, escaped(text));
            return;
        }
        // Only a wrong check writes the answer, and nothing else changes in the same event.
        if (const QString why = judgeNewAnswer(text.mid(prefix.size())); !why.isEmpty())
            broken << QStringLiteral("%1 shows \"%2\": %3").arg(name, escaped(text), why);
    }

    TFormatka4 &m_window;
    QList<QWidget *> m_keyboardItems; // the edits and buttons of the main window
    QList<FormPanel *> m_panels;
    bool m_lessonChosen = false;
    QString m_label4, m_label118;
    bool m_label4Changed = false, m_label118Changed = false;
    int m_emptyAnswersShown = 0;
};

} // namespace zarnilo::reliability

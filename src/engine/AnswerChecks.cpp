// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerChecks.h"

#include "SpokenText.h"

namespace zarnilo {

using enum Item;
using enum Timer;

namespace {

// Two blanks after the colon, as the answer labels have always shown it.
constexpr std::string_view answerPrefix = "Odp:  ";

} // namespace

AnswerChecks::AnswerChecks(LessonState &state, Display &display, Timers &timers, Generators &generators)
    : m_state(state), m_display(display), m_timers(timers), m_generators(generators)
{
}

bool AnswerChecks::answerOnPanel2IsRight() const
{
    return sameText(m_display.text(MaskEdit1), m_state.ExpectedAnswer);
}

// Lesson 4 expects the pair that the task shows: the power under the root is the exponent's
// numerator, the root's index its denominator.
bool AnswerChecks::answerOnPanel12IsRight() const
{
    return sameText(m_display.text(MaskEdit6), m_display.caption(Label117)) &&
           sameText(m_display.text(MaskEdit7), m_display.caption(Label119));
}

// The face runs on from where it is if it already runs: an unchanged interval restarts nothing.
void AnswerChecks::startFace(Item faceBox)
{
    m_timers.setInterval(Timer2, 100);
    m_display.show(faceBox);
}

void AnswerChecks::BitBtn4Click()
{
    const bool right = answerOnPanel2IsRight();
    if (right) {
        m_display.setCaption(Label4, "");
        m_state.AnswerCorrect = true;
    } else {
        m_display.setCaption(Label4, std::string(answerPrefix) + m_state.ExpectedAnswer);
    }
    startFace(PaintBox1);
    m_display.announce(spoken::checkVerdict(right, m_state.ExpectedAnswer));
}

void AnswerChecks::BitBtn10Click()
{
    const bool right = answerOnPanel12IsRight();
    const std::string answer = m_display.caption(Label119) + ", " + m_display.caption(Label117); // the index first
    if (right) {
        m_display.setCaption(Label118, "");
        m_state.AnswerCorrect = true;
    } else {
        m_display.setCaption(Label118, std::string(answerPrefix) + answer);
    }
    startFace(PaintBox2);
    m_display.announce(spoken::rootCheckVerdict(right, m_display.caption(Label119), m_display.caption(Label117)));
}

// The answer is judged before the generator replaces the task; the edits are emptied after it, so
// the new task starts empty; the answer label is emptied whatever the answer, so that moving on
// never reveals it.
void AnswerChecks::BitBtn3Click()
{
    m_display.hide({Panel9, Panel8, Panel11, Panel10});

    const bool lesson4 = m_state.ExerciseKind == 4;
    if (lesson4 ? answerOnPanel12IsRight() : answerOnPanel2IsRight())
        m_state.AnswerCorrect = true;
    m_display.show(lesson4 ? PaintBox2 : PaintBox1);
    m_display.setCaption(lesson4 ? Label118 : Label4, "");
    m_timers.setInterval(Timer2, 100);

    m_generators.generate(m_state.ExerciseKind);

    if (lesson4) {
        m_display.setText(MaskEdit6, "");
        m_display.setText(MaskEdit7, "");
    } else {
        m_display.setText(MaskEdit1, "");
        // The sub-panel edits are emptied too: what the pupil sees there is what gets judged.
        for (Item edit : {MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5})
            m_display.setText(edit, "");
    }
    // Moving on shows no answer, so the pupil hears only what the face shows, then the new task.
    m_display.announce(spoken::nextVerdict(m_state.AnswerCorrect, m_generators.spokenTask()));
}

void AnswerChecks::mirrorIntoAnswerEdit(Item edit)
{
    m_display.setText(MaskEdit1, m_display.text(edit));
}

void AnswerChecks::MaskEdit2Change() { mirrorIntoAnswerEdit(MaskEdit2); }
void AnswerChecks::MaskEdit3Change() { mirrorIntoAnswerEdit(MaskEdit3); }
void AnswerChecks::MaskEdit4Change() { mirrorIntoAnswerEdit(MaskEdit4); }
void AnswerChecks::MaskEdit5Change() { mirrorIntoAnswerEdit(MaskEdit5); }

} // namespace zarnilo

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerChecks.h"

#include "LessonTable.h"
#include "SpokenText.h"

#include <algorithm>

namespace zarnilo {

using enum Item;

namespace {

// Two blanks after the colon, as the answer labels have always shown it.
constexpr std::string_view answerPrefix = "Odp:  ";

} // namespace

bool isAnswerCharacter(std::string_view typed)
{
    constexpr std::string_view minusSign = "\u2212";
    return (typed.size() == 1 && std::string_view("0123456789-,.").find(typed.front()) != std::string_view::npos) ||
           typed == minusSign;
}

AnswerChecks::AnswerChecks(LessonState &state, Display &display, AnswerFace &face, Generators &generators)
    : m_state(state), m_display(display), m_face(face), m_generators(generators)
{
}

// In lessons 5 and 6 the shown sub-panel lies over MaskEdit1, which keeps whatever was mirrored
// or typed into it before: the pupil answers in the sub-panel's own edit, and that is what counts.
Item AnswerChecks::answeredIn(Item edit) const
{
    const Lesson *onScreen = lessonOnScreen(m_state.ExerciseKind);
    if (edit != MaskEdit1 || !onScreen)
        return edit;
    for (const SubPanel &subPanel : onScreen->subPanels)
        if (m_display.visibleFlag(subPanel.panel))
            return subPanel.edit;
    return edit;
}

// The panel's edits are listed in Tab order; in lessons 5 and 6 the one on the screen is the shown
// sub-panel's.
Item AnswerChecks::answerEditOn(const ExercisePanel &panel, std::optional<Item> lastUsed) const
{
    const auto onScreen = [&](Item edit) {
        return std::ranges::any_of(panel.judged, [&](const JudgedEdit &judged) { return answeredIn(judged.edit) == edit; });
    };
    if (lastUsed && onScreen(*lastUsed))
        return *lastUsed;
    const auto first = std::ranges::find_if(panel.answerEdits, onScreen);
    return first != panel.answerEdits.end() ? *first : answeredIn(panel.judged.front().edit);
}

bool AnswerChecks::isRight(const ExercisePanel &panel) const
{
    return std::ranges::all_of(panel.judged, [this](const JudgedEdit &judged) {
        const std::string expected =
            judged.expectedCaption ? m_display.caption(*judged.expectedCaption) : m_state.ExpectedAnswer;
        return sameText(m_display.text(answeredIn(judged.edit)), expected);
    });
}

std::string AnswerChecks::rightAnswer(const ExercisePanel &panel) const
{
    std::string answer;
    for (const JudgedEdit &judged : panel.judged) {
        if (!answer.empty())
            answer += ", ";
        answer += judged.expectedCaption ? m_display.caption(*judged.expectedCaption) : m_state.ExpectedAnswer;
    }
    return answer;
}

// The task and the pupil's text stay, so the pupil may try again. The face shows this verdict, also
// when the face of an earlier one is still running: happy beside "Odp:" would contradict it.
bool AnswerChecks::check(const ExercisePanel &panel)
{
    const bool right = isRight(panel);
    m_display.setCaption(panel.answerLabel, right ? std::string() : std::string(answerPrefix) + rightAnswer(panel));
    m_state.AnswerCorrect = right;
    m_face.start(panel.faceBox);
    return right;
}

void AnswerChecks::BitBtn4Click()
{
    const bool right = check(panel2);
    m_display.announce(spoken::checkVerdict(right, m_state.ExpectedAnswer));
}

void AnswerChecks::BitBtn10Click()
{
    const bool right = check(panel12);
    const std::string index = m_display.caption(rootTaskLabels.index);
    const std::string power = m_display.caption(rootTaskLabels.power);
    m_display.announce(spoken::rootCheckVerdict(right, {.index = index, .power = power}));
}

// The answer is judged before the generator replaces the task, and while the sub-panel it was typed
// in still shows; the edits are emptied after the generator, so the new task starts empty; the
// answer label is emptied whatever the answer, so that moving on never reveals it.
void AnswerChecks::BitBtn3Click()
{
    const ExercisePanel &panel = exercisePanelOf(m_state.ExerciseKind);
    const bool right = isRight(panel);
    hideEverySubPanel(m_display);

    m_state.AnswerCorrect = right;
    m_face.start(panel.faceBox);
    m_display.setCaption(panel.answerLabel, "");

    m_generators.generate(m_state.ExerciseKind);

    for (Item edit : panel.answerEdits)
        m_display.setText(edit, "");
    // Moving on shows no answer, so the pupil hears only what the face shows, then the new task.
    m_display.announce(spoken::nextVerdict(m_state.AnswerCorrect, m_state.SpokenTask));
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

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnswerFace.h"
#include "Display.h"
#include "Generators.h"
#include "LessonState.h"

#include <optional>
#include <string>
#include <string_view>

namespace zarnilo {

struct ExercisePanel;

/// The equality rule: an answer is right when its text is the expected text, character for
/// character. Nothing is trimmed and nothing is read as a number: " 3", "03", "+3" are not "3".
constexpr bool sameText(std::string_view answer, std::string_view expected)
{
    return answer == expected;
}

/// Whether `typed`, the UTF-8 text of one key, is what an answer is written with: a digit, a minus
/// sign (the hyphen-minus or the minus sign U+2212) or a decimal separator ("," or ".").
bool isAnswerCharacter(std::string_view typed);

/// The tick and arrow buttons of the two exercise panels, and the mirrors that copy the
/// sub-panel edits of lessons 5 and 6 into the answer edit. What is judged is always the text of
/// the edit the pupil sees: in lessons 5 and 6 that of the shown sub-panel.
class AnswerChecks {
public:
    AnswerChecks(LessonState &state, Display &display, AnswerFace &face, Generators &generators);

    void BitBtn4Click();  // check the answer on Panel2
    void BitBtn10Click(); // check the answer on Panel12 (lesson 4)
    void BitBtn3Click();  // next task, from BitBtn3 and BitBtn8 alike

    /// The answer edit that the pupil means when typing an answer while the tick or the arrow of
    /// `panel` has the keyboard: of its edits on the screen, the one last used (`lastUsed`), or
    /// else the first in Tab order.
    Item answerEditOn(const ExercisePanel &panel, std::optional<Item> lastUsed) const;

    void MaskEdit2Change();
    void MaskEdit3Change();
    void MaskEdit4Change();
    void MaskEdit5Change();

private:
    bool check(const ExercisePanel &panel);
    Item answeredIn(Item edit) const;
    bool isRight(const ExercisePanel &panel) const;
    std::string rightAnswer(const ExercisePanel &panel) const;
    void mirrorIntoAnswerEdit(Item edit);

    LessonState &m_state;
    Display &m_display;
    AnswerFace &m_face;
    Generators &m_generators;
};

} // namespace zarnilo

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowLogic.h"

#include "LessonTable.h"

namespace zarnilo {

// Only a reference to `m_random` is handed on here, because the member is not built until the
// other constructor runs. That constructor builds members in the order the class declares them, so
// the source is ready before `generators` receives it.
MainWindowLogic::MainWindowLogic(Display &display, Timers &timers, Clock &clock)
    : MainWindowLogic(display, timers, clock, m_random)
{
}

// The parts take references to one another, so their declaration order in the class matters:
// `generators` precedes `lessons` and `checks`, `face` precedes `checks`, and `reveals` precedes
// `hold`. Reordering this list alone changes nothing.
MainWindowLogic::MainWindowLogic(Display &display, Timers &timers, Clock &clock, RandomSource &random)
    : generators(m_state, display, random, clock),
      lessons(m_state, display, timers, generators),
      face(m_state, display, timers),
      checks(m_state, display, face, generators),
      reveals(m_state, display),
      shift(m_state, display),
      hold(m_state, display, timers, reveals)
{
}

void MainWindowLogic::onTick(Timer timer)
{
    switch (timer) {
    case Timer::Timer1: reveals.Timer1Timer(); break;
    case Timer::Timer2: face.Timer2Timer(); break;
    case Timer::Timer3: face.Timer3Timer(); break;
    case Timer::Timer4: shift.Timer4Timer(); break;
    case Timer::Timer5: reveals.Timer5Timer(); break;
    case Timer::Timer6: reveals.Timer6Timer(); break;
    }
}

WindowRequest MainWindowLogic::onClick(Item button)
{
    // Lesson buttons are tried first. The hold has to follow the lesson command, since that
    // command is what sets the example going; held earlier, the new example would still move.
    if (chooseLesson(button)) {
        if (!m_animations)
            hold.holdStill();
        return WindowRequest::None;
    }
    switch (button) {
    case Item::BitBtn4: checks.BitBtn4Click(); break;
    case Item::BitBtn10: checks.BitBtn10Click(); break;
    case Item::BitBtn3:
    case Item::BitBtn8: checks.BitBtn3Click(); break; // one next command for both panels
    case Item::BitBtn11: return WindowRequest::ShowAboutWindow;
    default: break;
    }
    return WindowRequest::None;
}

// The result tells `onClick` whether the click is used up: `BitBtn5` runs its lesson and gives
// true, while `BitBtn4` gives false and goes on to the second switch.
bool MainWindowLogic::chooseLesson(Item button)
{
    switch (button) {
    case Item::BitBtn1: lessons.BitBtn1Click(); return true;
    case Item::BitBtn2: lessons.BitBtn2Click(); return true;
    case Item::BitBtn5: lessons.BitBtn5Click(); return true;
    case Item::BitBtn6: lessons.BitBtn6Click(); return true;
    case Item::BitBtn7: lessons.BitBtn7Click(); return true;
    case Item::BitBtn9: lessons.BitBtn9Click(); return true;
    default: return false;
    }
}

void MainWindowLogic::onTextChanged(Item edit)
{
    switch (edit) {
    case Item::MaskEdit2: checks.MaskEdit2Change(); break;
    case Item::MaskEdit3: checks.MaskEdit3Change(); break;
    case Item::MaskEdit4: checks.MaskEdit4Change(); break;
    case Item::MaskEdit5: checks.MaskEdit5Change(); break;
    default: break; // the other edits have no change handler
    }
}

// The edit keeps the keyboard, so the pupil hears the verdict and corrects the answer at once.
void MainWindowLogic::onEnter(Item edit)
{
    // The pointer is null for an edit that belongs to no exercise panel, and Enter then does
    // nothing.
    if (const ExercisePanel *panel = exercisePanelWith(edit))
        onClick(panel->checkButton);
}

void MainWindowLogic::onExampleKey(Item panel)
{
    hold.toggle(panel);
}

// Turned on again, an example held goes on holding: the pupil lets it play with Space.
void MainWindowLogic::setAnimations(bool on)
{
    // The flag is kept for later too: `onClick` reads it at every lesson choice.
    m_animations = on;
    if (!on)
        hold.holdStill();
}

std::optional<Item> MainWindowLogic::answerEditForTyping(Item button, std::string_view typed,
                                                         std::optional<Item> lastUsed) const
{
    if (!isAnswerCharacter(typed))
        return std::nullopt;
    // Both the check and the next button of either panel qualify; any other button, such as a
    // lesson button, ends in `nullopt`.
    for (const ExercisePanel *panel : {&panel2, &panel12})
        if (button == panel->checkButton || button == panel->nextButton)
            return checks.answerEditOn(*panel, lastUsed);
    return std::nullopt;
}

} // namespace zarnilo

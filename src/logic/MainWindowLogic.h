// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExampleHold.h"
#include "FeedbackFace.h"
#include "RevealSequences.h"
#include "ShiftDemonstration.h"

#include "AnswerChecks.h"
#include "Clock.h"
#include "Generators.h"
#include "LessonState.h"
#include "Lessons.h"
#include "RandomSource.h"

#include <optional>
#include <string>
#include <string_view>

namespace zarnilo {

/// What a click asks of the window itself, beyond the items the logic changes through `Display`.
enum class WindowRequest : bool { None,
                                  ShowAboutWindow };

/// Everything the main window does, without the window: its state, its commands and its tick
/// handlers, acting on a `Display` and `Timers` that the window (or a test) provides. The window
/// comes in only through `FormCreate`, `setDecimalSeparator` and the `on` entries.
class MainWindowLogic {
    // First, so that it exists before the parts that refer to it.
    LessonState m_state;
    SeededRandom m_random;

public:
    /// Draws the tasks from its own random source, reseeded from the clock.
    MainWindowLogic(Display &display, Timers &timers, Clock &clock);
    /// Draws the tasks from `random`, which outlives the logic.
    MainWindowLogic(Display &display, Timers &timers, Clock &clock, RandomSource &random);

    LessonState &state() { return m_state; }
    const LessonState &state() const { return m_state; }

    /// The creation handler of the main window: the start values of the state.
    void FormCreate() { lessons.FormCreate(); }
    /// The regional decimal separator, given again whenever the system's settings change.
    void setDecimalSeparator(std::string separator) { generators.setDecimalSeparator(std::move(separator)); }

    /// Delivers one tick of a timer to its handler.
    void onTick(Timer timer);
    /// Delivers a click of a button to its command; what is left for the window to do itself
    /// (the About button's window is the window's own business).
    WindowRequest onClick(Item button);
    /// Delivers a change of an edit's text to its change handler, where it has one.
    void onTextChanged(Item edit);
    /// Enter in an answer edit checks the answer, as the tick of the edit's panel does.
    void onEnter(Item edit);
    /// Space or Enter on a worked example that has the keyboard holds it still or lets it go on.
    void onExampleKey(Item panel);
    /// Whether the worked examples move by themselves. Without animations (the desktop's setting)
    /// every example starts held, whole and still, and Space lets it play; turned off while one
    /// moves, it is held at once.
    void setAnimations(bool on);
    /// A key's text typed while the tick or the arrow `button` has the keyboard: the answer edit
    /// that is to take it and the keyboard with it, if it is part of an answer (a digit, a minus
    /// sign, a decimal separator), as if the pupil had gone back to that edit first. `lastUsed` is
    /// the answer edit that last had the keyboard, if any.
    std::optional<Item> answerEditForTyping(Item button, std::string_view typed, std::optional<Item> lastUsed) const;

    // The handlers by the form's parts, which the tests also call one by one.
    Generators generators;
    Lessons lessons;
    FeedbackFace face;
    AnswerChecks checks;
    RevealSequences reveals;
    ShiftDemonstration shift;
    ExampleHold hold;

private:
    /// The lesson command of a lesson button; false for any other button.
    bool chooseLesson(Item button);

    bool m_animations = true;
};

} // namespace zarnilo

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every fact of a lesson in one row: which button chooses it and what the button says, which panels
// it shows, which timer runs its worked example, and where the pupil answers its tasks. The lesson
// commands, the generators, the checks, the face, the window and the tests read the lessons from
// here; a changed lesson is a changed row. It is plain data below the code that reads it: the
// dispatcher calls a lesson's command by its button, and `Generators::generate` its generator by
// its number.

#include "Display.h"
#include "Items.h"
#include "SpokenText.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarnilo {

/// Where the keyboard reaches an exercise panel: its Tab stops follow the first lesson button or
/// the last one.
enum class AnswerPlace : bool { AfterFirstLesson,
                                AfterLastLesson };

/// An edit the pupil answers in, and what its text must equal: the caption of one of the task's
/// labels, or (no label) the `ExpectedAnswer` the generator left.
struct JudgedEdit {
    Item edit;
    std::optional<Item> expectedCaption;
};

/// One of the two exercise panels with the items that judge an answer on it.
struct ExercisePanel {
    Item panel;
    Item checkButton;
    Item nextButton;
    Item answerLabel;
    Item faceBox;
    /// All must be right; the right answer is told in this order.
    std::span<const JudgedEdit> judged;
    /// Every edit the pupil answers in on the panel, shown or covered, in Tab order: a new task
    /// starts with them all empty, in this order, whether the arrow or a lesson button drew it.
    std::span<const Item> answerEdits;
    AnswerPlace answerPlace;
};

/// Lesson 3's task a^-n = 1 / [edit]: the labels of the base a and the exponent -n.
struct NegativeExponentLabels {
    Item base;
    Item exponent;
};
inline constexpr NegativeExponentLabels negativeExponentLabels{.base = Item::Label22, .exponent = Item::Label23};

/// Lesson 4's task 5^(p/q) = the q-th root of 5^p: the labels of p and q, which the pupil writes
/// back as the power under the root and as the root's index.
struct RootTaskLabels {
    Item power;
    Item index;
};
inline constexpr RootTaskLabels rootTaskLabels{.power = Item::Label117, .index = Item::Label119};

namespace lessonrows {
using enum Item;
inline constexpr JudgedEdit panel2Judged[] = {{MaskEdit1, std::nullopt}};
inline constexpr JudgedEdit panel12Judged[] = {{MaskEdit7, rootTaskLabels.index}, {MaskEdit6, rootTaskLabels.power}};
// The sub-panel edits are Panel2's too: what the pupil sees there is what gets judged.
inline constexpr Item panel2AnswerEdits[] = {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5};
inline constexpr Item panel12AnswerEdits[] = {MaskEdit6, MaskEdit7};
} // namespace lessonrows

inline constexpr ExercisePanel panel2{Item::Panel2, Item::BitBtn4, Item::BitBtn3,
                                      Item::Label4, Item::PaintBox1, lessonrows::panel2Judged,
                                      lessonrows::panel2AnswerEdits, AnswerPlace::AfterFirstLesson};
inline constexpr ExercisePanel panel12{Item::Panel12, Item::BitBtn10, Item::BitBtn8,
                                       Item::Label118, Item::PaintBox2, lessonrows::panel12Judged,
                                       lessonrows::panel12AnswerEdits, AnswerPlace::AfterLastLesson};

/// The labels of Panel2 that show lesson 3's task as a power equal to 1 over the answer edit.
inline constexpr Item fractionTaskLabels[] = {negativeExponentLabels.base, negativeExponentLabels.exponent,
                                              Item::Label36, Item::Label37, Item::Label38};

/// Which of Panel2's own task lines a lesson shows: the one line of `Label2`, the fraction, or
/// neither, where the lesson's task lies in front of them and they stay as they were.
enum class TaskLine : std::uint8_t { Label2,
                                     Fraction,
                                     Covered };

/// A sub-panel of Panel2 with one task template of lesson 5 or 6, and its edit, which the pupil
/// answers in and whose text is judged; the window copies that text into MaskEdit1 as well, which
/// lies under the sub-panel. The generator shows it when its coin falls on `coin`, and writes the
/// two numbers it drew, a and b, into the task's labels.
struct SubPanel {
    Item panel;
    Item edit;
    int coin;
    Item aLabel;
    Item bLabel;
    /// The number the pupil writes in the edit.
    int (*answer)(int a, int b);
    std::string (*spokenTask)(std::string_view a, std::string_view b);
    /// What MaskEdit1, which takes the edit's text, asks for.
    std::string_view answerEditName;
};

namespace lessonrows {
constexpr int sum(int a, int b) { return a + b; }
constexpr int difference(int a, int b) { return a - b; }
constexpr int product(int a, int b) { return a * b; }

// clang-format off
inline constexpr SubPanel lesson5SubPanels[] = {
    {Panel10, MaskEdit4, 1, Label108, Label109, difference, spoken::quotientOfPowersTask, spoken::exponent},       // 3^a / 3^b = 3^?
    {Panel11, MaskEdit5, 0, Label112, Label115, sum, spoken::productOfPowersTask, spoken::exponent},               // 5^a . 5^b = 5^?
};
inline constexpr SubPanel lesson6SubPanels[] = {
    {Panel8, MaskEdit2, 1, Label93, Label96, product, spoken::productWithOneExponentTask, spoken::base},           // a^3 . b^3 = ?^3
    {Panel9, MaskEdit3, 0, Label100, Label101, product, spoken::powerOfPowerTask, spoken::exponent},               // (2^a)^b = 2^?
};
// clang-format on
} // namespace lessonrows

struct Lesson {
    /// 1 to 6, as `ExerciseKind` numbers it, from the top of the column.
    int number;
    Item button;
    /// The button's caption as designed, with the blanks some captions end with.
    std::string_view caption;
    /// What a screen reader calls the lesson where the caption's words do not read well aloud;
    /// empty where the caption without its blanks is said.
    std::string_view spokenAs;
    Item explanationPanel;
    /// The timer of its worked example; lessons 5 and 6 show theirs whole, without one.
    std::optional<Timer> workedExampleTimer;
    const ExercisePanel &exercise;
    TaskLine taskLine;
    /// The sub-panels its generator shows one of; none for lessons 1 to 4.
    std::span<const SubPanel> subPanels;
};

// clang-format off
inline constexpr Lesson lessonTable[] = {
    {1, Item::BitBtn1, "Wyrażanie liczb za pomocą potęgi ", "",
     Item::Panel1, Timer::Timer1, panel2, TaskLine::Label2, {}},
    {2, Item::BitBtn2, "Zmiana wykładnika potęgi ", "",
     Item::Panel3, Timer::Timer4, panel2, TaskLine::Label2, {}},
    {3, Item::BitBtn5, "Potęga o wykładniku ujemnym", "",
     Item::Panel4, Timer::Timer5, panel2, TaskLine::Fraction, {}},
    {4, Item::BitBtn6, "potęga o wykładniku wymiernym", "",
     Item::Panel5, Timer::Timer6, panel12, TaskLine::Covered, {}},
    {5, Item::BitBtn7, "Działania na potęgach cz. 1 ", "Działania na potęgach, część pierwsza",
     Item::Panel6, std::nullopt, panel2, TaskLine::Covered, lessonrows::lesson5SubPanels},
    {6, Item::BitBtn9, "Działania na potęgach  cz. 2", "Działania na potęgach, część druga",
     Item::Panel7, std::nullopt, panel2, TaskLine::Covered, lessonrows::lesson6SubPanels},
};
// clang-format on

inline constexpr int lessonCount = static_cast<int>(std::size(lessonTable));

/// Lesson `number`, 1 to 6.
constexpr const Lesson &lesson(int number)
{
    return lessonTable[number - 1];
}

/// The lesson whose task is on screen, by `ExerciseKind`; none before a lesson is chosen.
constexpr const Lesson *lessonOnScreen(int exerciseKind)
{
    return exerciseKind >= 1 && exerciseKind <= lessonCount ? &lesson(exerciseKind) : nullptr;
}

/// The exercise panel of the task on screen; Panel2 before any lesson is chosen.
constexpr const ExercisePanel &exercisePanelOf(int exerciseKind)
{
    const Lesson *onScreen = lessonOnScreen(exerciseKind);
    return onScreen ? onScreen->exercise : panel2;
}

/// Hides the sub-panels of lessons 5 and 6, all four, before a task is drawn: the generator of
/// lessons 5 and 6 shows the one its task uses, the others use none.
inline void hideEverySubPanel(Display &display)
{
    for (const Lesson &row : lessonTable)
        for (const SubPanel &subPanel : row.subPanels)
            display.hide(subPanel.panel);
}

/// The exercise panel whose answer edits include `edit`; none for any other item.
constexpr const ExercisePanel *exercisePanelWith(Item edit)
{
    for (const ExercisePanel *panel : {&panel2, &panel12})
        if (std::ranges::find(panel->answerEdits, edit) != panel->answerEdits.end())
            return panel;
    return nullptr;
}

/// What a screen reader calls the lesson.
constexpr std::string_view spokenName(const Lesson &lesson)
{
    if (!lesson.spokenAs.empty())
        return lesson.spokenAs;
    std::string_view name = lesson.caption;
    name.remove_suffix(name.size() - (name.find_last_not_of(' ') + 1));
    return name;
}

} // namespace zarnilo

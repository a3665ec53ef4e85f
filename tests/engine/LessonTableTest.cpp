// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson table against the form: every item a row names is the kind of item the row says it
// is, and lies where that lesson needs it, so that a mistyped row shows up here rather than as a
// lesson that shows the wrong panel or judges the wrong edit.

#include "Covering.h"
#include "FormDescription.h"
#include "LessonTable.h"
#include "DesignedRanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zarnilo {
namespace {

using enum Item;

template <class Entry>
bool isIn(std::span<const Entry> table, Item item)
{
    return std::ranges::find(table, item, &Entry::item) != table.end();
}

TEST(LessonTable, rowsFollowTheButtonColumnFromTheTop)
{
    int lastTop = -1;
    for (const Lesson &lesson : lessonTable) {
        EXPECT_EQ(&zarnilo::lesson(lesson.number), &lesson);
        const auto button = std::ranges::find(form::buttons(), lesson.button, &form::ButtonEntry::item);
        ASSERT_NE(button, form::buttons().end()) << lesson.number;
        EXPECT_EQ(button->parent, form::window);
        EXPECT_GT(button->place.top, lastTop) << "lesson " << lesson.number;
        lastTop = button->place.top;
    }
}

TEST(LessonTable, eachLessonHasAnExplanationPanelOfItsOwn)
{
    std::set<Item> panels;
    std::set<Timer> timers;
    for (const Lesson &lesson : lessonTable) {
        EXPECT_TRUE(isIn(form::panels(), lesson.explanationPanel)) << lesson.number;
        EXPECT_EQ(form::parentOf(lesson.explanationPanel), form::window) << lesson.number;
        EXPECT_TRUE(panels.insert(lesson.explanationPanel).second) << lesson.number;
        if (lesson.workedExampleTimer) {
            EXPECT_TRUE(timers.insert(*lesson.workedExampleTimer).second) << lesson.number;
        }
    }
    EXPECT_FALSE(timers.contains(Timer::Timer2)) << "the face's timers run in every lesson";
    EXPECT_FALSE(timers.contains(Timer::Timer3)) << "the face's timers run in every lesson";
}

// The check, the arrow, the answer label, the face box and the judged edits of an exercise panel
// lie on it; a lesson's sub-panels and their edits lie on its exercise panel.
TEST(LessonTable, whatJudgesAnAnswerLiesOnItsExercisePanel)
{
    for (const ExercisePanel *panel : {&panel2, &panel12}) {
        SCOPED_TRACE(nameOf(panel->panel));
        EXPECT_TRUE(isIn(form::panels(), panel->panel));
        EXPECT_TRUE(isIn(form::buttons(), panel->checkButton));
        EXPECT_TRUE(isIn(form::buttons(), panel->nextButton));
        EXPECT_TRUE(isIn(form::labels(), panel->answerLabel));
        EXPECT_TRUE(isIn(form::paintBoxes(), panel->faceBox));
        for (Item item : {panel->checkButton, panel->nextButton, panel->answerLabel, panel->faceBox})
            EXPECT_EQ(form::parentOf(item), panel->panel) << nameOf(item);
        for (const JudgedEdit &judged : panel->judged) {
            EXPECT_TRUE(isIn(form::edits(), judged.edit)) << nameOf(judged.edit);
            EXPECT_EQ(form::parentOf(judged.edit), panel->panel) << nameOf(judged.edit);
            if (judged.expectedCaption) {
                EXPECT_EQ(form::parentOf(*judged.expectedCaption), panel->panel) << nameOf(*judged.expectedCaption);
            }
            EXPECT_NE(std::ranges::find(panel->answerEdits, judged.edit), panel->answerEdits.end())
                << "a new task starts with " << nameOf(judged.edit) << " empty";
        }
    }
    for (const Lesson &lesson : lessonTable)
        for (const SubPanel &subPanel : lesson.subPanels) {
            SCOPED_TRACE(nameOf(subPanel.panel));
            EXPECT_EQ(form::parentOf(subPanel.panel), lesson.exercise.panel) << lesson.number;
            for (Item item : {subPanel.edit, subPanel.aLabel, subPanel.bLabel})
                EXPECT_EQ(form::parentOf(item), subPanel.panel) << nameOf(item);
        }
}

// Each side of the generator's coin shows one sub-panel of the lesson.
TEST(LessonTable, eachSideOfTheCoinHasOneSubPanel)
{
    for (const Lesson &lesson : lessonTable) {
        if (lesson.subPanels.empty())
            continue;
        for (int coin = testing::designed::coin.lowest; coin <= testing::designed::coin.highest; ++coin)
            EXPECT_EQ(std::ranges::count(lesson.subPanels, coin, &SubPanel::coin), 1) << lesson.number << " " << coin;
        EXPECT_EQ(lesson.subPanels.size(), static_cast<std::size_t>(testing::designed::coin.count())) << lesson.number;
    }
}

// The Tab key reaches each exercise panel where the lesson cue says it does.
TEST(LessonTable, answerPlaceIsWhereTheTabKeyReachesThePanel)
{
    const auto order = form::tabOrder();
    const auto firstStopOn = [&](Item panel) {
        return std::ranges::find_if(order, [panel](Item item) { return form::isInside(item, panel); });
    };
    const auto at = [&](Item item) { return std::ranges::find(order, item); };
    for (const Lesson &lesson : lessonTable) {
        const auto stop = firstStopOn(lesson.exercise.panel);
        ASSERT_NE(stop, order.end()) << lesson.number;
        const Item before = *(stop - 1);
        if (lesson.exercise.answerPlace == AnswerPlace::AfterFirstLesson)
            EXPECT_EQ(before, lessonTable[0].button) << lesson.number;
        else
            EXPECT_EQ(before, std::end(lessonTable)[-1].button) << lesson.number;
        EXPECT_LT(at(lessonTable[0].button), stop);
    }
}

TEST(LessonTable, beforeAnyLessonTheFaceBelongsToPanel2)
{
    EXPECT_EQ(&exercisePanelOf(0), &panel2);
    for (const Lesson &lesson : lessonTable)
        EXPECT_EQ(&exercisePanelOf(lesson.number), &lesson.exercise);
}

} // namespace
} // namespace zarnilo

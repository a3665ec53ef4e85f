// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the keyboard reaches in each lesson: the shown items that take the focus, in the Tab
// order, less every item that lies under a shown panel, where a pupil cannot see it.

#include "EngineRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarnilo {
namespace {

using namespace zarnilo::testing;
using enum Item;

std::string names(const std::vector<Item> &items)
{
    std::string out;
    for (Item item : items)
        out += (out.empty() ? "" : " ") + std::string(nameOf(item));
    return out;
}

struct ReachCase {
    int lesson;
    std::vector<int> drawn; // the task's numbers, the coin first in lessons 5 and 6
    std::vector<Item> stops;
};

const std::vector<Item> panel2Stops{BitBtn3, MaskEdit1, BitBtn4};
const std::vector<Item> lessonButtons{BitBtn2, BitBtn5, BitBtn6, BitBtn7, BitBtn9};

std::vector<Item> join(std::initializer_list<std::vector<Item>> parts)
{
    std::vector<Item> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const ReachCase reachCases[] = {
    {1, {3, 0}, join({{BitBtn1}, panel2Stops, lessonButtons, {BitBtn11}})},
    {2, {1234, 2, 0, 3}, join({{BitBtn1}, panel2Stops, lessonButtons, {BitBtn11}})},
    {3, {3, 2}, join({{BitBtn1}, panel2Stops, lessonButtons, {BitBtn11}})},
    // Panel12 lies over the whole of Panel2: none of Panel2's items is reached.
    {4, {3, 4}, join({{BitBtn1}, lessonButtons, {BitBtn8, MaskEdit6, BitBtn10, MaskEdit7, BitBtn11}})},
    // The sub-panel lies over MaskEdit1: the pupil types into the sub-panel's own edit.
    {5, {0, -2, 7}, join({{BitBtn1, BitBtn3, BitBtn4, MaskEdit5}, lessonButtons, {BitBtn11}})},
    {5, {1, -2, 7}, join({{BitBtn1, BitBtn3, BitBtn4, MaskEdit4}, lessonButtons, {BitBtn11}})},
    {6, {0, -3, 4}, join({{BitBtn1, BitBtn3, BitBtn4, MaskEdit3}, lessonButtons, {BitBtn11}})},
    {6, {1, -3, 4}, join({{BitBtn1, BitBtn3, BitBtn4, MaskEdit2}, lessonButtons, {BitBtn11}})},
};

TEST(KeyboardReach, beforeAnyLessonOnlyTheButtonColumn)
{
    EngineRig rig;
    EXPECT_EQ(names(rig.display.tabStops()), names(join({{BitBtn1}, lessonButtons, {BitBtn11}})));
}

// Reached alike whatever lesson came before: the rule follows the window, not the way to it.
TEST(KeyboardReach, eachLessonFromEveryOtherReachesOnlyWhatThePupilSees)
{
    for (const ReachCase &prior : reachCases)
        for (const ReachCase &c : reachCases) {
            SCOPED_TRACE(::testing::Message() << "lesson " << c.lesson << " (draws " << c.drawn.front()
                                              << ") after lesson " << prior.lesson << " (draws " << prior.drawn.front() << ")");
            EngineRig rig;
            chooseLesson(rig, prior.lesson, prior.drawn);
            chooseLesson(rig, c.lesson, c.drawn);
            EXPECT_EQ(names(rig.display.tabStops()), names(c.stops));
        }
}

// The next command swaps the sub-panel; the edit reached swaps with it.
TEST(KeyboardReach, followsTheSubPanelThatTheNextCommandShows)
{
    EngineRig rig;
    chooseLesson(rig, 5, {0, 1, 2});
    EXPECT_TRUE(rig.display.takesFocus(MaskEdit5));
    scriptTask(rig, 5, {1, 1, 2});
    rig.checks.BitBtn3Click();
    EXPECT_FALSE(rig.display.takesFocus(MaskEdit5));
    EXPECT_TRUE(rig.display.takesFocus(MaskEdit4));
    EXPECT_FALSE(rig.display.takesFocus(MaskEdit1));
    EXPECT_FALSE(rig.display.isSeen(MaskEdit1));
}

// MaskEdit1 is reached or not by where it lies: moved out from under the sub-panel it shows
// again, and partly under it, it is seen but takes no focus.
TEST(KeyboardReach, followsTheAnswerEditWhereverItIsMoved)
{
    EngineRig rig;
    chooseLesson(rig, 5, {1, 1, 2}); // Panel10: 48, 48 in Panel2, 297 x 105
    EXPECT_FALSE(rig.display.isSeen(MaskEdit1));

    rig.display.setTop(MaskEdit1, 160); // below the sub-panel
    EXPECT_TRUE(rig.display.takesFocus(MaskEdit1));

    rig.display.setTop(MaskEdit1, 140); // its top rows under the sub-panel's bottom
    EXPECT_TRUE(rig.display.isSeen(MaskEdit1));
    EXPECT_FALSE(rig.display.takesFocus(MaskEdit1));

    rig.display.setTop(MaskEdit1, 120);
    EXPECT_FALSE(rig.display.isSeen(MaskEdit1));
}

// What Panel12 covers is out of sight, labels and face box included; its own items are seen.
TEST(KeyboardReach, panel12HidesAllOfPanel2FromThePupil)
{
    EngineRig rig;
    chooseLesson(rig, 3, {3, 2});
    chooseLesson(rig, 4, {3, 4});
    for (Item item : {Panel2, Label1, Label4, Label22, Label23, MaskEdit1, PaintBox1, BitBtn3, BitBtn4}) {
        EXPECT_TRUE(rig.display.isShown(item)) << nameOf(item) << ": its visible property stays as the lesson left it";
        EXPECT_FALSE(rig.display.isSeen(item)) << nameOf(item);
    }
    for (Item item : {Panel12, Label103, Label117, Label118, MaskEdit6, MaskEdit7, BitBtn8, BitBtn10})
        EXPECT_TRUE(rig.display.isSeen(item)) << nameOf(item);
}

} // namespace
} // namespace zarnilo

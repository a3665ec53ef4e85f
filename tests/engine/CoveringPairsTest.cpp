// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The covering rule knows only the pairs it writes down; here they are held against every screen
// the lessons show, one lesson chosen after another, with tasks at the ends of their ranges: where
// a shown panel lies over an item it does not hold, the rule must know it.

#include "EngineRig.h"
#include "FormStacking.h"

#include "Covering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace zarnilo {
namespace {

using namespace zarnilo::testing;

/// Tasks of each lesson, as scriptTask takes them: short and long task lines, both coin sides.
const std::map<int, std::vector<std::vector<int>>> tasks = {
    {1, {{1, 0}, {12, 0}, {12, 1}}},
    {2, {{5, 0, 1, 0}, {10000, 0, 0, 4}, {1234, 2, 1, 2}}},
    {3, {{2, 1}, {5, 4}}},
    {4, {{1, 2}, {7, 8}}},
    {5, {{0, -10, -10}, {1, 9, 9}}},
    {6, {{0, -7, 6}, {1, 6, -7}}},
};

bool keyboardReaches(Item item)
{
    const auto in = [item](const auto &table) {
        return std::ranges::any_of(table, [item](const auto &entry) { return entry.item == item; });
    };
    return in(form::buttons()) || in(form::edits()) ||
           std::ranges::any_of(lessonTable, [item](const Lesson &lesson) { return lesson.explanationPanel == item; });
}

/// Every shown item that a shown panel stacked above it overlaps: covered by the rule when wholly
/// under it, and not clear when the keyboard could reach it otherwise.
void expectTheRuleKnowsWhatLiesUnderThePanels(const MemoryDisplay &display)
{
    for (const form::PanelEntry &panel : form::panels()) {
        if (!display.isShown(panel.item))
            continue;
        for (int i = 0; i < itemCount; ++i) {
            const Item item = static_cast<Item>(i);
            if (!display.isShown(item) || !stackedAbove(panel.item, item))
                continue;
            const form::Rect cover = onScreen(panel.item, display), seen = onScreen(item, display);
            if (seen.isEmpty() || !cover.intersects(seen))
                continue;
            const form::Sight sight = form::sightOf(item, display);
            if (cover.contains(seen)) {
                EXPECT_EQ(sight, form::Sight::Covered) << nameOf(panel.item) << " over all of " << nameOf(item);
            } else if (keyboardReaches(item)) {
                EXPECT_NE(sight, form::Sight::Clear) << nameOf(panel.item) << " over part of " << nameOf(item);
            }
        }
    }
}

TEST(CoveringPairs, everyPanelOverAnItemOnTheLessonsScreensIsWrittenDown)
{
    for (const auto &[before, beforeTasks] : tasks)
        for (const auto &[lesson, lessonTasks] : tasks)
            for (const std::vector<int> &beforeTask : beforeTasks)
                for (const std::vector<int> &task : lessonTasks) {
                    SCOPED_TRACE(::testing::Message() << "lesson " << lesson << " after lesson " << before);
                    EngineRig rig;
                    expectTheRuleKnowsWhatLiesUnderThePanels(rig.display);
                    chooseLesson(rig, before, beforeTask);
                    chooseLesson(rig, lesson, task);
                    expectTheRuleKnowsWhatLiesUnderThePanels(rig.display);
                }
}

} // namespace
} // namespace zarnilo

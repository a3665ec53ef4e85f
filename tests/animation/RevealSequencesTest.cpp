// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked examples of lessons 1, 3 and 4, built up item by item on their 100 ms timers.

#include "AnimationTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zarnilo::testing {
namespace {

using enum Item;
using Items = std::set<Item>;

/// What one visible state looks like at a tick counted from the lesson command.
struct Checkpoint {
    int tick;
    Items visible;
};

struct RevealLesson {
    const char *name;
    Item button;
    Timer timer;
    Item panel;
    std::vector<Item> animated; // every item the example shows and hides
    std::vector<Checkpoint> checkpoints;
    Item leaveBy; // another lesson's button, to leave this one
};

void PrintTo(const RevealLesson &lesson, std::ostream *out) { *out << lesson.name; }

Items operator-(Items items, const Items &removed)
{
    for (Item item : removed)
        items.erase(item);
    return items;
}

Items operator+(Items items, Item added)
{
    items.insert(added);
    return items;
}

const Items lesson1All{Label7, Label8, Image1, Label9, Label10, Label11, Label12,
                       Label13, Image2, Label17, Label14, Label15, Label16};
const Items lesson3All{Label18, Label19, Label24, Label25, Label29, Label28,
                       Label30, Label31, Label32, Label33, Label34, Label35};
const Items lesson4All{Label39, Label40, Label43, Label44, Label45, Label42, Label41,
                       Label48, Label49, Label50, Label51, Label52, Label46, Label47};

const Items lesson3UpToFraction{Label18, Label19, Label24, Label25, Label29, Label28, Label30, Label31};

// clang-format off
const RevealLesson lessons[] = {
    {"lesson1", BitBtn1, Timer::Timer1, Panel1, {lesson1All.begin(), lesson1All.end()},
     {
         {1, {}},
         {3, {}},
         {4, {Label7}},
         {9, {Label7}},
         {10, {Label7, Label8}},
         {20, {Label7, Label8, Image1}},
         {79, {Label7, Label8, Image1, Label9, Label10, Label11, Label12}},
         {129, lesson1All - Items{Label16}},
         {130, lesson1All},
         {199, lesson1All},
         {200, {}}, // the cycle ends: everything at once
         {203, {}},
         {204, {Label7}}, // the next cycle's heading
         {210, {Label7, Label8}},
     },
     BitBtn7},
    {"lesson3", BitBtn5, Timer::Timer5, Panel4, {lesson3All.begin(), lesson3All.end()},
     {
         {1, {}},
         {4, {Label18}},
         {10, {Label18, Label19, Label24}},
         {20, {Label18, Label19, Label24, Label25}},
         {30, lesson3UpToFraction},
         {35, lesson3UpToFraction - Items{Label24, Label31}}, // the exponents -3 and 3 blink together
         {39, lesson3UpToFraction - Items{Label24, Label31}},
         {40, lesson3UpToFraction},
         {45, lesson3UpToFraction - Items{Label24, Label31}},
         {50, lesson3UpToFraction},
         {60, lesson3UpToFraction + Label32},
         {70, lesson3All},
         {99, lesson3All},
         {100, {}},
         {103, {}},
         {104, {Label18}},
     },
     BitBtn9},
    {"lesson4", BitBtn6, Timer::Timer6, Panel5, {lesson4All.begin(), lesson4All.end()},
     {
         {1, {}},
         {4, {Label39}},
         {10, {Label39, Label40}},
         {20, {Label39, Label40, Label43, Label44, Label45}},
         {30, {Label39, Label40, Label43, Label44, Label45, Label42}},
         {40, lesson4All},
         {45, lesson4All - Items{Label44, Label46}}, // the two 2s blink twice
         {50, lesson4All},
         {55, lesson4All - Items{Label44, Label46}},
         {60, lesson4All},
         {65, lesson4All - Items{Label45, Label41}}, // then the two 5s
         {70, lesson4All},
         {75, lesson4All - Items{Label45, Label41}},
         {80, lesson4All},
         {99, lesson4All},
         {100, {}},
         {104, {Label39}},
     },
     BitBtn2},
};
// clang-format on

class RevealSequencesTest : public AnimationTest, public ::testing::WithParamInterface<RevealLesson> {
protected:
    Items visibleNow() const
    {
        const auto visible = visibleOf(GetParam().animated);
        return {visible.begin(), visible.end()};
    }

    /// Runs on to the checkpoint's tick, counted from a lesson command given at `start`, and
    /// compares the example's visible items with it.
    void expectAt(std::int64_t start, const Checkpoint &checkpoint)
    {
        advanceTo(start + 100 * checkpoint.tick);
        EXPECT_EQ(visibleNow(), checkpoint.visible) << "at tick " << checkpoint.tick;
    }

    /// The first item of the example, shown 4 ticks into the cycle.
    const Checkpoint &heading() const
    {
        for (const Checkpoint &checkpoint : GetParam().checkpoints)
            if (checkpoint.tick == 4)
                return checkpoint;
        throw std::logic_error("no checkpoint at tick 4");
    }
};

TEST_P(RevealSequencesTest, buildsTheExampleTickByTickAndStartsOverAtTheEndOfTheCycle)
{
    const RevealLesson &lesson = GetParam();
    advanceTo(1234);
    app.click(lesson.button);
    const std::int64_t start = app.timers.now();

    EXPECT_TRUE(app.display.isShown(lesson.panel));
    EXPECT_EQ(visibleNow(), Items{}) << "a first visit shows only the panel's background";
    for (const Checkpoint &checkpoint : lesson.checkpoints)
        expectAt(start, checkpoint);
}

TEST_P(RevealSequencesTest, comingBackToALessonLeftMidCycleStartsItsExampleOver)
{
    const RevealLesson &lesson = GetParam();
    app.click(lesson.button);
    advanceTo(6250); // 62 ticks in, well into the cycle
    const Items revealed = visibleNow();
    ASSERT_FALSE(revealed.empty());

    app.click(lesson.leaveBy);
    EXPECT_FALSE(app.display.isShown(lesson.panel));
    EXPECT_FALSE(app.timers.ticks(lesson.timer));
    advanceTo(9876);
    EXPECT_EQ(visibleNow(), revealed) << "a stopped example keeps what it showed";

    app.click(lesson.button);
    const std::int64_t back = app.timers.now();
    EXPECT_TRUE(app.display.isShown(lesson.panel));
    advanceTo(back + 99);
    EXPECT_EQ(visibleNow(), revealed) << "the old items stay until the first tick";
    expectAt(back, {1, {}});
    expectAt(back, {3, {}});
    expectAt(back, heading()); // from the beginning again
}

TEST_P(RevealSequencesTest, choosingTheSameLessonAgainStartsTheExampleOverOnTheTimersRhythm)
{
    const RevealLesson &lesson = GetParam();
    app.click(lesson.button);
    const std::int64_t start = app.timers.now();
    advanceTo(start + 7050); // halfway between ticks 70 and 71
    const Items revealed = visibleNow();
    ASSERT_FALSE(revealed.empty());

    app.click(lesson.button);
    EXPECT_EQ(app.timers.nextTick(lesson.timer), start + 7100) << "the running timer is not restarted";
    advanceTo(start + 7099);
    EXPECT_EQ(visibleNow(), revealed);

    // The tick due 50 ms after the command is the new tick 1.
    expectAt(start + 7000, {1, {}});
    expectAt(start + 7000, {3, {}});
    expectAt(start + 7000, heading());
}

INSTANTIATE_TEST_SUITE_P(Lessons, RevealSequencesTest, ::testing::ValuesIn(lessons),
                         [](const auto &info) { return std::string(info.param.name); });

/// Ticks of the cycle, counted from its start, during which the pupil sees an item: from `from`
/// on, up to but not including `until`.
struct Seen {
    int from, until;
};

struct PupilsView {
    const char *name;
    Item button;
    int cycle; // ticks
    std::vector<std::pair<Item, std::vector<Seen>>> items;
};

void PrintTo(const PupilsView &view, std::ostream *out) { *out << view.name; }

// What the pupil sees of each example, item by item, through one cycle. The whole example goes at
// the cycle's last tick, and each blink is half a second off.
// clang-format off
const PupilsView pupilsViews[] = {
    {"lesson1", BitBtn1, 200,
     {
         {Label7, {{4, 200}}},   // "Jak wyrazić liczbę za pomocą potęgi?"
         {Label8, {{10, 200}}},  // 1 000 000 000 000 000
         {Image1, {{20, 200}}},  // its brace
         {Label9, {{30, 200}}},  // 15 zer
         {Label10, {{40, 200}}}, // =
         {Label11, {{50, 200}}}, // 10
         {Label12, {{60, 200}}}, // 15
         {Label13, {{80, 200}}}, // 0,000 000 000 000 001
         {Image2, {{90, 200}}},  // its brace
         {Label17, {{100, 200}}},
         {Label14, {{110, 200}}}, // =
         {Label15, {{120, 200}}}, // 10
         {Label16, {{130, 200}}}, // -15
     }},
    {"lesson3", BitBtn5, 100,
     {
         {Label18, {{4, 100}}},
         {Label19, {{10, 100}}},                     // 5
         {Label24, {{10, 35}, {40, 45}, {50, 100}}}, // -3, blinking
         {Label25, {{20, 100}}},                     // =
         {Label29, {{30, 100}}},                     // 1
         {Label28, {{30, 100}}},                     // __
         {Label30, {{30, 100}}},                     // 5
         {Label31, {{30, 35}, {40, 45}, {50, 100}}}, // 3, blinking with -3
         {Label32, {{60, 100}}},                     // =
         {Label33, {{70, 100}}},                     // 1
         {Label34, {{70, 100}}},                     // ____
         {Label35, {{70, 100}}},                     // 125
     }},
    {"lesson4", BitBtn6, 100,
     {
         {Label39, {{4, 100}}},
         {Label40, {{10, 100}}},                     // 5
         {Label43, {{20, 100}}},                     // _
         {Label44, {{20, 45}, {50, 55}, {60, 100}}}, // the numerator 2, blinking first
         {Label45, {{20, 65}, {70, 75}, {80, 100}}}, // the denominator 5, blinking next
         {Label42, {{30, 100}}},                     // =
         {Label41, {{40, 65}, {70, 75}, {80, 100}}}, // the root's degree 5, with the denominator
         {Label48, {{40, 100}}},
         {Label49, {{40, 100}}},
         {Label50, {{40, 100}}},
         {Label51, {{40, 100}}},
         {Label52, {{40, 100}}},
         {Label46, {{40, 45}, {50, 55}, {60, 100}}}, // the power 2 under the root, with the numerator
         {Label47, {{40, 100}}},                     // 5 under the root
     }},
};
// clang-format on

class PupilsViewTest : public AnimationTest, public ::testing::WithParamInterface<PupilsView> {
protected:
    std::vector<Item> animated() const
    {
        std::vector<Item> items;
        for (const auto &[item, seen] : GetParam().items)
            items.push_back(item);
        return items;
    }

    /// What the pupil should see at a tick counted from the lesson command.
    Items expectedAt(int tick) const
    {
        const int inCycle = (tick - 1) % GetParam().cycle + 1;
        Items visible;
        for (const auto &[item, seen] : GetParam().items)
            for (const Seen &span : seen)
                if (span.from <= inCycle && inCycle < span.until)
                    visible.insert(item);
        return visible;
    }
};

TEST_P(PupilsViewTest, everyTickOfTwoCyclesShowsWhatThePupilShouldSee)
{
    const PupilsView &view = GetParam();
    advanceTo(777);
    app.click(view.button);
    const std::int64_t start = app.timers.now();
    const auto visibleNow = [this] {
        const auto visible = visibleOf(animated());
        return Items(visible.begin(), visible.end());
    };

    EXPECT_EQ(visibleNow(), Items{});
    for (int tick = 1; tick <= 2 * view.cycle; ++tick) {
        advanceTo(start + 100 * tick);
        ASSERT_EQ(visibleNow(), expectedAt(tick)) << "at tick " << tick << ", " << tick * 100 << " ms into the lesson";
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, PupilsViewTest, ::testing::ValuesIn(pupilsViews),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace zarnilo::testing

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil holds the moving worked example still to read it, and lets it go on again: held, the
// whole example stands, nothing blinking (lesson 2 on its row); let go, it takes up where it was.

#include "AnimationTest.h"

#include "SpokenText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zarnilo::testing {
namespace {

using enum Item;

/// Every item the worked example of a lesson shows and hides.
std::vector<Item> animatedItemsOf(const RevealSchedule &schedule)
{
    std::vector<Item> items;
    for (const RevealStep &step : schedule.steps)
        for (Item item : step.items)
            if (std::ranges::find(items, item) == items.end())
                items.push_back(item);
    return items;
}

struct HoldCase {
    int lesson;
    int heldAfterTicks; // since the lesson was chosen
};

class ExampleHold : public AnimationTest, public ::testing::WithParamInterface<HoldCase> {
protected:
    void pressOnExample(EngineRig &rig, int lesson) { rig.logic.onExampleKey(zarnilo::lesson(lesson).explanationPanel); }
};

// The ticks chosen fall on every kind of moment: before the heading, half built, with a pair of
// items blinked off, complete, and at the last tick before a cycle starts over.
INSTANTIATE_TEST_SUITE_P(Moments, ExampleHold,
                         ::testing::Values(HoldCase{1, 0}, HoldCase{1, 2}, HoldCase{1, 65}, HoldCase{1, 150},
                                           HoldCase{1, 199}, HoldCase{3, 37}, HoldCase{3, 47}, HoldCase{3, 75},
                                           HoldCase{3, 99}, HoldCase{3, 130}, HoldCase{4, 46}, HoldCase{4, 67},
                                           HoldCase{4, 85}));

TEST_P(ExampleHold, showsTheWholeExampleStillThenGoesOnAsIfNeverHeld)
{
    const auto [lesson, heldAfterTicks] = GetParam();
    const Timer timer = *zarnilo::lesson(lesson).workedExampleTimer;
    const RevealSchedule &schedule = *revealScheduleOf(timer);
    const std::vector<Item> items = animatedItemsOf(schedule);
    EngineRig unheld(Draws::FromTheClock);
    for (EngineRig *rig : {&app, &unheld}) {
        clickLesson(*rig, lesson);
        rig->advance(heldAfterTicks * 100 + 50);
    }
    const std::vector<Item> atTheKey = visibleOf(items);

    const Item panel = zarnilo::lesson(lesson).explanationPanel;
    EXPECT_FALSE(app.display.showsHeld(panel));
    pressOnExample(app, lesson);
    EXPECT_EQ(app.display.announcements.back(), spoken::exampleHeld);
    EXPECT_TRUE(app.state.ExampleHeld);
    EXPECT_TRUE(app.display.showsHeld(panel)) << "the eye sees it held too";
    EXPECT_FALSE(app.timers.ticks(timer));
    EXPECT_EQ(visibleOf(items), items) << "the whole example, nothing blinking";
    std::vector<int> changes;
    for (Item item : items)
        changes.push_back(app.display.visibilityChanges(item));
    app.advance(60'000);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(app.display.visibilityChanges(items[i]), changes[i]) << nameOf(items[i]) << " moved while held";

    pressOnExample(app, lesson);
    EXPECT_EQ(app.display.announcements.back(), spoken::exampleGoesOn);
    EXPECT_FALSE(app.state.ExampleHeld);
    EXPECT_FALSE(app.display.showsHeld(panel));
    EXPECT_EQ(visibleOf(items), atTheKey) << "back as it was held";
    EXPECT_TRUE(app.timers.ticks(timer));
    EXPECT_EQ(app.timers.nextTick(timer), app.timers.now() + 100) << "the next step a full tick after the key";
    for (int tick = 1; tick <= 2 * schedule.cycle; ++tick) {
        app.advance(100);
        unheld.advance(100);
        ASSERT_EQ(app.state.RevealTick, unheld.state.RevealTick) << "tick " << tick;
        std::vector<Item> seenUnheld;
        for (Item item : items)
            if (unheld.display.visibleFlag(item))
                seenUnheld.push_back(item);
        ASSERT_EQ(visibleOf(items), seenUnheld) << "tick " << tick;
    }
}

TEST_F(AnimationTest, lesson2HoldsTheRowItShowsAndGoesOnToTheNextOne)
{
    clickLesson(app, 2);
    advanceTo(7'500); // rows 6 to 12 shown; the direction has turned
    const std::string row = app.display.caption(Label20), exponent = app.display.caption(Label21),
                      direction = app.display.caption(Label26);
    const auto shiftRow = app.state.ShiftRow;
    const auto shiftDirection = app.state.ShiftDirection;

    app.logic.onExampleKey(Panel3);
    EXPECT_EQ(app.display.announcements.back(), spoken::exampleHeld);
    EXPECT_FALSE(app.timers.ticks(Timer::Timer4));
    advanceTo(67'500);
    EXPECT_EQ(app.display.caption(Label20), row);
    EXPECT_EQ(app.display.caption(Label21), exponent);
    EXPECT_EQ(app.display.caption(Label26), direction);
    EXPECT_EQ(app.state.ShiftRow, shiftRow);
    EXPECT_EQ(app.state.ShiftDirection, shiftDirection);

    app.logic.onExampleKey(Panel3);
    EXPECT_EQ(app.display.announcements.back(), spoken::exampleGoesOn);
    advanceTo(68'499);
    EXPECT_EQ(app.display.caption(Label20), row);
    advanceTo(68'500);
    EXPECT_EQ(app.display.caption(Label20), app.state.rowTexts(shiftRow).equation);
    EXPECT_NE(app.display.caption(Label20), row);
}

// Only the moving example on screen can be held: not a panel of another lesson, not the still
// examples of lessons 5 and 6, not before any lesson is chosen. Nothing is said then, but on the
// still example on screen, where the pupil is told that it does not move.
TEST_F(AnimationTest, holdsNothingButTheMovingExampleOnScreen)
{
    struct Case {
        int lesson; // 0: none chosen
        Item panel;
    };
    for (const Case &c : {Case{0, Panel1}, Case{1, Panel4}, Case{3, Panel1}, Case{2, Panel5}, Case{5, Panel6},
                          Case{6, Panel7}, Case{5, Panel1}, Case{1, Panel2}}) {
        SCOPED_TRACE(::testing::Message() << "lesson " << c.lesson << ", " << nameOf(c.panel));
        EngineRig rig(Draws::FromTheClock);
        if (c.lesson != 0)
            clickLesson(rig, c.lesson);
        rig.advance(3'000);
        const std::size_t said = rig.display.announcements.size();
        std::vector<TimerSettings> timers;
        for (int t = 0; t < timerCount; ++t)
            timers.push_back(rig.timers.settings(static_cast<Timer>(t)));

        rig.logic.onExampleKey(c.panel);

        const bool stillOnScreen = c.lesson >= 5 && c.panel == zarnilo::lesson(c.lesson).explanationPanel;
        EXPECT_EQ(rig.display.announcements.size(), said + (stillOnScreen ? 1 : 0));
        if (stillOnScreen) {
            EXPECT_EQ(rig.display.announcements.back(), spoken::exampleDoesNotMove);
        }
        EXPECT_FALSE(rig.state.ExampleHeld);
        EXPECT_FALSE(rig.display.showsHeld(c.panel));
        for (int t = 0; t < timerCount; ++t)
            EXPECT_EQ(rig.timers.settings(static_cast<Timer>(t)).enabled, timers[static_cast<std::size_t>(t)].enabled)
                << nameOf(static_cast<Timer>(t));
    }
}

// A lesson chosen again, or another one, starts its example as designed: a held one runs again,
// from its beginning.
TEST_F(AnimationTest, choosingALessonLetsAHeldExampleRunFromItsStart)
{
    for (int next : {1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << "lesson " << next << " after a held lesson 1");
        EngineRig rig(Draws::FromTheClock);
        clickLesson(rig, 1);
        rig.advance(5'050);
        rig.logic.onExampleKey(Panel1);
        ASSERT_TRUE(rig.state.ExampleHeld);
        ASSERT_TRUE(rig.display.showsHeld(Panel1));
        clickLesson(rig, next);
        EXPECT_FALSE(rig.state.ExampleHeld);
        EXPECT_FALSE(rig.display.showsHeld(Panel1)) << "the sign goes with the hold";
        EXPECT_TRUE(rig.timers.ticks(*zarnilo::lesson(next).workedExampleTimer));
        EXPECT_EQ(rig.state.RevealTick, 0);
    }
}

// Where the desktop turns animations off, every lesson starts with its example held, whole and
// still, as Space holds it, and says only its cue; Space lets it play from its beginning. Lessons
// 5 and 6, whose examples never move, are as ever.
TEST_F(AnimationTest, withoutAnimationsEveryExampleStartsHeldAndSpaceLetsItPlay)
{
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        SCOPED_TRACE(::testing::Message() << "lesson " << lesson);
        EngineRig rig(Draws::FromTheClock);
        rig.logic.setAnimations(false);
        clickLesson(rig, lesson);
        const std::optional<Timer> timer = zarnilo::lesson(lesson).workedExampleTimer;
        EXPECT_EQ(rig.state.ExampleHeld, timer.has_value());
        EXPECT_EQ(rig.display.announcements.size(), 1u) << "the lesson's cue alone";
        if (!timer)
            continue;
        EXPECT_FALSE(rig.timers.ticks(*timer));
        const RevealSchedule *schedule = revealScheduleOf(*timer);
        const std::vector<Item> items = schedule ? animatedItemsOf(*schedule) : std::vector<Item>{};
        std::vector<int> changes;
        for (Item item : items) {
            EXPECT_TRUE(rig.display.visibleFlag(item)) << nameOf(item) << ": the whole example";
            changes.push_back(rig.display.visibilityChanges(item));
        }
        const std::string row = rig.display.caption(Label20);
        rig.advance(30'000);
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(rig.display.visibilityChanges(items[i]), changes[i]) << nameOf(items[i]) << " moved";
        EXPECT_EQ(rig.display.caption(Label20), row) << "lesson 2's row";

        rig.logic.onExampleKey(zarnilo::lesson(lesson).explanationPanel);
        EXPECT_FALSE(rig.state.ExampleHeld);
        EXPECT_TRUE(rig.timers.ticks(*timer));
        EXPECT_EQ(rig.state.RevealTick, 0) << "it plays from its beginning";
    }
}

// Turned off while an example moves, it is held at once; turned on again, a held example waits
// for the pupil's Space and the next lesson chosen moves as designed.
TEST_F(AnimationTest, animationsTurnedOffWhileAnExampleMovesHoldIt)
{
    clickLesson(app, 3);
    app.advance(2'050);
    app.logic.setAnimations(false);
    EXPECT_TRUE(app.state.ExampleHeld);
    EXPECT_FALSE(app.timers.ticks(Timer::Timer5));
    app.logic.setAnimations(true);
    EXPECT_TRUE(app.state.ExampleHeld);
    clickLesson(app, 1);
    EXPECT_FALSE(app.state.ExampleHeld);
    EXPECT_TRUE(app.timers.ticks(Timer::Timer1));
}

} // namespace
} // namespace zarnilo::testing

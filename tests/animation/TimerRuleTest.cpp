// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The timer rule the window's timers follow, and the simulated timers the logic's tests run on.

#include "AnimationTest.h"

#include "SimulatedTimers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

namespace zarnilo::testing {
namespace {

using enum Timer;

TEST(TimerRule, restartsOnlyWhatStartsTickingOrChangesItsRhythm)
{
    constexpr TimerSettings off100{false, 100}, on100{true, 100}, on200{true, 200}, on0{true, 0}, off0{false, 0};
    struct Case {
        TimerSettings before, after;
        TimerChange change;
        const char *what;
    };
    const Case cases[] = {
        {off100, on100, TimerChange::Start, "enabling a stopped timer starts it afresh"},
        {on0, on100, TimerChange::Start, "a first non-zero interval starts it"},
        {on100, on100, TimerChange::None, "enabling a running timer, or writing its interval again"},
        {on100, on200, TimerChange::Start, "a changed interval restarts it"},
        {on100, on0, TimerChange::Stop, "interval 0 stops it"},
        {on100, off100, TimerChange::Stop, "disabling stops it"},
        {off100, off0, TimerChange::None, "a disabled timer stays stopped"},
        {off100, TimerSettings{false, 200}, TimerChange::None, "a new interval of a disabled timer starts nothing"},
        {on0, off0, TimerChange::None, "a timer with interval 0 was not ticking"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(changeBetween(c.before, c.after), c.change) << c.what;
}

/// The simulated timers, recording every tick with the moment it came.
class SimulatedTimersTest : public ::testing::Test {
protected:
    struct Tick {
        std::int64_t at;
        Timer timer;
        bool operator==(const Tick &) const = default;
    };

    SimulatedTimersTest()
    {
        timers.onTick = [this](Timer timer) {
            ticks.push_back({timers.now(), timer});
            if (onTick)
                onTick(timer);
        };
    }

    /// The moments at which `timer` ticked.
    std::vector<std::int64_t> ticksOf(Timer timer) const
    {
        std::vector<std::int64_t> at;
        for (const Tick &tick : ticks)
            if (tick.timer == timer)
                at.push_back(tick.at);
        return at;
    }

    SimulatedTimers timers;
    std::vector<Tick> ticks;
    std::function<void(Timer)> onTick; // what a handler does at a tick
};

TEST_F(SimulatedTimersTest, startsAsTheWindowStartsItsTimersAndTicksOnlyWhenEnabledWithAnInterval)
{
    timers.advance(1000);

    // Only the face's painter ticks from the start; the stepper waits with interval 0, the
    // animation timers are off though they have their intervals.
    EXPECT_EQ(ticksOf(Timer3), (std::vector<std::int64_t>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_EQ(ticks.size(), 10u);
    EXPECT_TRUE(timers.settings(Timer2).enabled);
    EXPECT_EQ(timers.settings(Timer2).interval, 0);
    EXPECT_FALSE(timers.ticks(Timer1));
    EXPECT_EQ(timers.now(), 1000);
}

TEST_F(SimulatedTimersTest, writingWhatATimerAlreadyHasKeepsItsRhythm)
{
    timers.enable(Timer1);
    timers.advance(150);
    timers.enable(Timer1);
    timers.setInterval(Timer1, 100);
    timers.advance(100);
    timers.enable(Timer1);
    timers.advance(60);

    EXPECT_EQ(ticksOf(Timer1), (std::vector<std::int64_t>{100, 200, 300}));
}

TEST_F(SimulatedTimersTest, aChangedIntervalOrAFreshStartGivesTheFirstTickOneIntervalLater)
{
    timers.enable(Timer1);
    timers.advance(150);
    timers.setInterval(Timer1, 250); // restarted at 150

    timers.enable(Timer4);
    timers.advance(1350);
    timers.disable({Timer4});
    timers.advance(300);
    timers.enable(Timer4); // started afresh at 1800, not on its old rhythm

    // A timer started inside another timer's tick counts from that tick.
    onTick = [this](Timer timer) {
        if (timer == Timer3 && timers.now() == 2000)
            timers.setInterval(Timer2, 30);
    };
    timers.advance(1000);

    EXPECT_EQ(ticksOf(Timer1), (std::vector<std::int64_t>{100, 400, 650, 900, 1150, 1400, 1650, 1900, 2150, 2400, 2650}));
    EXPECT_EQ(ticksOf(Timer4), (std::vector<std::int64_t>{1150, 2800}));
    EXPECT_EQ(ticksOf(Timer2).front(), 2030);
}

TEST_F(SimulatedTimersTest, intervalZeroStopsATimerAtOnce)
{
    timers.setInterval(Timer2, 100);
    timers.enable(Timer1);
    timers.advance(250);
    EXPECT_EQ(ticksOf(Timer2), (std::vector<std::int64_t>{100, 200}));

    // Timer1 and Timer2 fall due together at 300; Timer1's tick stops Timer2 before its turn, as
    // a face tick may stop the stepper whose tick is already due.
    onTick = [this](Timer timer) {
        if (timer == Timer1 && timers.now() == 300)
            timers.setInterval(Timer2, 0);
    };
    timers.advance(1000);

    EXPECT_EQ(ticksOf(Timer2), (std::vector<std::int64_t>{100, 200}));
    EXPECT_FALSE(timers.ticks(Timer2));
    EXPECT_TRUE(timers.settings(Timer2).enabled); // stopped by its interval, still enabled
}

TEST_F(SimulatedTimersTest, deliversTicksInTimeOrderHoweverTimeIsAdvanced)
{
    const auto startAll = [](SimulatedTimers &t) {
        t.enable(Timer1);
        t.enable(Timer4);
        t.setInterval(Timer2, 30);
        t.setInterval(Timer6, 70);
        t.enable(Timer6);
    };
    startAll(timers);
    timers.advance(3000);

    SimulatedTimers stepByStep;
    std::vector<Tick> stepTicks;
    stepByStep.onTick = [&](Timer timer) { stepTicks.push_back({stepByStep.now(), timer}); };
    startAll(stepByStep);
    for (int ms = 0; ms < 3000; ++ms)
        stepByStep.advance(1);

    EXPECT_EQ(ticks, stepTicks);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const auto order = [](const Tick &t) { return std::tuple(t.at, static_cast<int>(t.timer)); };
        EXPECT_LT(order(ticks[i - 1]), order(ticks[i])) << "tick " << i; // at one moment: Timer1 to Timer6
    }
    EXPECT_EQ(ticksOf(Timer1).size(), 30u);
    EXPECT_EQ(ticksOf(Timer2).size(), 100u);
    EXPECT_EQ(ticksOf(Timer3).size(), 30u);
    EXPECT_EQ(ticksOf(Timer4).size(), 3u);
    EXPECT_EQ(ticksOf(Timer6).size(), 42u);
    EXPECT_EQ(ticksOf(Timer5).size(), 0u);
}

} // namespace
} // namespace zarnilo::testing

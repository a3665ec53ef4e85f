// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineRig.h"
#include "FormDescription.h"

#include "NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace zarnilo {
namespace {

using namespace zarnilo::testing;
using enum Item;
using enum Timer;

// Checks what a lesson command changes in the window, the timers and LessonState, and what it must
// leave alone. Tables hold the expected result for each lesson, one column per lesson, and a
// snapshot taken just before the command supplies the values that must be kept. The main test goes
// from each prior lesson, or none, to each lesson with both sides of the coin. The other tests
// cover the state at the start, choosing the same lesson twice, and the way of a click through the
// dispatcher.
TEST(LessonState, startsAsTheWindowIsCreated)
{
    EngineRig rig;
    const LessonState &state = rig.state;
    EXPECT_EQ(state.RevealTick, 0);
    EXPECT_EQ(state.ExpectedAnswer, "");
    EXPECT_EQ(state.FaceFrame, 10);
    EXPECT_EQ(state.FaceStep, -1);
    EXPECT_FALSE(state.AnswerCorrect);
    EXPECT_EQ(state.ShiftRow, 6);
    EXPECT_EQ(state.ShiftDirection, +1);
    EXPECT_EQ(state.ExerciseKind, 0);

    // Row r writes 12345,6 as a number times 10 to the power r - 6, the comma moving one place a row.
    for (int row = 1; row <= 12; ++row) {
        // The shift applies to the digits 123456 read as a whole number. Row 6 has shift -1 and
        // gives 12345,6 x 10^0; row 1 has shift 4 and gives 1234560000 x 10^-5.
        int shift = 5 - row; // 12345,6 = 123456 x 10^-1
        std::string number = std::to_string(123456);
        if (shift >= 0) {
            number += std::string(static_cast<std::size_t>(shift), '0');
        } else {
            // Pads until there is one digit more than the places after the comma, so that a zero
            // stands before it. Row 12 has shift -7: 00123456 becomes 0,0123456.
            while (static_cast<int>(number.size()) <= -shift)
                number.insert(number.begin(), '0');
            // The shift is negative here, so this counts back from the end and leaves -shift
            // digits after the comma.
            number.insert(number.end() + shift, ',');
        }
        EXPECT_EQ(state.rowTexts(row).equation, "12345,6 = " + number + " x 10") << row;
        EXPECT_EQ(state.rowTexts(row).exponent, decimalText(row - 6)) << row;
    }

    // No lesson yet: only the button column is usable.
    for (Item panel : {Panel1, Panel3, Panel4, Panel5, Panel6, Panel7, Panel2, Panel12})
        EXPECT_FALSE(rig.display.visibleFlag(panel)) << nameOf(panel);
    for (Timer timer : {Timer1, Timer4, Timer5, Timer6})
        EXPECT_FALSE(rig.timers.settings(timer).enabled) << nameOf(timer);
}

// What a lesson command leaves on the window. Coin0 and Coin1: the sub-panel that the task's coin
// picks, shown by the generator.
enum class Want : std::uint8_t { Shown,
                                 Hidden,
                                 // Compared with the flag in the snapshot, so the expected value
                                 // depends on the lesson that came before.
                                 Kept,
                                 Coin0,
                                 Coin1 };
// One or two letters each, so that the table below reads as a grid.
constexpr Want S = Want::Shown, H = Want::Hidden, K = Want::Kept, C0 = Want::Coin0, C1 = Want::Coin1;

struct VisibilityRow {
    Item item;
    // Indexed by lesson - 1.
    std::array<Want, 6> byLesson;
};

// clang-format off
const VisibilityRow lessonTable[] = {
    //             lesson 1  2   3   4   5   6
    {Panel1,  {S, H, H, H, H, H}},
    {Panel3,  {H, S, H, H, H, H}},
    {Panel4,  {H, H, S, H, H, H}},
    {Panel5,  {H, H, H, S, H, H}},
    {Panel6,  {H, H, H, H, S, H}},
    {Panel7,  {H, H, H, H, H, S}},
    {Panel2,  {S, S, S, S, S, S}},
    {Panel12, {H, H, H, S, H, H}},
    {Panel8,  {H, H, H, H, H, C1}},
    {Panel9,  {H, H, H, H, H, C0}},
    {Panel10, {H, H, H, H, C1, H}},
    {Panel11, {H, H, H, H, C0, H}},
    {Label2,  {S, S, H, K, K, K}},
    {Label22, {H, H, S, K, K, K}},
    {Label23, {H, H, S, K, K, K}},
    {Label36, {H, H, S, K, K, K}},
    {Label37, {H, H, S, K, K, K}},
    {Label38, {H, H, S, K, K, K}},
};
// clang-format on

struct TimerRow {
    Timer timer;
    std::array<bool, 6> onByLesson;
};

// The rows must stay in lesson order: the test of the repeated lesson takes row lesson - 1 as that
// lesson's timer. Lessons 5 and 6 have no true in any row, so choosing them must stop whichever of
// these timers is running.
const TimerRow animationTimerTable[] = {
    {Timer1, {true, false, false, false, false, false}},
    {Timer4, {false, true, false, false, false, false}},
    {Timer5, {false, false, true, false, false, false}},
    {Timer6, {false, false, false, true, false, false}},
};

// Lessons 5 and 6 run none of the timers above and leave the tick count as it stands.
constexpr std::array<bool, 6> resetsRevealTick = {true, true, true, true, false, false};

// Before::answers is filled in this order and read back by the same index.
constexpr Item answerItems[] = {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5, MaskEdit6, MaskEdit7};

/// Gives the command of `lesson` with draws whose coin, where the lesson has one, is `coin`.
void chooseLessonWithCoin(EngineRig &rig, int lesson, int coin)
{
    // The coin's place among the numbers differs: second in lesson 1, third in lesson 2, first in
    // lessons 5 and 6. Lessons 3 and 4 have no coin and ignore the argument; a number outside 1 to
    // 6 does nothing.
    switch (lesson) {
    case 1: return chooseLesson(rig, 1, {3, coin});
    case 2: return chooseLesson(rig, 2, {1234, 2, coin, 3});
    case 3: return chooseLesson(rig, 3, {3, 2});
    case 4: return chooseLesson(rig, 4, {3, 4});
    case 5: return chooseLesson(rig, 5, {coin, -2, 7});
    case 6: return chooseLesson(rig, 6, {coin, -3, 4});
    }
}

/// What the window and the state hold before the command, for what it must keep.
struct Before {
    ItemArray<bool> visible;
    std::vector<std::string> answers;
    TimerSettings timer2, timer3;
    std::int64_t timer2Next, timer3Next;
    // A full copy, so later changes to the rig's state do not reach it.
    LessonState state;

    // Build it after the rig has been brought into its prior state and before the command; taken
    // any later, the comparisons would hold the command's result against itself.
    explicit Before(const EngineRig &rig)
        : timer2(rig.timers.settings(Timer2)), timer3(rig.timers.settings(Timer3)),
          timer2Next(rig.timers.nextTick(Timer2)), timer3Next(rig.timers.nextTick(Timer3)), state(rig.state)
    {
        // Takes the flags of all items, since those outside the lesson table are compared too.
        for (int i = 0; i < itemCount; ++i)
            visible[static_cast<std::size_t>(i)] = rig.display.visibleFlag(static_cast<Item>(i));
        for (Item item : answerItems)
            answers.push_back(rig.text(item));
    }
};

// Divides the items in two: those with a row are checked against it, and the rest must keep their
// flag.
bool inLessonTable(Item item)
{
    for (const VisibilityRow &row : lessonTable)
        if (row.item == item)
            return true;
    return false;
}

TEST(LessonCommands, leaveTheWindowAsTheLessonTableSaysFromAnyPriorState)
{
    for (int prior = 0; prior <= 6; ++prior)
        for (int priorCoin = 0; priorCoin <= 1; ++priorCoin)
            for (int lesson = 1; lesson <= 6; ++lesson)
                for (int coin = 0; coin <= 1; ++coin) {
                    // Leaves 13 prior states, none or six lessons with two coins, times 12
                    // commands: 156 runs, each on a rig of its own.
                    if (prior == 0 && priorCoin == 1)
                        continue; // no lesson has no coin
                    SCOPED_TRACE(::testing::Message() << "lesson " << lesson << " (coin " << coin << ") after "
                                                      << (prior == 0 ? "no lesson" : "lesson ") << prior
                                                      << " (coin " << priorCoin << ")");
                    EngineRig rig;
                    if (prior != 0)
                        chooseLessonWithCoin(rig, prior, priorCoin);

                    // A pupil has been at work: the animations have moved, the face runs, the
                    // edits and answer labels hold text.
                    rig.state.RevealTick = 37;
                    // These values differ from those a new window starts with, so a command that
                    // put the starting values back would be noticed.
                    rig.state.FaceFrame = 4;
                    rig.state.FaceStep = +1;
                    rig.state.AnswerCorrect = true;
                    rig.state.ShiftRow = 9;
                    rig.state.ShiftDirection = -1;
                    // Unlike the face and the shift row, this flag must be cleared by the command,
                    // as the last check of the loop expects.
                    rig.state.ExampleHeld = true;
                    rig.timers.setInterval(Timer2, 100);
                    rig.display.show(PaintBox1);
                    // Stops 30 into Timer2's interval of 100. A command that started the timer
                    // afresh would then give another next tick than the snapshot holds.
                    rig.timers.advance(30);
                    // Each edit gets the digit of its own name, since "MaskEdit" is 8 characters
                    // long: MaskEdit5 holds 5. Text moved from one edit to another would show.
                    for (Item edit : {MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5, MaskEdit1, MaskEdit6, MaskEdit7})
                        rig.type(edit, nameOf(edit).substr(8));
                    rig.display.setCaption(Label4, "Odp:  9");
                    rig.display.setCaption(Label118, "Odp:  4, 3");
                    const Before before(rig);
                    // The prior lesson has already reseeded, so only the difference counts.
                    const std::size_t reseeds = rig.random.seeds.size();

                    chooseLessonWithCoin(rig, lesson, coin);

                    const auto column = static_cast<std::size_t>(lesson - 1);
                    for (const VisibilityRow &row : lessonTable) {
                        // Used by Want::Kept alone; the other cases do not depend on the prior
                        // state.
                        const bool was = before.visible[row.item];
                        bool want = false;
                        switch (row.byLesson[column]) {
                        case Want::Shown: want = true; break;
                        case Want::Hidden: want = false; break;
                        case Want::Kept: want = was; break;
                        // The two sub-panels of a lesson carry opposite coins: in lesson 5, coin 0
                        // expects Panel11 shown and Panel10 hidden, and coin 1 the reverse.
                        case Want::Coin0: want = coin == 0; break;
                        case Want::Coin1: want = coin == 1; break;
                        }
                        EXPECT_EQ(rig.display.visibleFlag(row.item), want) << nameOf(row.item);
                    }
                    for (int i = 0; i < itemCount; ++i) {
                        const auto item = static_cast<Item>(i);
                        // An item added to the form without a row in the table falls under this
                        // check and must not be touched by a lesson.
                        if (!inLessonTable(item)) {
                            EXPECT_EQ(rig.display.visibleFlag(item), before.visible[static_cast<std::size_t>(i)])
                                << nameOf(item) << " is no business of a lesson command";
                        }
                    }
                    for (const TimerRow &row : animationTimerTable)
                        EXPECT_EQ(rig.timers.settings(row.timer).enabled, row.onByLesson[column]) << nameOf(row.timer);

                    // 37 is the tick set above: found again, it shows that the command left the
                    // count alone.
                    EXPECT_EQ(rig.state.RevealTick, resetsRevealTick[column] ? 0 : 37);
                    EXPECT_EQ(rig.state.ExerciseKind, lesson);
                    // Holds because the scripted numbers for lesson 2 are accepted at once; a
                    // refused draw would reseed again and raise the count.
                    EXPECT_EQ(rig.random.seeds.size(), reseeds + 1) << "one task drawn";

                    // An answer shown for the last task does not stand under the new one.
                    EXPECT_EQ(rig.text(Label4), "");
                    // Both labels are cleared whichever lesson is chosen, though lesson 4 alone
                    // uses Label118.
                    EXPECT_EQ(rig.text(Label118), "");

                    // The face and the shift demonstration go on as they were.
                    EXPECT_EQ(rig.state.FaceFrame, before.state.FaceFrame);
                    EXPECT_EQ(rig.state.FaceStep, before.state.FaceStep);
                    EXPECT_EQ(rig.state.AnswerCorrect, before.state.AnswerCorrect);
                    EXPECT_EQ(rig.state.ShiftRow, before.state.ShiftRow);
                    EXPECT_EQ(rig.state.ShiftDirection, before.state.ShiftDirection);
                    EXPECT_EQ(rig.timers.settings(Timer2).interval, before.timer2.interval);
                    EXPECT_EQ(rig.timers.settings(Timer2).enabled, before.timer2.enabled);
                    EXPECT_EQ(rig.timers.settings(Timer3).interval, before.timer3.interval);
                    EXPECT_EQ(rig.timers.settings(Timer3).enabled, before.timer3.enabled);
                    // The due times are compared as well as the settings, because stopping and
                    // starting a timer with the same interval would leave the settings equal.
                    EXPECT_EQ(rig.timers.nextTick(Timer2), before.timer2Next);
                    EXPECT_EQ(rig.timers.nextTick(Timer3), before.timer3Next);
                    // The new task starts with every edit of its panel empty, shown or covered, as
                    // one the arrow draws; the other panel's edits wait as they were.
                    const std::span<const Item> emptied = zarnilo::lesson(lesson).exercise.answerEdits;
                    // The edits to be emptied come from the lesson's own description, so this
                    // follows a change there. The others must still hold the digit typed above.
                    for (std::size_t i = 0; i < std::size(answerItems); ++i) {
                        const bool ofThisTask = std::ranges::find(emptied, answerItems[i]) != emptied.end();
                        // The index i serves both lists, which is why their order has to agree.
                        EXPECT_EQ(rig.text(answerItems[i]), ofThisTask ? "" : before.answers[i]) << nameOf(answerItems[i]);
                    }
                    EXPECT_FALSE(rig.state.ExampleHeld);
                }
}

TEST(LessonCommands, theSameLessonAgainRestartsItsExampleButNotItsTimer)
{
    for (int lesson = 1; lesson <= 4; ++lesson) {
        SCOPED_TRACE(::testing::Message() << "lesson " << lesson);
        const Timer timer = animationTimerTable[lesson - 1].timer;
        EngineRig rig;
        chooseLessonWithCoin(rig, lesson, 0);
        // Lets the timer run for a while first, so that its next tick is no longer the one set
        // when the lesson was first chosen.
        rig.timers.advance(1530);
        // Set by hand to a value other than 0, so the reset is seen wherever the animation happens
        // to stand.
        rig.state.RevealTick = 15;
        const std::int64_t due = rig.timers.nextTick(timer);

        // The other coin gives lessons 1 and 2 a different task; lessons 3 and 4 get the same
        // numbers again.
        chooseLessonWithCoin(rig, lesson, 1);

        EXPECT_EQ(rig.state.RevealTick, 0);
        EXPECT_TRUE(rig.timers.ticks(timer));
        // Switching the timer off and on would count a full interval from now and move this time.
        EXPECT_EQ(rig.timers.nextTick(timer), due) << "the timer runs on its rhythm";
    }
}

// Every button of the window reaches its command through the one dispatcher (each command tells the
// pupil something); only the About button comes back, as the window's own business.
TEST(Dispatcher, everyClickGoesThroughTheLogicAndOnlyTheAboutButtonComesBack)
{
    for (const form::ButtonEntry &button : form::buttons()) {
        EngineRig rig(Draws::FromTheClock);
        // Puts a lesson on first, so that the buttons which act on a task have one to work with.
        rig.click(BitBtn1);
        // Drops what the first lesson said, leaving only the announcements of the button under
        // test.
        rig.display.announcements.clear();
        // Calls the dispatcher directly, since its return value is what the test is after.
        const WindowRequest request = rig.logic.onClick(button.item);
        const bool about = button.item == BitBtn11;
        EXPECT_EQ(request, about ? WindowRequest::ShowAboutWindow : WindowRequest::None) << nameOf(button.item);
        // The About button says nothing itself, and every other command speaks exactly once.
        EXPECT_EQ(rig.display.announcements.size(), about ? 0u : 1u) << nameOf(button.item);
    }
}

} // namespace
} // namespace zarnilo

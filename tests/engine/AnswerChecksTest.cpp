// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineRig.h"

#include "AnswerChecks.h"
#include "SpokenText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarnilo {
namespace {

using namespace zarnilo::testing;
using enum Item;
using enum Timer;

// Drives the answer checks through an in-memory window and holds them to one rule: an answer is
// right only when its text equals the expected text exactly. The tests queue draws so that a
// lesson's task has known numbers, type into an edit, then press the tick, the arrow or Enter and
// read back the verdict, the "Odp:" label, the face and its timer. Typing goes through the logic's
// own wiring, so a sub-panel edit is mirrored into MaskEdit1 on the way. The draws have to be
// queued before the click that uses them, and most cases build a new rig so that no state carries
// over.
TEST(EqualityRule, anAnswerIsRightOnlyWhenItIsTheExpectedTextExactly)
{
    struct Case {
        const char *typed;
        const char *expected;
        bool right;
    };
    // clang-format off
    const Case cases[] = {
        {"3", "3", true},   {" 3", "3", false}, {"3 ", "3", false}, {"03", "3", false},
        {"+3", "3", false}, {"0", "0", true},   {"-0", "0", false}, {"", "", true},
        {"", "3", false},   {"3", "", false},   {"-3", "-3", true}, {"3", "-3", false},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(sameText(c.typed, c.expected), c.right) << '"' << c.typed << "\" for \"" << c.expected << '"';
}

TEST(CheckCommand, judgesTheTypedTextAndShowsTheAnswerWhenItIsWrong)
{
    // The numbers in drawn are those the pupil would see; scriptTask turns them into raw draws.
    // For lesson 1, {12, 1} is n = 12 with coin 1, which makes the expected answer "-12", while
    // {3, 0} makes it "3".
    struct Case {
        int lesson;
        std::vector<int> drawn;
        const char *typed;
        bool right;
    };
    // clang-format off
    const Case cases[] = {
        {1, {3, 0}, "3", true},        {1, {3, 0}, " 3", false},  {1, {3, 0}, "3 ", false},
        {1, {3, 0}, "03", false},      {1, {3, 0}, "+3", false},  {1, {3, 0}, "", false},
        {2, {5, 0, 1, 0}, "0", true},  {2, {5, 0, 1, 0}, "-0", false},
        {1, {12, 1}, "-12", true},     {1, {12, 1}, "12", false},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "lesson " << c.lesson << ", typed \"" << c.typed << '"');
        EngineRig rig;
        chooseLesson(rig, c.lesson, c.drawn);
        // Copied before the check, so that the comparisons after it can show that the check
        // replaced neither the answer nor the task.
        const std::string expected = rig.state.ExpectedAnswer;
        const std::string task = rig.text(Label2);
        // Hidden first, so that finding the box visible afterwards proves that the check itself
        // showed it.
        rig.display.hide(PaintBox1);
        rig.type(MaskEdit1, c.typed);

        rig.checks.BitBtn4Click();

        EXPECT_EQ(rig.text(Label4), c.right ? "" : "Odp:  " + expected);
        EXPECT_EQ(rig.state.AnswerCorrect, c.right);
        // Timer2 is enabled from the start but waits with interval 0, so a non-zero interval is
        // what sets the face moving.
        EXPECT_EQ(rig.timers.settings(Timer2).interval, 100);
        EXPECT_TRUE(rig.display.visibleFlag(PaintBox1));
        // The pupil may try again: the task and the typed text stay.
        EXPECT_EQ(rig.text(MaskEdit1), c.typed);
        EXPECT_EQ(rig.text(Label2), task);
        EXPECT_EQ(rig.state.ExpectedAnswer, expected);
    }
}

// Each verdict gets a face of its own, from its start: one that runs on for an earlier verdict
// would smile beside "Odp:" or frown at a right answer.
TEST(CheckCommand, everyCheckStartsTheFaceOverWithItsOwnVerdict)
{
    // One rig serves all the steps on purpose: what an earlier verdict leaves behind is what the
    // next check has to clear away.
    EngineRig rig;
    chooseLesson(rig, 1, {12, 1});

    struct Step {
        const char *typed;
        bool right;
    };
    // The order covers wrong to right, right to wrong, and the same wrong answer twice running,
    // where the verdict does not change but the face must still start over.
    const Step steps[] = {{"12", false}, {"-12", true}, {"-1", false}, {"-1", false}, {"-12", true}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.typed);
        rig.timers.advance(250); // the earlier face runs
        rig.type(MaskEdit1, step.typed);
        rig.checks.BitBtn4Click();
        EXPECT_EQ(rig.text(Label4), step.right ? "" : "Odp:  -12");
        EXPECT_EQ(rig.state.AnswerCorrect, step.right);
        EXPECT_EQ(rig.state.FaceFrame, faceRestFrame);
        EXPECT_EQ(rig.state.FaceStep, -1);
        // Writing 100 over a running interval of 100 keeps the old rhythm, so the check has to do
        // more than that. A stepper left running since the previous check would have ticked 100
        // and 200 ms after it, and at 250 ms its next tick would be 50 ms away instead of 100.
        EXPECT_EQ(rig.timers.nextTick(Timer2), rig.timers.now() + 100) << "the stepper starts afresh";
    }
}

// Lesson 4 takes its answer from two edits, and both must match. The draws {3, 4} want index 4 and
// power 3, so the swapped pair "3", "4" is wrong although both numbers occur in the answer.
TEST(CheckCommand, rationalExponentWantsTheIndexAndThePowerInTheirOwnEdits)
{
    struct Case {
        const char *index; // MaskEdit7
        const char *power; // MaskEdit6
        bool right;
    };
    // clang-format off
    const Case cases[] = {
        {"4", "3", true}, {"3", "4", false}, {"4", "4", false}, {"5", "3", false},
        {"", "", false},  {"4", "", false},  {" 4", "3", false}, {"4", "03", false},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "index \"" << c.index << "\", power \"" << c.power << '"');
        EngineRig rig;
        chooseLesson(rig, 4, {3, 4});
        // The value is chosen to equal the right index: a check that compared the power with it
        // would accept the case "4", "4".
        rig.state.ExpectedAnswer = "4"; // left over from another lesson; lesson 4 does not look at it
        rig.display.hide(PaintBox2);
        rig.type(MaskEdit7, c.index);
        rig.type(MaskEdit6, c.power);

        rig.checks.BitBtn10Click();

        EXPECT_EQ(rig.text(Label118), c.right ? "" : "Odp:  4, 3"); // the index first, then the power
        EXPECT_EQ(rig.state.AnswerCorrect, c.right);
        EXPECT_EQ(rig.timers.settings(Timer2).interval, 100);
        EXPECT_TRUE(rig.display.visibleFlag(PaintBox2));
    }
}

// One text for one edit. A lesson 4 case lists two of these, the other lessons one.
struct Typed {
    Item edit;
    const char *text;
};

TEST(NextCommand, judgesTheOldTaskThenDrawsANewOneIntoEmptyEdits)
{
    // The wrong answers include the right answer to the second task. In lesson 1, {3, 0} expects
    // "3" and {5, 1} expects "-5", so typing "-5" would pass if the new task were drawn before the
    // old one was judged. Lesson 5 does the same with "10", which is 4 - (-6), and lesson 4 with
    // index 2 and power 5.
    struct Case {
        int lesson;
        std::vector<int> first;
        std::vector<int> second;
        std::vector<Typed> typed;
        bool right;
    };
    // clang-format off
    const Case cases[] = {
        {1, {3, 0}, {5, 1}, {{MaskEdit1, "3"}}, true},
        {1, {3, 0}, {5, 1}, {{MaskEdit1, "-5"}}, false}, // the new task's answer is not the old one's
        {1, {3, 0}, {5, 1}, {{MaskEdit1, ""}}, false},
        {3, {5, 4}, {2, 1}, {{MaskEdit1, "625"}}, true},
        {5, {0, -2, 7}, {1, 4, -6}, {{MaskEdit5, "5"}}, true},
        {5, {0, -2, 7}, {1, 4, -6}, {{MaskEdit5, "10"}}, false},
        {6, {1, 5, -7}, {0, -3, 4}, {{MaskEdit2, "-35"}}, true},
        {4, {3, 4}, {5, 2}, {{MaskEdit7, "4"}, {MaskEdit6, "3"}}, true},
        {4, {3, 4}, {5, 2}, {{MaskEdit7, "2"}, {MaskEdit6, "5"}}, false},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "lesson " << c.lesson << ", typed \"" << c.typed.front().text << '"');
        EngineRig rig;
        // Both tasks are queued before the click: choosing the lesson uses up the first set of
        // draws and leaves the second for BitBtn3.
        scriptTask(rig, c.lesson, c.first);
        scriptTask(rig, c.lesson, c.second); // for the next command
        clickLesson(rig, c.lesson);

        const bool lesson4 = c.lesson == 4;
        const Item answerLabel = lesson4 ? Label118 : Label4;
        const Item faceBox = lesson4 ? PaintBox2 : PaintBox1;
        // A wrong check has shown the answer; the edits of the other exercise panel hold text.
        lesson4 ? rig.checks.BitBtn10Click() : rig.checks.BitBtn4Click();
        // Without an answer on show here, the later expectation that the label is empty would
        // prove nothing.
        ASSERT_NE(rig.text(answerLabel), "");
        for (Item edit : {MaskEdit1, MaskEdit6, MaskEdit7})
            rig.type(edit, "8");
        // So do the other lessons' sub-panels, as if left shown (a lesson shows one of its own only).
        for (const Lesson &other : lessonTable)
            if (other.number != c.lesson)
                for (const SubPanel &subPanel : other.subPanels)
                    rig.display.show(subPanel.panel);
        rig.display.hide(faceBox);
        for (const Typed &typed : c.typed)
            rig.type(typed.edit, typed.text);

        // By now each thing the command must reset is in the wrong state: the answer is shown, the
        // face box is hidden, the edits hold text and foreign sub-panels are visible.
        rig.checks.BitBtn3Click();

        // The verdict still belongs to the old task, although the new one has been drawn by this
        // time.
        EXPECT_EQ(rig.state.AnswerCorrect, c.right);
        EXPECT_EQ(rig.text(answerLabel), "") << "moving on never reveals the answer";
        EXPECT_TRUE(rig.display.visibleFlag(faceBox));
        EXPECT_EQ(rig.timers.settings(Timer2).interval, 100);
        EXPECT_EQ(rig.state.ExerciseKind, c.lesson);
        EXPECT_TRUE(rig.random.pending.empty()) << "the new task is drawn";
        if (lesson4) {
            EXPECT_EQ(rig.text(Label117), "5");
            EXPECT_EQ(rig.text(Label119), "2");
            EXPECT_EQ(rig.text(MaskEdit6), "");
            EXPECT_EQ(rig.text(MaskEdit7), "");
            // Only the edits of the lesson's own exercise panel are emptied. The "8" typed into
            // the other panel's edit has to survive, here and in the branch below.
            EXPECT_EQ(rig.text(MaskEdit1), "8");
        } else {
            EXPECT_EQ(rig.text(MaskEdit1), "");
            EXPECT_EQ(rig.text(MaskEdit6), "8");
            EXPECT_EQ(rig.text(MaskEdit7), "8");
        }
        // The sub-panels are hidden before the new task picks its own.
        const int shownSubPanels = rig.display.visibleFlag(Panel8) + rig.display.visibleFlag(Panel9) +
                                   rig.display.visibleFlag(Panel10) + rig.display.visibleFlag(Panel11);
        // Lessons 5 and 6 show one sub-panel, chosen by the coin, and the others show none. The
        // lesson 5 case goes from coin 0 to coin 1, that is from Panel11 to Panel10, so a panel
        // that was not hidden would make the count 2.
        EXPECT_EQ(shownSubPanels, c.lesson >= 5 ? 1 : 0);
    }
}

TEST(NextCommand, emptiesTheSubPanelEditSoWhatIsSeenIsWhatIsJudged)
{
    // Both tasks have the same coin and so use the same sub-panel, which is where old text could
    // reappear. For example {0, -2, 7} expects -2 + 7 = 5 and {0, 1, 1} expects 2, both in
    // MaskEdit5.
    struct Case {
        int lesson;
        std::vector<int> first;
        std::vector<int> second; // a task on the same sub-panel
        Item edit;
        Item subPanel;
        const char *firstAnswer;
        const char *secondAnswer;
    };
    // clang-format off
    const Case cases[] = {
        {5, {0, -2, 7}, {0, 1, 1}, MaskEdit5, Panel11, "5", "2"},
        {5, {1, 4, -6}, {1, 1, 1}, MaskEdit4, Panel10, "10", "0"},
        {6, {0, -3, 4}, {0, 2, 3}, MaskEdit3, Panel9, "-12", "6"},
        {6, {1, 5, -7}, {1, 2, 2}, MaskEdit2, Panel8, "-35", "4"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << nameOf(c.edit) << " on " << nameOf(c.subPanel));
        EngineRig rig;
        scriptTask(rig, c.lesson, c.first);
        scriptTask(rig, c.lesson, c.second); // for the next command
        clickLesson(rig, c.lesson);
        rig.type(c.edit, c.firstAnswer);
        // Makes sure that the mirror filled MaskEdit1, so that finding both edits empty later
        // means that both were emptied.
        ASSERT_EQ(rig.text(MaskEdit1), c.firstAnswer);

        rig.checks.BitBtn3Click();
        ASSERT_TRUE(rig.state.AnswerCorrect);
        ASSERT_EQ(rig.state.ExpectedAnswer, c.secondAnswer);
        ASSERT_TRUE(rig.display.visibleFlag(c.subPanel));
        rig.state.AnswerCorrect = false; // the face has run its course

        EXPECT_EQ(rig.text(c.edit), "");
        EXPECT_EQ(rig.text(MaskEdit1), "");
        // Checks with nothing typed. Were the old text still in either edit, the pupil could be
        // judged on something other than what the box shows.
        rig.checks.BitBtn4Click();
        EXPECT_EQ(rig.text(Label4), std::string("Odp:  ") + c.secondAnswer);
        EXPECT_EQ(rig.text(c.edit), rig.text(MaskEdit1)) << "the box shows what was judged";

        rig.type(c.edit, c.secondAnswer);
        rig.checks.BitBtn4Click();
        EXPECT_EQ(rig.text(Label4), "");
        EXPECT_TRUE(rig.state.AnswerCorrect);
    }
}

// Lessons 5 and 6 are answered in the shown sub-panel's edit, which lies over MaskEdit1. The box
// under it may hold another text (left by another lesson, or an old mirror): the tick and the
// arrow judge the box the pupil sees.
TEST(CheckCommand, judgesTheSubPanelEditOnScreenWhateverTheCoveredAnswerEditHolds)
{
    struct Task {
        int lesson;
        std::vector<int> drawn;
        Item seen;
    };
    // The seen text goes into the sub-panel's edit and the covered text into MaskEdit1 beneath it.
    // The last two cases put the right answer only in the covered box, and the verdict must still
    // be wrong.
    struct Case {
        const char *seen; // "=": the right answer
        const char *covered;
        bool right;
    };
    const Task tasks[] = {{5, {0, -2, 7}, MaskEdit5}, {5, {1, 4, -6}, MaskEdit4}, {6, {0, -3, 4}, MaskEdit3}, {6, {1, 5, -7}, MaskEdit2}};
    const Case cases[] = {{"=", "x", true}, {"=", "", true}, {"", "=", false}, {"x", "=", false}};
    for (const Task &task : tasks)
        for (const Case &c : cases)
            for (Item button : {BitBtn4, BitBtn3}) {
                SCOPED_TRACE(::testing::Message() << nameOf(task.seen) << " \"" << c.seen << "\" over MaskEdit1 \""
                                                  << c.covered << "\", " << nameOf(button));
                EngineRig rig;
                chooseLesson(rig, task.lesson, task.drawn);
                scriptTask(rig, task.lesson, task.drawn); // for the arrow
                // Taken before the click, because the arrow draws another task and sets the
                // expected answer anew.
                const std::string answer = rig.state.ExpectedAnswer;
                const auto text = [&](const char *t) { return std::string(t) == "=" ? answer : std::string(t); };
                rig.type(task.seen, text(c.seen));
                // This has to come after typing into the sub-panel's edit, since that typing is
                // mirrored into MaskEdit1 and would overwrite the covered text.
                rig.display.setText(MaskEdit1, text(c.covered));

                rig.click(button);

                EXPECT_EQ(rig.state.AnswerCorrect, c.right);
                // Only the tick reveals the answer; the arrow moves on and leaves the label empty.
                if (button == BitBtn4) {
                    EXPECT_EQ(rig.text(Label4), c.right ? "" : "Odp:  " + answer);
                }
            }
}

// Enter in an answer edit does what the tick of its panel does: the same verdict, said the same
// way; in lesson 4 either edit checks both. Enter anywhere else checks nothing.
TEST(EnterInAnAnswerEdit, checksAsTheTickOfItsPanelDoes)
{
    struct Case {
        int lesson;
        std::vector<int> drawn;
        Item edit;
        Item tick;
    };
    // clang-format off
    const Case cases[] = {
        {1, {3, 0}, MaskEdit1, BitBtn4},      {2, {1234, 2, 0, 3}, MaskEdit1, BitBtn4}, {3, {3, 2}, MaskEdit1, BitBtn4},
        {4, {3, 4}, MaskEdit6, BitBtn10},     {4, {3, 4}, MaskEdit7, BitBtn10},
        {5, {0, -2, 7}, MaskEdit5, BitBtn4},  {5, {1, 4, -6}, MaskEdit4, BitBtn4},
        {6, {0, -3, 4}, MaskEdit3, BitBtn4},  {6, {1, 5, -7}, MaskEdit2, BitBtn4},
    };
    // clang-format on
    for (const Case &c : cases)
        for (bool right : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "lesson " << c.lesson << ", " << nameOf(c.edit)
                                              << (right ? ", right" : ", wrong"));
            // Two rigs get the same task and the same text, and differ only in how the check is
            // set off, so any difference between them afterwards comes from Enter.
            EngineRig byEnter, byTick;
            for (EngineRig *rig : {&byEnter, &byTick}) {
                chooseLesson(*rig, c.lesson, c.drawn);
                if (c.lesson == 4) {
                    // Label117 holds the power and Label119 the index, matching MaskEdit6 and
                    // MaskEdit7. For {3, 4} these are 3 and 4, so "9" is wrong in both edits.
                    rig->type(MaskEdit6, right ? rig->text(Label117) : "9");
                    rig->type(MaskEdit7, right ? rig->text(Label119) : "9");
                } else {
                    rig->type(c.edit, right ? rig->state.ExpectedAnswer : "x");
                }
                // Drops what was announced while the lesson was being set up, so that the lists
                // compared below hold the check's words alone.
                rig->display.announcements.clear();
            }

            byEnter.logic.onEnter(c.edit);
            byTick.click(c.tick);

            EXPECT_EQ(byEnter.display.announcements, byTick.display.announcements);
            // Two empty lists would also be equal, so this asks for exactly one announcement. It
            // is an assertion because front() on an empty vector is undefined.
            ASSERT_EQ(byEnter.display.announcements.size(), 1u);
            EXPECT_EQ(byEnter.display.announcements.front().starts_with(spoken::right), right);
            for (Item label : {Label4, Label118})
                EXPECT_EQ(byEnter.text(label), byTick.text(label)) << nameOf(label);
            EXPECT_EQ(byEnter.state.AnswerCorrect, byTick.state.AnswerCorrect);
            EXPECT_EQ(byEnter.timers.settings(Timer2).interval, 100);
            EXPECT_EQ(byEnter.state.SpokenTask, byTick.state.SpokenTask) << "the task stays";
        }

    // The buttons are in the list below as well: Enter reported for the tick itself must not check
    // through this route.
    EngineRig rig;
    chooseLesson(rig, 1, {3, 0});
    rig.display.announcements.clear();
    for (Item notAnEdit : {BitBtn4, BitBtn3, Label2, Panel2, Panel1})
        rig.logic.onEnter(notAnEdit);
    EXPECT_TRUE(rig.display.announcements.empty());
    EXPECT_EQ(rig.text(Label4), "");
}

TEST(NextCommand, drawsNothingBeforeTheFirstLesson)
{
    // No lesson is chosen and no draws are queued, so the arrow has no kind of task to repeat:
    // ExerciseKind stays 0 and no seed is recorded.
    EngineRig rig;
    rig.checks.BitBtn3Click();
    EXPECT_EQ(rig.state.ExerciseKind, 0);
    EXPECT_TRUE(rig.random.seeds.empty());
}

TEST(MirrorHandlers, copyTheWholeSubPanelTextIntoTheAnswerEdit)
{
    EngineRig rig;
    for (Item edit : {MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5}) {
        for (const char *text : {"-4", "-42", "x", ""}) {
            // Put back before each text, so that every one of them, the empty one included, has to
            // replace something.
            rig.type(MaskEdit1, "old");
            rig.type(edit, text);
            EXPECT_EQ(rig.text(MaskEdit1), text) << nameOf(edit);
        }
    }
    rig.type(MaskEdit1, "old");
    // The two edits of lesson 4 are judged directly, so typing in them must leave MaskEdit1 as it
    // was.
    for (Item edit : {MaskEdit6, MaskEdit7}) {
        rig.type(edit, "7");
        EXPECT_EQ(rig.text(MaskEdit1), "old") << nameOf(edit) << " has no mirror";
    }
}

} // namespace
} // namespace zarnilo

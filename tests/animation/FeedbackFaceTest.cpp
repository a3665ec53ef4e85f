// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The face that fades in and out for two seconds after every judged answer.

#include "AnimationTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarnilo::testing {
namespace {

using enum Item;
using enum ImageSet;
using Draw = MemoryDisplay::Draw;

// The painter ticks at whole tenths of a second from start-up; answers are checked halfway
// between, so that each painter tick comes 50 ms after a stepper tick.
constexpr std::int64_t checkedAt = 1050;

// FaceFrame after each of the 20 stepper ticks.
constexpr int walk[20] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

std::vector<int> framesOf(const std::vector<Draw> &draws)
{
    std::vector<int> frames;
    for (const Draw &draw : draws)
        frames.push_back(draw.frame);
    return frames;
}

class FeedbackFaceTest : public AnimationTest {
protected:
    /// Chooses a lesson and runs on to the moment its first answer is judged.
    void chooseLessonThenWait(Item lessonButton)
    {
        app.click(lessonButton);
        advanceTo(checkedAt);
    }

    /// Runs on to `milliseconds` since start-up and returns the draws the painter asked for on the way.
    std::vector<Draw> drawsUntil(std::int64_t milliseconds)
    {
        const std::size_t from = app.display.drawRequests.size();
        advanceTo(milliseconds);
        const auto &all = app.display.drawRequests;
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }

    int stepperInterval() const { return app.timers.settings(Timer::Timer2).interval; }

    static void expectAllFrom(const std::vector<Draw> &draws, Item box, ImageSet set, const char *when)
    {
        ASSERT_FALSE(draws.empty()) << when;
        for (const Draw &draw : draws) {
            EXPECT_EQ(draw.box, box) << when << ", frame " << draw.frame;
            EXPECT_EQ(draw.set, set) << when << ", frame " << draw.frame;
        }
    }
};

// --- The walk of FaceFrame and the end of the animation, on either exercise panel --------------

struct PanelCase {
    const char *name;
    Item lessonButton;
    Item box;
};

void PrintTo(const PanelCase &c, std::ostream *out) { *out << c.name; }

class FaceWalkTest : public FeedbackFaceTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(FaceWalkTest, walksFromTenToZeroAndBackInTwentyStepsThenRestsWithItsBoxHidden)
{
    const auto [name, lessonButton, box] = GetParam();
    chooseLessonThenWait(lessonButton);
    check(false);
    EXPECT_TRUE(app.display.visibleFlag(box));

    for (int tick = 1; tick <= 20; ++tick) {
        advanceTo(checkedAt + 100 * tick);
        EXPECT_EQ(app.state.FaceFrame, walk[tick - 1]) << "stepper tick " << tick;
        EXPECT_EQ(app.state.FaceStep, tick >= 10 && tick < 20 ? +1 : -1) << "stepper tick " << tick;
        EXPECT_EQ(stepperInterval(), tick < 20 ? 100 : 0) << "stepper tick " << tick;
    }

    EXPECT_FALSE(app.state.AnswerCorrect);
    EXPECT_FALSE(app.display.visibleFlag(box));
    EXPECT_TRUE(app.display.facePixels(box).empty()) << "hiding the box wipes the face";
    advanceTo(checkedAt + 5000);
    EXPECT_EQ(app.state.FaceFrame, 10) << "the stepper stays stopped";
    EXPECT_EQ(app.state.FaceStep, -1);

    // The next judgement shows the box again and starts the same walk anew.
    check(true);
    EXPECT_TRUE(app.display.visibleFlag(box));
    advanceTo(checkedAt + 5100);
    EXPECT_EQ(app.state.FaceFrame, 9);
}

INSTANTIATE_TEST_SUITE_P(Panels, FaceWalkTest,
                         ::testing::Values(PanelCase{"Panel2", BitBtn5, PaintBox1}, PanelCase{"Panel12", BitBtn6, PaintBox2}),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Happy or sad, and a second check while the face runs --------------------------------------

struct JudgementCase {
    const char *name;
    bool firstRight;
    std::optional<bool> secondRight; // a second check 700 ms after the first
    ImageSet before, after;          // the face drawn before and after the second check
};

void PrintTo(const JudgementCase &c, std::ostream *out) { *out << c.name; }

class FaceJudgementTest : public FeedbackFaceTest, public ::testing::WithParamInterface<JudgementCase> {};

// A second verdict while the face runs wipes it and starts the face over with its own set: the face
// beside "Odp:" is never the happy one, nor the face beside a right answer the sad one.
TEST_P(FaceJudgementTest, drawsEachFrameOnceFromTheLatestVerdictsSetAndEndsTwoSecondsAfterIt)
{
    const JudgementCase &c = GetParam();
    chooseLessonThenWait(BitBtn1);
    check(c.firstRight);
    std::int64_t lastCheck = checkedAt;

    if (c.secondRight) {
        const std::vector<Draw> before = drawsUntil(checkedAt + 700);
        expectAllFrom(before, PaintBox1, c.before, "before the second check");
        lastCheck = checkedAt + 700;
        check(*c.secondRight);
        EXPECT_EQ(app.timers.nextTick(Timer::Timer2), lastCheck + 100) << "the stepper starts afresh";
        EXPECT_EQ(app.state.FaceFrame, 10);
        EXPECT_TRUE(app.display.facePixels(PaintBox1).empty()) << "the earlier verdict's face is wiped";
        if (*c.secondRight == false) {
            EXPECT_EQ(app.display.caption(Label4), "Odp:  " + app.state.ExpectedAnswer);
        }
    }
    const std::vector<Draw> after = drawsUntil(lastCheck + 1999);

    expectAllFrom(after, PaintBox1, c.after, "after the last check");
    EXPECT_EQ(app.state.FaceFrame, 9);
    EXPECT_EQ(stepperInterval(), 100);

    // The painter draws the rest position once before the first stepper tick, then each frame of
    // the walk once, 50 ms after the stepper set it.
    EXPECT_EQ(framesOf(after), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // The face's pixels are those frames, since nothing clears them until the box is hidden.
    std::vector<Draw> drawn;
    std::copy_if(after.begin(), after.end(), std::back_inserter(drawn), [](const Draw &d) { return d.frame != 10; });
    EXPECT_EQ(framesOf(app.display.facePixels(PaintBox1)), framesOf(drawn));

    advanceTo(lastCheck + 2000);
    EXPECT_EQ(app.state.FaceFrame, 10);
    EXPECT_EQ(stepperInterval(), 0);
    EXPECT_FALSE(app.state.AnswerCorrect);
    EXPECT_FALSE(app.display.visibleFlag(PaintBox1));
}

INSTANTIATE_TEST_SUITE_P(Answers, FaceJudgementTest,
                         ::testing::Values(JudgementCase{"right", true, std::nullopt, buzia1, buzia1},
                                           JudgementCase{"wrong", false, std::nullopt, buzia2, buzia2},
                                           JudgementCase{"wrongThenRight", false, true, buzia2, buzia1},
                                           JudgementCase{"rightThenWrong", true, false, buzia1, buzia2},
                                           JudgementCase{"wrongThenWrong", false, false, buzia2, buzia2},
                                           JudgementCase{"rightThenRight", true, true, buzia1, buzia1}),
                         [](const auto &info) { return std::string(info.param.name); });

// --- The box, chosen by the kind of the task on screen -----------------------------------------

struct KindCase {
    const char *name;
    Item lessonButton;
    Item nextButton;
    Item box, otherBox;
};

void PrintTo(const KindCase &c, std::ostream *out) { *out << c.name; }

class FaceBoxTest : public FeedbackFaceTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FaceBoxTest, theNextCommandStartsTheFaceInTheBoxOfTheLessonsExercisePanel)
{
    const KindCase &c = GetParam();
    chooseLessonThenWait(c.lessonButton);
    app.click(c.nextButton); // nothing typed: a wrong answer
    EXPECT_TRUE(app.display.visibleFlag(c.box));

    expectAllFrom(drawsUntil(checkedAt + 1999), c.box, buzia2, "while the face runs");
    EXPECT_FALSE(app.display.facePixels(c.box).empty());
    advanceTo(checkedAt + 2000);
    EXPECT_FALSE(app.display.visibleFlag(c.box));
    EXPECT_TRUE(app.display.visibleFlag(c.otherBox));
    EXPECT_EQ(app.display.visibilityChanges(c.otherBox), 0);
}

INSTANTIATE_TEST_SUITE_P(Lessons, FaceBoxTest,
                         ::testing::Values(KindCase{"lesson1", BitBtn1, BitBtn3, PaintBox1, PaintBox2},
                                           KindCase{"lesson2", BitBtn2, BitBtn3, PaintBox1, PaintBox2},
                                           KindCase{"lesson3", BitBtn5, BitBtn3, PaintBox1, PaintBox2},
                                           KindCase{"lesson4", BitBtn6, BitBtn8, PaintBox2, PaintBox1},
                                           KindCase{"lesson5", BitBtn7, BitBtn3, PaintBox1, PaintBox2},
                                           KindCase{"lesson6", BitBtn9, BitBtn3, PaintBox1, PaintBox2}),
                         [](const auto &info) { return std::string(info.param.name); });

// --- A lesson change while the face runs --------------------------------------------------------

struct LessonChangeCase {
    const char *name;
    Item fromLesson, toLesson;
    Item fromBox, toBox;
};

void PrintTo(const LessonChangeCase &c, std::ostream *out) { *out << c.name; }

class FaceLessonChangeTest : public FeedbackFaceTest, public ::testing::WithParamInterface<LessonChangeCase> {};

TEST_P(FaceLessonChangeTest, carriesTheRestOfTheFaceOverToTheOtherPanelsBox)
{
    const LessonChangeCase &c = GetParam();
    chooseLessonThenWait(c.fromLesson);
    check(true);

    expectAllFrom(drawsUntil(checkedAt + 1020), c.fromBox, buzia1, "before the lesson change");
    app.click(c.toLesson);
    EXPECT_EQ(app.state.FaceFrame, 0) << "the lesson command leaves the face alone";
    EXPECT_EQ(stepperInterval(), 100);
    expectAllFrom(drawsUntil(checkedAt + 1999), c.toBox, buzia1, "after the lesson change");
    EXPECT_FALSE(app.display.facePixels(c.toBox).empty());

    advanceTo(checkedAt + 2000);
    EXPECT_FALSE(app.display.visibleFlag(c.toBox)) << "the final hide applies to the new panel's box";
    EXPECT_TRUE(app.display.facePixels(c.toBox).empty());
    EXPECT_TRUE(app.display.visibleFlag(c.fromBox)) << "the box left behind stays as it was";
}

INSTANTIATE_TEST_SUITE_P(Lessons, FaceLessonChangeTest,
                         ::testing::Values(LessonChangeCase{"fromLesson4ToLesson1", BitBtn6, BitBtn1, PaintBox2, PaintBox1},
                                           LessonChangeCase{"fromLesson4ToLesson6", BitBtn6, BitBtn9, PaintBox2, PaintBox1},
                                           LessonChangeCase{"fromLesson3ToLesson4", BitBtn5, BitBtn6, PaintBox1, PaintBox2}),
                         [](const auto &info) { return std::string(info.param.name); });

// --- No face outlives its two seconds, whatever the pupil does meanwhile ------------------------

// What the pupil does while a face runs, some milliseconds after the moment under test: choose a
// lesson, or check the answer on screen (wrong) in whatever panel shows then.
struct Step {
    int after;
    std::optional<Item> lessonButton; // none: a check
};

Step lessonAt(int after, Item button) { return {after, button}; }
Step checkAt(int after) { return {after, std::nullopt}; }

struct HistoryCase {
    const char *name;
    Item checkedLesson;
    std::vector<Step> steps;
};

void PrintTo(const HistoryCase &c, std::ostream *out) { *out << c.name; }

class FaceHistoryTest : public FeedbackFaceTest, public ::testing::WithParamInterface<HistoryCase> {
protected:
    /// A moment halfway between two painter ticks, well after the last face.
    std::int64_t nextCheckMoment() const { return (app.timers.now() / 100 + 5) * 100 + 50; }

    void expectNoFace(const char *when, int moment, int round)
    {
        for (Item box : {PaintBox1, PaintBox2})
            EXPECT_TRUE(app.display.facePixels(box).empty())
                << nameOf(box) << " " << when << "; step at " << moment << " ms, round " << round;
    }
};

// A face carried over by a lesson change may end in a box that an earlier face had hidden already
// (a check meanwhile starts it over, for two seconds from then); so the moments are tried one after another in one window, four times over, happy and sad in turn.
TEST_P(FaceHistoryTest, leavesNoFaceInEitherBoxOnceItsTimeIsOver)
{
    const HistoryCase &c = GetParam();
    for (int round = 0; round < 4; ++round) {
        for (int moment : {50, 150, 250, 500, 1000, 1500, 1850, 1950}) {
            app.click(c.checkedLesson);
            const std::int64_t checked = nextCheckMoment();
            advanceTo(checked);
            check(round % 2 == 0);
            std::int64_t lastCheck = checked; // a check starts the face over
            for (const Step &step : c.steps) {
                if (moment + step.after >= 2000)
                    break;
                advanceTo(checked + moment + step.after);
                if (moment >= 400 && &step == &c.steps.front()) {
                    const Item box = app.state.ExerciseKind == 4 ? PaintBox2 : PaintBox1;
                    EXPECT_FALSE(app.display.facePixels(box).empty()) << "the face shows before the first step";
                }
                if (step.lessonButton) {
                    app.click(*step.lessonButton);
                } else {
                    check(false);
                    lastCheck = app.timers.now();
                }
            }
            advanceTo(lastCheck + 2000);
            ASSERT_EQ(stepperInterval(), 0) << "the face has ended";
            expectNoFace("at the face's end", moment, round);
            advanceTo(lastCheck + 2500);
            expectNoFace("half a second later", moment, round);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FaceHistoryTest,
    ::testing::Values(HistoryCase{"lesson1ThenLesson4", BitBtn1, {lessonAt(0, BitBtn6)}},
                      HistoryCase{"lesson4ThenLesson1", BitBtn6, {lessonAt(0, BitBtn1)}},
                      HistoryCase{"lesson3ThenLesson4", BitBtn5, {lessonAt(0, BitBtn6)}},
                      HistoryCase{"lesson4ThenLesson6", BitBtn6, {lessonAt(0, BitBtn9)}},
                      HistoryCase{"lesson1ThenLesson4AndBack", BitBtn1, {lessonAt(0, BitBtn6), lessonAt(200, BitBtn1)}},
                      HistoryCase{"lesson4ThenLesson2AndBack", BitBtn6, {lessonAt(0, BitBtn2), lessonAt(200, BitBtn6)}},
                      HistoryCase{"lesson5ThenACheckInLesson4", BitBtn7, {lessonAt(0, BitBtn6), checkAt(100)}},
                      HistoryCase{"lesson4ThenACheckInLesson1", BitBtn6, {lessonAt(0, BitBtn1), checkAt(100)}},
                      HistoryCase{"lesson2ThenLesson3", BitBtn2, {lessonAt(0, BitBtn5)}}),
    [](const auto &info) { return std::string(info.param.name); });

// --- Drawing and the panels ---------------------------------------------------------------------

TEST_F(FeedbackFaceTest, drawingIntoABoxWhosePanelIsHiddenLeavesNoTrace)
{
    // Before any lesson both exercise panels are hidden.
    app.display.drawFrame(PaintBox1, buzia1, 0);
    app.display.drawFrame(PaintBox2, buzia2, 3);
    EXPECT_TRUE(app.display.facePixels(PaintBox1).empty());
    EXPECT_TRUE(app.display.facePixels(PaintBox2).empty());

    app.click(BitBtn1); // shows Panel2; Panel12 stays hidden
    EXPECT_TRUE(app.display.facePixels(PaintBox1).empty()) << "nothing was kept for later";
    app.display.drawFrame(PaintBox2, buzia2, 3);
    app.display.drawFrame(PaintBox1, buzia1, 0);
    EXPECT_TRUE(app.display.facePixels(PaintBox2).empty());
    ASSERT_EQ(app.display.facePixels(PaintBox1).size(), 1u);
    EXPECT_EQ(app.display.facePixels(PaintBox1).front().frame, 0);
}

TEST_F(FeedbackFaceTest, thePainterAtRestAsksOnlyForTheRestFrameBeforeAnyLessonAndAfterAFace)
{
    const auto expectRestingDraws = [this](const std::vector<Draw> &draws, const char *when) {
        EXPECT_EQ(draws.size(), 30u) << when; // the painter goes on ticking, ten times a second
        for (const Draw &draw : draws)
            EXPECT_EQ(draw.frame, 10) << when;
        EXPECT_TRUE(app.display.facePixels(PaintBox1).empty()) << when;
        EXPECT_TRUE(app.display.facePixels(PaintBox2).empty()) << when;
    };

    expectRestingDraws(drawsUntil(3000), "before any lesson");
    EXPECT_EQ(app.state.ExerciseKind, 0);

    app.click(BitBtn6);
    expectRestingDraws(drawsUntil(6000), "in a lesson, before any answer");
    check(true);
    advanceTo(8000); // the face has ended
    expectRestingDraws(drawsUntil(11000), "after a face");
}

} // namespace
} // namespace zarnilo::testing

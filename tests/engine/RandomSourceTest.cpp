// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineRig.h"

#include "Generators.h"
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace zarnilo {
namespace {

using namespace zarnilo::testing;
using enum Item;

TEST(SeededRandom, drawsStayInRangeAndReachEveryValue)
{
    for (int n : {1, 2, 4, 5, 6, 7, 12, 14, 20, 10000, 65536}) {
        SeededRandom random;
        // The seeds are fixed, so a failure repeats on every run instead of coming and going.
        random.reseed(43'200'000u + static_cast<std::uint32_t>(n));
        std::vector<int> counts(static_cast<std::size_t>(n));
        // Up to n = 20 each value is expected at least 100 times, beyond that 20 times, so a value
        // that is still missing points at the generator and not at bad luck.
        const int draws = n <= 20 ? 2000 : 20 * n;
        for (int i = 0; i < draws; ++i) {
            const int value = random.draw(n);
            // These assert rather than expect because the value indexes counts next: one outside 0
            // to n - 1 would write past the vector.
            ASSERT_GE(value, 0) << n;
            ASSERT_LT(value, n) << n;
            ++counts[static_cast<std::size_t>(value)];
        }
        // For 65536 only the range is checked, not that every value turns up.
        for (int value = 0; value < n && n <= 10000; ++value)
            EXPECT_GT(counts[static_cast<std::size_t>(value)], 0) << value << " never drawn from " << n;
    }
}

/// The largest deviation of a count from its share, as a fraction of that share.
double worstDeviation(const std::vector<int> &counts, int total)
{
    // total must be the sum of counts. Counts of 5 and 7 give a share of 6 and a result of 1/6; a
    // value never drawn gives at least 1.
    const double share = static_cast<double>(total) / static_cast<double>(counts.size());
    double worst = 0;
    for (int count : counts)
        worst = std::max(worst, std::abs(count - share) / share);
    return worst;
}

TEST(SeededRandom, drawsAreRoughlyUniform)
{
    for (int n : {2, 5, 6, 12, 20}) {
        SeededRandom random;
        random.reseed(12345);
        // 6000 draws are expected per value, so the limit of 0.06 lets a count stray by less than
        // 360 either way.
        const int total = 6000 * n;
        std::vector<int> counts(static_cast<std::size_t>(n));
        for (int i = 0; i < total; ++i)
            ++counts[static_cast<std::size_t>(random.draw(n))];
        EXPECT_LT(worstDeviation(counts, total), 0.06) << n;
    }
}

// Every task starts from a seed taken from the clock, so what the pupils meet is the first few
// draws after seeds one millisecond apart: those must spread evenly too, and independently.
TEST(SeededRandom, firstDrawsAfterNeighbouringSeedsAreRoughlyUniform)
{
    using namespace designed;
    const int total = 60'000; // one minute of clock readings
    // n and the coin, as lesson 1 draws them; a and n of lesson 3
    std::vector<int> powerOfTenTasks(static_cast<std::size_t>(powerOfTenExponent.count() * coin.count()));
    std::vector<int> negativeExponentTasks(static_cast<std::size_t>(negativeExponentBase.count() * negativeExponent.count()));
    for (int i = 0; i < total; ++i) {
        SeededRandom random;
        random.reseed(43'200'000u + static_cast<std::uint32_t>(i));
        // Drawn in a statement of its own, since C++ does not fix which operand of the sum below
        // is evaluated first.
        const int n = random.draw(powerOfTenExponent.count());
        // Each pair gets its own cell: with two coin sides, n = 3 and coin 1 land in cell 7.
        // Counting pairs also exposes draws that are even singly but depend on each other.
        ++powerOfTenTasks[static_cast<std::size_t>(coin.count() * n + random.draw(coin.count()))];
        // Reseeded so that a is again the first draw after the seed, not the third.
        random.reseed(43'200'000u + static_cast<std::uint32_t>(i));
        const int a = random.draw(negativeExponentBase.count());
        ++negativeExponentTasks[static_cast<std::size_t>(negativeExponent.count() * a + random.draw(negativeExponent.count()))];
    }
    EXPECT_LT(worstDeviation(powerOfTenTasks, total), 0.1);
    EXPECT_LT(worstDeviation(negativeExponentTasks, total), 0.1);
}

TEST(SeededRandom, oneSeedGivesOneSequence)
{
    SeededRandom first;
    SeededRandom second;
    first.reseed(86'399'999u);
    second.reseed(86'399'999u);
    std::vector<int> firstDraws;
    for (int i = 0; i < 100; ++i) {
        // The two sources draw in turn, so state shared between them would show as a mismatch.
        firstDraws.push_back(first.draw(10000));
        EXPECT_EQ(second.draw(10000), firstDraws.back()) << i;
    }
    first.reseed(86'399'999u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(first.draw(10000), firstDraws[static_cast<std::size_t>(i)]) << "after reseeding, draw " << i;

    second.reseed(86'399'998u);
    std::vector<int> otherDraws;
    for (int i = 0; i < 100; ++i)
        otherDraws.push_back(second.draw(10000));
    // Whole sequences are compared, so a few equal draws from neighbouring seeds do no harm.
    EXPECT_NE(otherDraws, firstDraws);
}

/// Everything a task writes, in every lesson.
std::vector<std::string> taskOnScreen(EngineRig &h)
{
    std::vector<std::string> task{h.state.ExpectedAnswer, std::to_string(h.state.ExerciseKind)};
    for (Item item : {Label2, Label22, Label23, Label117, Label119, Label112, Label115, Label108, Label109,
                      Label100, Label101, Label93, Label96})
        task.push_back(h.display.caption(item));
    for (Item panel : {Panel8, Panel9, Panel10, Panel11})
        task.push_back(h.display.visibleFlag(panel) ? "shown" : "hidden");
    task.push_back(std::to_string(h.display.left(MaskEdit1)) + "," + std::to_string(h.display.top(MaskEdit1)));
    return task;
}

/// Whether lesson 2's first attempt from this seed is accepted. A clock that stands still would
/// otherwise keep the generator drawing the same rejected numbers for ever.
bool exponentShiftAcceptedAt(std::uint32_t milliseconds)
{
    SeededRandom random;
    random.reseed(milliseconds);
    using namespace designed;
    // The order of these four draws decides which number each one gets, so swapping any two would
    // judge a different task.
    const int b = shiftDigits.lowest + random.draw(shiftDigits.count());
    const int k = shiftPlaces.lowest + random.draw(shiftPlaces.count());
    // The qualifier is needed: inside its own initializer, plain coin would already mean the int
    // being declared.
    const int coin = designed::coin.lowest + random.draw(designed::coin.count());
    const int e = shiftBy.lowest + random.draw(shiftBy.count());
    return !exponentShiftTask(b, k, coin, e, ",").showsExponentForm();
}

TEST(TaskSeeds, twoTasksWithinOneClockStepAreTheSame)
{
    for (const Lesson &lesson : lessonTable) {
        SCOPED_TRACE(::testing::Message() << "lesson " << lesson.number);
        // A new rig for each lesson keeps captions left by the previous one out of the comparison.
        EngineRig h(Draws::FromTheClock);
        h.clock.step = 0;
        std::set<std::vector<std::string>> distinct;
        for (std::uint32_t moment = 0; moment < 20; ++moment) {
            // The gaps grow by 74 each time: 1046, 1120, 1194 and so on.
            h.clock.time = 36'000'000u + moment * 1009u + moment * moment * 37u; // no fixed rhythm
            if (lesson.number == 2 && !exponentShiftAcceptedAt(h.clock.time))
                continue;
            h.click(lesson.button);
            const auto first = taskOnScreen(h);
            h.click(lesson.exercise.nextButton);
            EXPECT_EQ(taskOnScreen(h), first) << "at " << h.clock.time;
            distinct.insert(first);
        }
        // Fewer than 20 are demanded because different moments may draw equal tasks, and lesson 2
        // skips some moments.
        EXPECT_GE(distinct.size(), 5u) << "the clock decides the task";
    }
}

} // namespace
} // namespace zarnilo

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineRig.h"

#include "Generators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace zarnilo {
namespace {

using namespace zarnilo::testing;
using enum Item;

// Feeds the generators scripted draws in place of chance and checks the captions, the expected
// answer and the draws they made. The table test runs each worked example in a new EngineRig, then
// types the answer and lets the check command judge it, so generator and checker are tested
// against each other. Further tests follow the place of the answer edit and the decimal separator.
// The exponent shift task is also run through its full range of draws and compared with digit
// strings built here without floating point.
struct Caption {
    Item item;
    const char *text;
};

/// A task drawn from fixed numbers, what it shows, and the right answer as the pupil types it.
struct WorkedExample {
    int kind;
    // drawsFor turns these readable numbers into the raw draws that the rig's random source hands
    // out.
    std::vector<int> drawn; // as the pupil reads them: kind 1 n, coin; kind 2 b, k, coin, e; ...
    std::vector<Caption> shown;
    std::optional<Item> subPanel; // kinds 5 and 6: the sub-panel the task is written on
    // A null pointer means that the generator must leave ExpectedAnswer as it found it.
    const char *expected;         // `ExpectedAnswer`; none in kind 4, whose answer is its captions
    std::vector<Caption> typed;
};

// In kind 2, {1234, 2, 0, 3} reads as 1234 with 2 decimal places, 12,34. Coin 0 makes the second
// number 3 places larger, 12340, so the missing exponent is -3; coin 1 makes it smaller and the
// exponent positive. Kind 5 adds its two numbers (-2 and 7 give 5) and kind 6 multiplies them (-3
// and 4 give -12), the coin picking the sub-panel.
const WorkedExample workedExamples[] = {
    {1, {3, 0}, {{Label2, "1000 = 10"}}, {}, "3", {{MaskEdit1, "3"}}},
    {1, {3, 1}, {{Label2, "0,001 = 10"}}, {}, "-3", {{MaskEdit1, "-3"}}},
    {1, {12, 1}, {{Label2, "0,000000000001 = 10"}}, {}, "-12", {{MaskEdit1, "-12"}}},
    {1, {1, 0}, {{Label2, "10 = 10"}}, {}, "1", {{MaskEdit1, "1"}}},
    {1, {12, 0}, {{Label2, "1000000000000 = 10"}}, {}, "12", {{MaskEdit1, "12"}}},
    {1, {1, 1}, {{Label2, "0,1 = 10"}}, {}, "-1", {{MaskEdit1, "-1"}}},

    {2, {1234, 2, 0, 3}, {{Label2, "12,34 = 12340 x 10"}}, {}, "-3", {{MaskEdit1, "-3"}}},
    {2, {1234, 2, 1, 2}, {{Label2, "12,34 = 0,1234 x 10"}}, {}, "2", {{MaskEdit1, "2"}}},
    {2, {5, 0, 1, 0}, {{Label2, "5 = 5 x 10"}}, {}, "0", {{MaskEdit1, "0"}}},
    {2, {5, 0, 0, 0}, {{Label2, "5 = 5 x 10"}}, {}, "0", {{MaskEdit1, "0"}}}, // never "-0"
    {2, {10000, 0, 0, 4}, {{Label2, "10000 = 100000000 x 10"}}, {}, "-4", {{MaskEdit1, "-4"}}},
    {2, {1, 2, 1, 2}, {{Label2, "0,01 = 0,0001 x 10"}}, {}, "2", {{MaskEdit1, "2"}}},
    {2, {1500, 3, 0, 0}, {{Label2, "1,5 = 1,5 x 10"}}, {}, "0", {{MaskEdit1, "0"}}},
    {2, {10000, 4, 1, 1}, {{Label2, "1 = 0,1 x 10"}}, {}, "1", {{MaskEdit1, "1"}}},

    {3, {3, 2}, {{Label22, "3"}, {Label23, "-2"}}, {}, "9", {{MaskEdit1, "9"}}},
    {3, {5, 4}, {{Label22, "5"}, {Label23, "-4"}}, {}, "625", {{MaskEdit1, "625"}}},

    {4, {3, 4}, {{Label117, "3"}, {Label119, "4"}}, {}, nullptr, {{MaskEdit7, "4"}, {MaskEdit6, "3"}}},
    {4, {2, 4}, {{Label117, "2"}, {Label119, "4"}}, {}, nullptr, {{MaskEdit7, "4"}, {MaskEdit6, "2"}}},
    {4, {4, 2}, {{Label117, "4"}, {Label119, "2"}}, {}, nullptr, {{MaskEdit7, "2"}, {MaskEdit6, "4"}}},

    {5, {0, -2, 7}, {{Label112, "-2"}, {Label115, "7"}}, Panel11, "5", {{MaskEdit5, "5"}}},
    {5, {1, 4, -6}, {{Label108, "4"}, {Label109, "-6"}}, Panel10, "10", {{MaskEdit4, "10"}}},
    {5, {0, -10, -10}, {{Label112, "-10"}, {Label115, "-10"}}, Panel11, "-20", {{MaskEdit5, "-20"}}},

    {6, {0, -3, 4}, {{Label100, "-3"}, {Label101, "4"}}, Panel9, "-12", {{MaskEdit3, "-12"}}},
    {6, {1, 5, -7}, {{Label93, "5"}, {Label96, "-7"}}, Panel8, "-35", {{MaskEdit2, "-35"}}},
    {6, {1, -7, -7}, {{Label93, "-7"}, {Label96, "-7"}}, Panel8, "49", {{MaskEdit2, "49"}}},
};

/// The n of every draw(n) a generator makes, in its order of drawing.
std::vector<int> drawRanges(int kind)
{
    std::vector<int> ranges;
    // The order counts as well as the sizes, because the result is compared whole with the ranges
    // the rig recorded.
    for (const designed::DrawnNumber &number : designed::drawnNumbers(kind))
        ranges.push_back(number.range.count());
    return ranges;
}

// The sub-panels come in two pairs, 8 with 9 and 10 with 11, one for each side of the coin. The
// default branch answers for Panel11 but also takes any other item, so pass only these four.
Item partnerOf(Item subPanel)
{
    switch (subPanel) {
    case Panel8: return Panel9;
    case Panel9: return Panel8;
    case Panel10: return Panel11;
    default: return Panel10;
    }
}

TEST(Generators, drawWriteAndExpectTheWorkedExamples)
{
    for (const WorkedExample &example : workedExamples) {
        SCOPED_TRACE(::testing::Message() << "kind " << example.kind << ", shows " << example.shown.front().text);
        // A new rig for each example keeps the counts exact: one seed, and only this task's
        // ranges.
        EngineRig rig;
        const auto draws = drawsFor(example.kind, example.drawn);
        rig.random.pending.assign(draws.begin(), draws.end());
        // A marker no generator would write: kind 4 must leave it alone, and the other kinds must
        // replace it.
        rig.state.ExpectedAnswer = "stale";
        // The position 1, 2 is a marker too. Kinds 1 to 3 must move the edit away from it, and the
        // default case below expects the others to leave it there.
        rig.display.setLeft(MaskEdit1, 1);
        rig.display.setTop(MaskEdit1, 2);
        // The task's own sub-panel starts hidden and its partner shown, so both moves are seen.
        if (example.subPanel) {
            rig.display.hide(*example.subPanel);
            rig.display.show(partnerOf(*example.subPanel));
        }

        rig.generators.generate(example.kind);

        EXPECT_EQ(rig.state.ExerciseKind, example.kind);
        EXPECT_EQ(rig.random.seeds, std::vector<std::uint32_t>{rig.clock.time}); // one reseed, from the clock
        EXPECT_EQ(rig.random.ranges, drawRanges(example.kind));
        // With the ranges equal and nothing left over, the generator has used exactly the draws
        // scripted for it.
        EXPECT_TRUE(rig.random.pending.empty());
        for (const Caption &caption : example.shown)
            EXPECT_EQ(rig.text(caption.item), caption.text) << nameOf(caption.item);
        EXPECT_EQ(rig.state.ExpectedAnswer, example.expected ? example.expected : "stale");

        for (Item panel : {Panel8, Panel9, Panel10, Panel11}) {
            // Only the partner of the task's sub-panel may be hidden. For Panel11 that is Panel10,
            // while Panel8 and Panel9 keep the visible flag they started with; without a sub-panel
            // all four keep it.
            const bool shown = !example.subPanel || panel != partnerOf(*example.subPanel);
            EXPECT_EQ(rig.display.visibleFlag(panel), shown) << nameOf(panel);
        }

        switch (example.kind) {
        case 1:
        case 2: // raised behind the "10" that ends the task line
            EXPECT_EQ(rig.display.left(MaskEdit1), rig.display.left(Label2) + rig.display.width(Label2));
            EXPECT_EQ(rig.display.top(MaskEdit1), 64);
            break;
        case 3: // under the fraction bar
            EXPECT_EQ(rig.display.left(MaskEdit1), 192);
            EXPECT_EQ(rig.display.top(MaskEdit1), 120);
            break;
        default:
            EXPECT_EQ(rig.display.left(MaskEdit1), 1);
            EXPECT_EQ(rig.display.top(MaskEdit1), 2);
        }

        // Checked before typing, so that the true found at the end can only come from the check
        // command.
        EXPECT_FALSE(rig.state.AnswerCorrect);
        for (const Caption &typed : example.typed)
            rig.type(typed.item, typed.text);
        // Kind 4 has its own check button and answer label, since its two edits lie on another
        // panel than MaskEdit1.
        const bool lesson4 = example.kind == 4;
        lesson4 ? rig.checks.BitBtn10Click() : rig.checks.BitBtn4Click();
        // An empty label shows that the check accepted the answer without writing the solution
        // out.
        EXPECT_EQ(rig.text(lesson4 ? Label118 : Label4), "");
        EXPECT_TRUE(rig.state.AnswerCorrect);
    }
}

TEST(Generators, answerEditFollowsTheWidthOfTheTaskLine)
{
    EngineRig rig;
    // Every character counts as 11 wide, which makes the label's width computable by hand: n = 1
    // gives "10 = 10", 7 characters and 77; n = 12 gives 18 characters and 198.
    rig.display.textWidth = [](Item, std::string_view caption) { return 11 * static_cast<int>(caption.size()); };
    // Both tasks run on one rig, so the edit has to be placed anew for each task and not just
    // once.
    for (int n : {1, 12}) {
        scriptTask(rig, 1, {n, 0});
        rig.generators.NewPowerOfTenTask();
        EXPECT_EQ(rig.display.left(MaskEdit1), rig.display.left(Label2) + 11 * (n + 6)) << n; // "1", n zeros, " = 10"
    }
}

TEST(Generators, exponentShiftDrawsAgainWhileANumberWouldNeedExponentForm)
{
    // Makes sure the first script below really is a task to be refused; otherwise the test would
    // prove nothing about drawing again.
    EXPECT_TRUE(exponentShiftTask(7, 3, 1, 2, ",").showsExponentForm()); // 0,007 = 7E-5 x 10

    EngineRig rig;
    // The two scripts queue up, the refused numbers first. The single generator call that follows
    // must use up both.
    scriptTask(rig, 2, {7, 3, 1, 2});
    scriptTask(rig, 2, {1234, 2, 0, 3});
    rig.generators.NewExponentShiftTask();

    EXPECT_EQ(rig.text(Label2), "12,34 = 12340 x 10");
    EXPECT_EQ(rig.state.ExpectedAnswer, "-3");
    EXPECT_EQ(rig.random.seeds.size(), 2u) << "every attempt reseeds";
    EXPECT_TRUE(rig.random.pending.empty());
}

/// b x 10^shift with every digit written out, trailing zeros after the separator dropped.
std::string exactDecimal(int b, int shift, std::string_view separator)
{
    // Works on the digits as text, so no rounding can creep into the value that the generator's
    // caption is held against.
    const std::string digits = std::to_string(b);
    if (shift >= 0)
        return digits + std::string(static_cast<std::size_t>(shift), '0');
    // The number of digits left of the separator. For 1234 and shift -2 it is 2, giving "12" and
    // "34"; for 7 and shift -3 it is -2, so two zeros go before the digit and the result is 0,007.
    const int point = static_cast<int>(digits.size()) + shift;
    std::string whole = point > 0 ? digits.substr(0, static_cast<std::size_t>(point)) : "0";
    std::string fraction = point > 0 ? digits.substr(static_cast<std::size_t>(point))
                                     : std::string(static_cast<std::size_t>(-point), '0') + digits;
    // Only zeros of the fraction go: 1500 with shift -3 becomes 1,5, and 10000 with shift -4 loses
    // its whole fraction and the separator with it.
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? whole : whole + std::string(separator) + fraction;
}

double readNumber(std::string text)
{
    // strtod in the default C locale reads a point, and would stop at a comma and return just the
    // whole part.
    for (char &c : text)
        if (c == ',')
            c = '.';
    return std::strtod(text.c_str(), nullptr);
}

TEST(Generators, exponentShiftRejectsExactlyTheTasksTooSmallToWriteInFull)
{
    int rejected = 0;
    double largest = 0;
    // Larger than any number of these tasks, so the first one accepted replaces it.
    double smallest = 1e300;
    std::string largestText;
    std::string smallestText;
    using namespace designed;
    for (int b = shiftDigits.lowest; b <= shiftDigits.highest; ++b)
        for (int k = shiftPlaces.lowest; k <= shiftPlaces.highest; ++k)
            for (int coin = designed::coin.lowest; coin <= designed::coin.highest; ++coin)
                for (int e = shiftBy.lowest; e <= shiftBy.highest; ++e) {
                    const ExponentShiftTask task = exponentShiftTask(b, k, coin, e, ",");
                    // A number below 0,0001 would need exponent form. The first number is b x
                    // 10^-k, which falls below that for k = 5 and b up to 9. With coin 1 the
                    // second is b x 10^(-k-e), too small when b < 10^(k+e-4): for k = 3 and e = 2,
                    // 7 is refused while 10 gives exactly 0,0001 and stays.
                    const bool tooSmall = (k == 5 && b <= 9) || (coin == 1 && b < std::pow(10, k + e - 4));
                    ASSERT_EQ(task.showsExponentForm(), tooSmall) << b << " " << k << " " << coin << " " << e;
                    if (tooSmall) {
                        ++rejected;
                        continue;
                    }
                    const std::string x0 = exactDecimal(b, -k, ",");
                    // Coin 0 moves the value e places up and coin 1 e places down; the answer is
                    // the exponent that undoes the move.
                    const std::string x1 = exactDecimal(b, coin == 0 ? e - k : -k - e, ",");
                    ASSERT_EQ(task.caption, x0 + " = " + x1 + " x 10") << b << " " << k << " " << coin << " " << e;
                    // The sign is applied to an int, so e = 0 expects "0" with either coin.
                    ASSERT_EQ(task.answer, std::to_string(coin == 0 ? -e : e));
                    for (const std::string &number : {x0, x1}) {
                        const double value = readNumber(number);
                        if (value > largest) {
                            // The text is kept beside the value, so the checks below compare the
                            // number as written and not a rounded double.
                            largest = value;
                            largestText = number;
                        }
                        if (value < smallest) {
                            smallest = value;
                            smallestText = number;
                        }
                    }
                }
    // Counted over the full ranges of all four draws, so changing any of those ranges calls for a
    // new count here.
    EXPECT_EQ(rejected, 33481);
    // Reached by 10000 with no decimal places, moved 4 places up.
    EXPECT_EQ(largestText, "100000000");
    EXPECT_EQ(smallestText, "0,0001");
}

TEST(DecimalSeparator, powerOfTenKeepsItsCommaWhileExponentShiftUsesTheSystemsSeparator)
{
    EngineRig rig;
    rig.generators.setDecimalSeparator(".");

    scriptTask(rig, 1, {3, 1});
    rig.generators.NewPowerOfTenTask();
    // The separator set above must not reach this generator, which writes its comma whatever the
    // setting.
    EXPECT_EQ(rig.text(Label2), "0,001 = 10");

    scriptTask(rig, 2, {1234, 2, 1, 2});
    rig.generators.NewExponentShiftTask();
    EXPECT_EQ(rig.text(Label2), "12.34 = 0.1234 x 10");
}

TEST(DecimalSeparator, aChangeShowsFromTheNextTaskOn)
{
    EngineRig rig;
    scriptTask(rig, 2, {1234, 2, 1, 2});
    rig.lessons.BitBtn2Click();
    ASSERT_EQ(rig.text(Label2), "12,34 = 0,1234 x 10");

    rig.generators.setDecimalSeparator(".");
    // Setting the separator only takes effect when a caption is next written; it does not rewrite
    // Label2.
    EXPECT_EQ(rig.text(Label2), "12,34 = 0,1234 x 10") << "the task on screen stays as drawn";

    // The same draws again, so the separator is the only thing that can differ between the two
    // captions.
    scriptTask(rig, 2, {1234, 2, 1, 2});
    rig.checks.BitBtn3Click();
    EXPECT_EQ(rig.text(Label2), "12.34 = 0.1234 x 10");
}

} // namespace
} // namespace zarnilo

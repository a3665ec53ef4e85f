// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Lesson 2's demonstration: one form of 12345,6 a second, with the caption and arrows that tell
// which way the decimal comma moves.

#include "AnimationTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zarnilo::testing {
namespace {

using enum Item;

struct RowTexts {
    const char *equation;
    const char *exponent;
};

// Rows 1 to 12.
// clang-format off
constexpr RowTexts rows[] = {
    {"12345,6 = 1234560000 x 10", "-5"}, {"12345,6 = 123456000 x 10", "-4"}, {"12345,6 = 12345600 x 10", "-3"},
    {"12345,6 = 1234560 x 10", "-2"},    {"12345,6 = 123456 x 10", "-1"},    {"12345,6 = 12345,6 x 10", "0"},
    {"12345,6 = 1234,56 x 10", "1"},     {"12345,6 = 123,456 x 10", "2"},    {"12345,6 = 12,3456 x 10", "3"},
    {"12345,6 = 1,23456 x 10", "4"},     {"12345,6 = 0,123456 x 10", "5"},   {"12345,6 = 0,0123456 x 10", "6"},
};
// clang-format on

const RowTexts &row(int number) { return rows[number - 1]; }

enum class Way { Left,
                 Right }; // the way the comma moves to reach the next row

constexpr std::string_view leftCaption = "Przesuwamy przecinek w lewo - wykładnik potęgi rośnie";
constexpr std::string_view rightCaption = "Przesuwamy przecinek w prawo - wykładnik potęgi maleje";

/// Ticks `first` to `last` show the rows from `firstRow` on, one step of `step` per tick.
struct Stretch {
    int first, last;
    int firstRow, step;
    Way way;
};

// From start-up; from tick 7 on it repeats every 22 ticks.
constexpr Stretch fromStartUp[] = {
    {1, 6, 6, +1, Way::Left},
    {7, 17, 12, -1, Way::Right},
    {18, 28, 1, +1, Way::Left},
    {29, 39, 12, -1, Way::Right},
};

class ShiftDemonstrationTest : public AnimationTest {
protected:
    /// Checks the panel against a row and the way onwards from it.
    void expectShowing(int number, Way way, const std::string &when)
    {
        EXPECT_EQ(app.display.caption(Label20), row(number).equation) << when;
        EXPECT_EQ(app.display.caption(Label21), row(number).exponent) << when;
        EXPECT_EQ(app.display.caption(Label26), way == Way::Left ? leftCaption : rightCaption) << when;
        // The exponent arrow points up while the exponent grows, the comma arrow the comma's way.
        EXPECT_EQ(app.display.picture(Image4), way == Way::Left ? Image5 : Image7) << when;
        EXPECT_EQ(app.display.picture(Image3), way == Way::Left ? Image6 : Image8) << when;
    }

    /// The exponent follows the equation at 5 pixels, the exponent's arrow the exponent at 10.
    void expectPlacedAfterTheEquation(const std::string &when)
    {
        const MemoryDisplay &d = app.display;
        EXPECT_EQ(d.left(Label21), d.left(Label20) + d.width(Label20) + 5) << when;
        EXPECT_EQ(d.left(Image4), d.left(Label21) + d.width(Label21) + 10) << when;
    }
};

TEST_F(ShiftDemonstrationTest, stepsThroughTheRowsOneASecondTurningAtTheFirstAndLastRow)
{
    advanceTo(321);
    app.click(BitBtn2);
    const std::int64_t start = app.timers.now();

    for (const Stretch &stretch : fromStartUp) {
        for (int tick = stretch.first; tick <= stretch.last; ++tick) {
            advanceTo(start + 1000 * tick);
            const std::string when = "tick " + std::to_string(tick);
            expectShowing(stretch.firstRow + stretch.step * (tick - stretch.first), stretch.way, when);
            expectPlacedAfterTheEquation(when);
            EXPECT_GE(app.state.ShiftRow, 1) << when;
            EXPECT_LE(app.state.ShiftRow, 12) << when;
        }
    }
    EXPECT_TRUE(app.display.isShown(Label20));
    EXPECT_EQ(app.display.left(Label20), 53); // the equation itself never moves
}

TEST_F(ShiftDemonstrationTest, theExponentAndItsArrowFollowTheTextWhateverItsWidth)
{
    using WidthRule = std::function<int(Item, std::string_view)>;
    // clang-format off
    const WidthRule rules[] = {
        [](Item, std::string_view text) { return 7 * static_cast<int>(text.size()); },
        // Each label its own font, and digits wider than commas, blanks and signs.
        [](Item label, std::string_view text) {
            int width = label == Label21 ? 3 : 1;
            for (char c : text)
                width += (c >= '0' && c <= '9') ? (label == Label21 ? 13 : 9) : (c == ',' ? 4 : 5);
            return width;
        },
        [](Item label, std::string_view text) { return label == Label20 ? 400 - 11 * static_cast<int>(text.size()) : 1; },
    };
    // clang-format on
    app.click(BitBtn2);
    for (std::size_t r = 0; r < std::size(rules); ++r) {
        app.display.textWidth = rules[r];
        for (int tick = 1; tick <= 23; ++tick) { // a whole period, every row and both ways
            advanceTo(app.timers.nextTick(Timer::Timer4));
            expectPlacedAfterTheEquation("width rule " + std::to_string(r) + ", tick " + std::to_string(tick));
        }
    }
}

TEST_F(ShiftDemonstrationTest, leftAfterRowEightItShowsRowEightForAnotherSecondThenGoesOnWithRowNine)
{
    app.click(BitBtn2);
    advanceTo(3000); // rows 6, 7, 8
    expectShowing(8, Way::Left, "before leaving");

    advanceTo(3400);
    app.click(BitBtn5);
    EXPECT_FALSE(app.display.isShown(Label20));
    advanceTo(17400);
    expectShowing(8, Way::Left, "while away");
    EXPECT_EQ(app.state.ShiftRow, 9); // already pointing at the next row

    app.click(BitBtn2);
    EXPECT_TRUE(app.display.isShown(Label20));
    advanceTo(18399);
    expectShowing(8, Way::Left, "the first second back");
    advanceTo(18400);
    expectShowing(9, Way::Left, "the first tick back");
    advanceTo(21400);
    expectShowing(12, Way::Right, "three ticks later");
}

TEST_F(ShiftDemonstrationTest, choosingLessonTwoAgainKeepsTheRowsAndTheRhythm)
{
    app.click(BitBtn2);
    advanceTo(3500);
    expectShowing(8, Way::Left, "before choosing again");

    app.click(BitBtn2);
    advanceTo(3999);
    expectShowing(8, Way::Left, "just before the next tick");
    advanceTo(4000);
    expectShowing(9, Way::Left, "on the old rhythm");
}

} // namespace
} // namespace zarnilo::testing

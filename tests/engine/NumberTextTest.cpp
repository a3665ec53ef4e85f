// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberText.h"

#include <gtest/gtest.h>

namespace zarnilo {
namespace {

TEST(GeneralNumberFormat, writesLikeTheTaskLabelsDo)
{
    struct Case {
        double value;
        const char *comma;
        const char *fullStop;
    };
    // clang-format off
    const Case cases[] = {
        {12.34, "12,34", "12.34"},
        {12340, "12340", "12340"},
        {1500.0 / 1000.0, "1,5", "1.5"},
        {0.5, "0,5", "0.5"},
        {0.0001, "0,0001", "0.0001"},
        {0.00001, "1E-5", "1E-5"},
        {0.000012, "1,2E-5", "1.2E-5"},
        {1e15, "1E15", "1E15"},
        {-2, "-2", "-2"},
        {0.1 + 0.2, "0,3", "0.3"}, // the 16th and 17th digits are rounded away
        // Rounding to 15 digits comes before the choice of form.
        {0.00009999999999999999, "0,0001", "0.0001"},
        {999999999999999.9, "1E15", "1E15"},
        {999999999999999.0, "999999999999999", "999999999999999"},
        {123456789012345678.0, "1,23456789012346E17", "1.23456789012346E17"},
        {-0.000012, "-1,2E-5", "-1.2E-5"},
        {-0.25, "-0,25", "-0.25"},
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {100000000, "100000000", "100000000"},
        {1234.0 / 100.0 * 1e-3, "0,01234", "0.01234"},
    };
    // clang-format on
    for (const Case &c : cases) {
        EXPECT_EQ(formatGeneral(c.value, ","), c.comma) << c.value;
        EXPECT_EQ(formatGeneral(c.value, "."), c.fullStop) << c.value;
    }
}

TEST(GeneralNumberFormat, roundsAFiveInTheSixteenthDigitUp)
{
    // Whole numbers below 2^53 are stored exactly, so their sixteenth digit is the one written here.
    // A 5 after an even digit still rounds up: no rounding to even.
    EXPECT_EQ(formatGeneral(1000000000000005.0, ","), "1,00000000000001E15");
    EXPECT_EQ(formatGeneral(1000000000000004.0, ","), "1E15");
    EXPECT_EQ(formatGeneral(2000000000000025.0, ","), "2,00000000000003E15");
    EXPECT_EQ(formatGeneral(-1000000000000005.0, "."), "-1.00000000000001E15");
}

TEST(DecimalIntegerText, isTheBareDigitsWithAMinusForNegatives)
{
    struct Case {
        long long value;
        const char *text;
    };
    for (const Case &c : {Case{0, "0"}, {3, "3"}, {-3, "-3"}, {12, "12"}, {-12, "-12"}, {625, "625"}, {-42, "-42"}, {100000, "100000"}})
        EXPECT_EQ(decimalText(c.value), c.text) << c.value;
}

} // namespace
} // namespace zarnilo

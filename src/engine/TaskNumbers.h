// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ranges every task's numbers are drawn from, each named once, for the generators to draw
// from. The tests hold the tasks against the ranges as the lessons were designed, written apart
// from these (tests/support/DesignedRanges.h): a lesson with other numbers is a changed range here
// and there.

namespace zarnilo {

/// The whole numbers from `lowest` to `highest`, each as likely as the others.
struct NumberRange {
    int lowest;
    int highest;

    constexpr int count() const { return highest - lowest + 1; }
    constexpr bool contains(int number) const { return number >= lowest && number <= highest; }
};

namespace tasknumbers {

/// Which of a lesson's two task templates, or which way a number goes.
inline constexpr NumberRange coin{0, 1};

// Lesson 1: 10^n and 10^-n, written out.
inline constexpr NumberRange powerOfTenExponent{1, 12};
// Lesson 2: b / 10^k written again with its comma moved e places (coin: which way).
inline constexpr NumberRange shiftDigits{1, 10000};
inline constexpr NumberRange shiftPlaces{0, 5};
inline constexpr NumberRange shiftBy{0, 4};
// Lesson 3: a^-n = 1 / a^n.
inline constexpr NumberRange negativeExponentBase{2, 5};
inline constexpr NumberRange negativeExponent{1, 4};
// Lesson 4: 5^(p/q), the q-th root of 5^p.
inline constexpr NumberRange rootPower{1, 7};
inline constexpr NumberRange rootIndex{2, 8};
// Lessons 5 and 6: the two numbers a and b of each task template.
inline constexpr NumberRange firstOperationsNumbers{-10, 9};
inline constexpr NumberRange secondOperationsNumbers{-7, 6};

} // namespace tasknumbers

} // namespace zarnilo

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ranges every lesson's task numbers are drawn from, as the lessons were designed, and the
// order each generator draws them in. They are written here once for all the tests, apart from the
// program's own (TaskNumbers.h): a test that read the program's ranges would agree with a range
// mistyped there, and the pupil would meet tasks no lesson meant, such as a root of degree 1. The
// tests script their draws, hold the generators' draw(n) and walk the ends of the ranges from here,
// and the end-to-end tests read them through the task_numbers program.

#include <span>
#include <string_view>

namespace zarnilo::testing::designed {

/// The whole numbers from `lowest` to `highest`, each as likely as the others. Counted here, not
/// by the program's own `NumberRange`, so that a slip in its count shows too.
struct Range {
    int lowest;
    int highest;

    constexpr int count() const { return highest - lowest + 1; }
    constexpr bool contains(int number) const { return number >= lowest && number <= highest; }
};

/// Which of a lesson's two task templates, or which way a number goes.
inline constexpr Range coin{0, 1};

// Lesson 1: 10^n and 10^-n, written out.
inline constexpr Range powerOfTenExponent{1, 12};
// Lesson 2: b / 10^k written again with its comma moved e places.
inline constexpr Range shiftDigits{1, 10000};
inline constexpr Range shiftPlaces{0, 5};
inline constexpr Range shiftBy{0, 4};
// Lesson 3: a^-n = 1 / a^n.
inline constexpr Range negativeExponentBase{2, 5};
inline constexpr Range negativeExponent{1, 4};
// Lesson 4: 5^(p/q), the q-th root of 5^p: no root of degree 1.
inline constexpr Range rootPower{1, 7};
inline constexpr Range rootIndex{2, 8};
// Lessons 5 and 6: the two numbers a and b of each task template.
inline constexpr Range firstOperationsNumbers{-10, 9};
inline constexpr Range secondOperationsNumbers{-7, 6};

/// One number a generator draws, by the letter the task writes it with.
struct DrawnNumber {
    std::string_view name;
    Range range;
};

inline constexpr DrawnNumber lesson1[] = {{"n", powerOfTenExponent}, {"coin", coin}};
inline constexpr DrawnNumber lesson2[] = {{"b", shiftDigits}, {"k", shiftPlaces}, {"coin", coin}, {"e", shiftBy}};
inline constexpr DrawnNumber lesson3[] = {{"a", negativeExponentBase}, {"n", negativeExponent}};
inline constexpr DrawnNumber lesson4[] = {{"p", rootPower}, {"q", rootIndex}};
inline constexpr DrawnNumber lesson5[] = {{"coin", coin}, {"a", firstOperationsNumbers}, {"b", firstOperationsNumbers}};
inline constexpr DrawnNumber lesson6[] = {{"coin", coin}, {"a", secondOperationsNumbers}, {"b", secondOperationsNumbers}};

inline constexpr std::span<const DrawnNumber> byLesson[] = {lesson1, lesson2, lesson3, lesson4, lesson5, lesson6};

/// What the generator of lesson `lesson` (1 to 6) draws for a task, in its order of drawing.
constexpr std::span<const DrawnNumber> drawnNumbers(int lesson)
{
    return byLesson[lesson - 1];
}

} // namespace zarnilo::testing::designed

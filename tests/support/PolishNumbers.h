// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The numbers in a Polish text, however they are written or said: as digits ("1 000 000", "0,001",
// "-15", "15-stym") or as words ("tysiąc bilionów", "minus piętnastej", "dwudziestej pierwszej",
// "trzy czwarte", "jedna biliardowa"), so that what a screen reader says can be held against what a
// panel shows.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarnilo::testing {

/// A number as written or said: a whole number has the denominator 1, "0,001" and "jedna tysięczna"
/// are 1 over 1000, "dwie czwarte" is 2 over 4 (not reduced: it is said so).
struct SaidNumber {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    bool operator==(const SaidNumber &) const = default;
};

/// Every number in `text`, in order. A minus, written or said, is a sign where no number goes
/// before it ("minus 5 plus 21", "- 4") and an operation where one does ("5 minus 9", "5 - 9").
/// A number's name ("jedynka") and words with no number in them are passed over.
std::vector<SaidNumber> numbersIn(std::string_view text);

/// How a panel writes the number: a decimal fraction as one number with a decimal comma ("0,001",
/// "-15"), a common fraction as its two numbers, numerator over denominator ("2", "5").
std::vector<std::string> asWritten(const SaidNumber &number);

} // namespace zarnilo::testing

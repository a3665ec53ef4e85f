// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zarnilo::texts {

/// The explanation panels' words that the window shows and a screen reader says: each is written
/// here once, and the form's captions and the spoken texts both take it from here.

// The worked examples' headings, as each panel shows it.
inline constexpr std::string_view powerOfTenHeading = "Jak wyrazić liczbę za pomocą potęgi?";
inline constexpr std::string_view negativeExponentHeading = "Stosowanie potęg o wykładniku ujemnym";
inline constexpr std::string_view rationalExponentHeading = "Stosowanie potęg o wykładniku wymiernym";
inline constexpr std::string_view powerOperationsHeading = "Działania na potęgach";

/// Lesson 2's heading, one sentence that its panel shows on two lines, broken before "pewnej".
inline constexpr std::string_view shiftHeading =
    "Każdą liczbę można przedstawić jako iloczyn pewnej liczby i pewnej potęgi liczby 10";
inline constexpr std::string_view shiftHeadingFirstLine = shiftHeading.substr(0, shiftHeading.find(" pewnej"));
inline constexpr std::string_view shiftHeadingSecondLine = shiftHeading.substr(shiftHeadingFirstLine.size() + 1);

// What lesson 2's demonstration says of the comma's next move, as its caption shows it.
inline constexpr std::string_view shiftLeftCaption = "Przesuwamy przecinek w lewo - wykładnik potęgi rośnie";
inline constexpr std::string_view shiftRightCaption = "Przesuwamy przecinek w prawo - wykładnik potęgi maleje";

} // namespace zarnilo::texts

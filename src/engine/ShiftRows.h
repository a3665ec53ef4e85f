// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace zarnilo {

struct ShiftRowText {
    std::string_view equation;
    std::string_view exponent;
};

// 12345,6 written twelve ways as a number times a power of ten, rows 1 to 12: what lesson 2's
// demonstration steps through. The comma is the lesson's own, whatever the regional settings say.
// `FormCreate` copies them into `LessonState::ShiftRows`.
inline constexpr ShiftRowText shiftRows[12] = {
    {"12345,6 = 1234560000 x 10", "-5"}, //  1
    {"12345,6 = 123456000 x 10", "-4"},  //  2
    {"12345,6 = 12345600 x 10", "-3"},   //  3
    {"12345,6 = 1234560 x 10", "-2"},    //  4
    {"12345,6 = 123456 x 10", "-1"},     //  5
    {"12345,6 = 12345,6 x 10", "0"},     //  6
    {"12345,6 = 1234,56 x 10", "1"},     //  7
    {"12345,6 = 123,456 x 10", "2"},     //  8
    {"12345,6 = 12,3456 x 10", "3"},     //  9
    {"12345,6 = 1,23456 x 10", "4"},     // 10
    {"12345,6 = 0,123456 x 10", "5"},    // 11
    {"12345,6 = 0,0123456 x 10", "6"},   // 12
};

} // namespace zarnilo

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace zarnilo {

/// "-" for a negative value, then the digits without leading zeros: "0", "12", "-3".
std::string decimalText(long long value);

/// A real number as the tasks write it: at most 15 significant digits, fixed form from 0.0001 up
/// to below 10^15 and exponent form ("1,2E-5", "1E15") outside, with the given decimal separator.
std::string formatGeneral(double value, std::string_view decimalSeparator);

} // namespace zarnilo

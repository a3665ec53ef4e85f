// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace zarnilo {

std::string decimalText(long long value)
{
    return std::to_string(value);
}

namespace {

constexpr int significantDigits = 15;

/// The significant digits d1 d2 ... of a positive value and its exponent X, where the value is
/// 0.d1d2... x 10^X.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// Every finite double is a decimal fraction with finitely many digits. Printing all of them lets
// the rounding see the true sixteenth digit, which printf's own rounding at a shorter precision
// could have carried into.
Digits exactDigits(double magnitude)
{
    int binaryExponent = 0;
    const double mantissa = std::frexp(magnitude, &binaryExponent);
    const auto wholeMantissa = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    // magnitude = oddMantissa x 2^lowestBit, and 2^-k has exactly k decimals.
    const int lowestBit = binaryExponent - 53 + std::countr_zero(wholeMantissa);
    const int firstDigitPlace = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    const int decimals = lowestBit < 0 ? -lowestBit : 0;
    const int precision = firstDigitPlace + decimals + 1; // one spare digit against log10's rounding

    std::string printed(static_cast<std::size_t>(precision) + 16, '\0');
    const int length = std::snprintf(printed.data(), printed.size(), "%.*e", precision, magnitude);
    printed.resize(static_cast<std::size_t>(length));

    const auto e = printed.find('e');
    Digits result;
    result.digits = printed.substr(0, 1) + printed.substr(2, e - 2);
    result.exponent = std::stoi(printed.substr(e + 1)) + 1;
    return result;
}

/// Rounds to 15 digits, a 5 or more in the sixteenth rounding up, and drops the trailing zeros.
Digits roundToSignificant(Digits value)
{
    std::string &digits = value.digits;
    if (digits.size() > significantDigits) {
        const bool roundUp = digits[significantDigits] >= '5';
        digits.resize(significantDigits);
        if (roundUp) {
            int i = significantDigits - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
                digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else { // 999...9 became 1000...0: one more digit before the point
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++value.exponent;
            }
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return value;
}

std::string fixedForm(const Digits &value, std::string_view separator)
{
    const std::string &d = value.digits;
    const int x = value.exponent;
    if (x <= 0)
        return std::string("0").append(separator).append(static_cast<std::size_t>(-x), '0').append(d);
    const auto whole = static_cast<std::size_t>(x);
    if (d.size() <= whole)
        return d + std::string(whole - d.size(), '0');
    return d.substr(0, whole) + std::string(separator) + d.substr(whole);
}

std::string exponentForm(const Digits &value, std::string_view separator)
{
    const std::string &d = value.digits;
    std::string text = d.substr(0, 1);
    if (d.size() > 1)
        text += std::string(separator) + d.substr(1);
    return text + "E" + decimalText(value.exponent - 1);
}

} // namespace

std::string formatGeneral(double value, std::string_view decimalSeparator)
{
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? "0" : (std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF"));

    const Digits rounded = roundToSignificant(exactDigits(std::fabs(value)));
    const bool fixed = rounded.exponent >= -3 && rounded.exponent <= 15;
    const std::string text = fixed ? fixedForm(rounded, decimalSeparator) : exponentForm(rounded, decimalSeparator);
    return value < 0 ? "-" + text : text;
}

} // namespace zarnilo

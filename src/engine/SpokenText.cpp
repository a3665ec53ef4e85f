// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenText.h"

namespace zarnilo::spoken {

using enum Item;

namespace {

std::string join(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text.append(part);
    return text;
}

// "a do potęgi n", as a teacher reads a power: the minus sign of either number is said aloud.
std::string power(std::string_view base, std::string_view exponent)
{
    return join({number(base), " do potęgi ", number(exponent)});
}

constexpr EditName fixedNames[] = {
    {MaskEdit2, base},           // Panel8: a^3 . b^3 = ?^3
    {MaskEdit3, exponent},       // Panel9: (2^a)^b = 2^?
    {MaskEdit4, exponent},       // Panel10: 3^a / 3^b = 3^?
    {MaskEdit5, exponent},       // Panel11: 5^a . 5^b = 5^?
    {MaskEdit6, powerUnderRoot}, // Panel12
    {MaskEdit7, rootIndex},      // Panel12
};

// Each as its panel shows it when complete; the maroon and purple pairs need no colour in words.
constexpr WorkedExample examples[] = {
    {Panel1, "Jak wyrazić liczbę za pomocą potęgi?",
     "1 000 000 000 000 000, czyli jedynka i 15 zer, równa się 10 do potęgi 15. "
     "0,000 000 000 000 001, gdzie 1 znajduje się na 15-stym miejscu po przecinku, "
     "równa się 10 do potęgi minus 15."},
    {Panel4, "Stosowanie potęg o wykładniku ujemnym",
     "5 do potęgi minus 3 równa się 1 przez 5 do potęgi 3, równa się 1 przez 125."},
    {Panel5, "Stosowanie potęg o wykładniku wymiernym",
     "5 do potęgi 2 przez 5 równa się pierwiastek stopnia 5 z 5 do potęgi 2."},
    {Panel6, "Działania na potęgach",
     "5 do potęgi minus 5 razy 5 do potęgi 21 równa się 5 do potęgi minus 5 plus 21, "
     "równa się 5 do potęgi 16. "
     "3 do potęgi 5 przez 3 do potęgi 9 równa się 3 do potęgi 5 minus 9, równa się 3 do potęgi minus 4."},
    {Panel7, "Działania na potęgach",
     "9 do potęgi 6 razy 2 do potęgi 6 równa się 9 razy 2, całość do potęgi 6. "
     "2 do potęgi 4, całość do potęgi 3, równa się 2 do potęgi 4 razy 3, równa się 2 do potęgi 12."},
};

} // namespace

std::string number(std::string_view text)
{
    if (text.starts_with('-'))
        return join({"minus ", text.substr(1)});
    return std::string(text);
}

std::string powerOfTenTask(std::string_view value)
{
    return join({value, " równa się 10 do potęgi ", unknown});
}

std::string exponentShiftTask(std::string_view value, std::string_view factor)
{
    return join({value, " równa się ", factor, " razy 10 do potęgi ", unknown});
}

std::string negativeExponentTask(std::string_view base, std::string_view exponent)
{
    return join({power(base, exponent), " równa się 1 przez ", unknown});
}

std::string rationalExponentTask(std::string_view numerator, std::string_view denominator)
{
    return join({"5 do potęgi ", numerator, " przez ", denominator, " równa się pierwiastek stopnia ", unknown,
                 " z 5 do potęgi ", unknown});
}

std::string productOfPowersTask(std::string_view first, std::string_view second)
{
    return join({power("5", first), " razy ", power("5", second), " równa się 5 do potęgi ", unknown});
}

std::string quotientOfPowersTask(std::string_view numerator, std::string_view denominator)
{
    return join({power("3", numerator), " przez ", power("3", denominator), " równa się 3 do potęgi ", unknown});
}

// The pause before "całość" tells that the whole power is raised, not just the 2.
std::string powerOfPowerTask(std::string_view inner, std::string_view outer)
{
    return join({power("2", inner), ", całość do potęgi ", number(outer), ", równa się 2 do potęgi ", unknown});
}

std::string productWithOneExponentTask(std::string_view first, std::string_view second)
{
    return join({power(first, "3"), " razy ", power(second, "3"), " równa się ", unknown, " do potęgi 3"});
}

std::span<const EditName> fixedEditNames()
{
    return fixedNames;
}

std::string checkVerdict(bool answerIsRight, std::string_view rightAnswer)
{
    return answerIsRight ? std::string(right) : join({wrong, ", odpowiedź: ", rightAnswer});
}

std::string nextVerdict(bool faceIsHappy, std::string_view newTask)
{
    return join({faceIsHappy ? right : wrong, ". ", newTask});
}

std::span<const WorkedExample> workedExamples()
{
    return examples;
}

// A row reads "12345,6 = 1234,56 x 10" with its exponent beside it.
std::string shiftRow(const ShiftRowTexts &row, bool towardsHigherRows)
{
    std::string_view equation = row.equation;
    const auto equals = equation.find(" = ");
    const auto times = equation.rfind(" x 10");
    const std::string_view left = equation.substr(0, equals);
    const std::string_view factor = equation.substr(equals + 3, times - (equals + 3));
    return join({left, " równa się ", factor, " razy ", power("10", row.exponent), ". ",
                 towardsHigherRows ? "Przesuwamy przecinek w lewo, wykładnik potęgi rośnie."
                                   : "Przesuwamy przecinek w prawo, wykładnik potęgi maleje."});
}

} // namespace zarnilo::spoken

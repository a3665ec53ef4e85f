// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenText.h"

#include <algorithm>
#include <optional>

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

// Ordinals as they follow "do potęgi" (feminine, genitive), by units, by teens and by tens.
constexpr std::string_view ordinalUnits[] = {"zerowej", "pierwszej", "drugiej", "trzeciej", "czwartej",
                                             "piątej", "szóstej", "siódmej", "ósmej", "dziewiątej"};
constexpr std::string_view ordinalTeens[] = {"dziesiątej", "jedenastej", "dwunastej", "trzynastej",
                                             "czternastej", "piętnastej", "szesnastej", "siedemnastej",
                                             "osiemnastej", "dziewiętnastej"};
constexpr std::string_view ordinalTens[] = {"",
                                            "",
                                            "dwudziestej",
                                            "trzydziestej",
                                            "czterdziestej",
                                            "pięćdziesiątej",
                                            "sześćdziesiątej",
                                            "siedemdziesiątej",
                                            "osiemdziesiątej",
                                            "dziewięćdziesiątej"};

// A fraction's numerator is feminine ("jedna", "dwie"); its denominator agrees with it: "jedna
// czwarta", "trzy czwarte", "pięć czwartych".
constexpr std::string_view numerators[] = {"", "jedna", "dwie", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"};
struct Denominator {
    std::string_view one, few, many;

    std::string_view agreeingWith(int numerator) const
    {
        if (numerator == 1)
            return one;
        return numerator <= 4 ? few : many;
    }
};
constexpr Denominator denominators[] = {
    {},
    {},
    {"druga", "drugie", "drugich"},
    {"trzecia", "trzecie", "trzecich"},
    {"czwarta", "czwarte", "czwartych"},
    {"piąta", "piąte", "piątych"},
    {"szósta", "szóste", "szóstych"},
    {"siódma", "siódme", "siódmych"},
    {"ósma", "ósme", "ósmych"},
    {"dziewiąta", "dziewiąte", "dziewiątych"},
    {"dziesiąta", "dziesiąte", "dziesiątych"},
};

// The value of a text of at most two digits, or nothing: only these have words here.
std::optional<int> smallWhole(std::string_view digits)
{
    if (digits.empty() || digits.size() > 2 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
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
// Lesson 1's long numbers are said by their names: the voice reads "1 000 000 000 000 000" as
// separate groups, and drops zeros of "0,000 000 000 000 001".
constexpr WorkedExample examples[] = {
    {Panel1, texts::powerOfTenHeading,
     "Jeden biliard, czyli jedynka i 15 zer, równa się 10 do potęgi piętnastej. "
     "Jedna biliardowa, gdzie 1 znajduje się na piętnastym miejscu po przecinku, "
     "równa się 10 do potęgi minus piętnastej."},
    {Panel4, texts::negativeExponentHeading,
     "5 do potęgi minus trzeciej równa się 1 przez 5 do potęgi trzeciej, równa się 1 przez 125."},
    {Panel5, texts::rationalExponentHeading,
     "5 do potęgi dwie piąte równa się pierwiastek stopnia 5 z 5 do potęgi drugiej."},
    {Panel6, texts::powerOperationsHeading,
     "5 do potęgi minus piątej razy 5 do potęgi dwudziestej pierwszej równa się 5 do potęgi o wykładniku "
     "minus 5 plus 21, czyli 5 do potęgi szesnastej. "
     "3 do potęgi piątej przez 3 do potęgi dziewiątej równa się 3 do potęgi o wykładniku 5 minus 9, "
     "czyli 3 do potęgi minus czwartej."},
    {Panel7, texts::powerOperationsHeading,
     "9 do potęgi szóstej razy 2 do potęgi szóstej równa się 9 razy 2, całość do potęgi szóstej. "
     "2 do potęgi czwartej, całość do potęgi trzeciej, równa się 2 do potęgi o wykładniku 4 razy 3, "
     "czyli 2 do potęgi dwunastej."},
};

// The demonstration's caption as a sentence: the dash that joins its two halves on the screen is
// a pause for the ear, not a minus.
std::string sentence(std::string_view caption)
{
    const auto dash = caption.find(" - ");
    if (dash == std::string_view::npos)
        return join({caption, "."});
    return join({caption.substr(0, dash), ", ", caption.substr(dash + 3), "."});
}

} // namespace

std::string number(std::string_view text)
{
    if (text.starts_with('-'))
        return join({"minus ", text.substr(1)});
    return std::string(text);
}

std::string ordinal(std::string_view exponent)
{
    const bool negative = exponent.starts_with('-');
    const std::optional<int> value = smallWhole(negative ? exponent.substr(1) : exponent);
    if (!value)
        return number(exponent);
    const int tens = *value / 10;
    const int units = *value % 10;
    std::string words(negative ? "minus " : "");
    if (tens == 0)
        words.append(ordinalUnits[units]);
    else if (tens == 1)
        words.append(ordinalTeens[units]);
    else if (units == 0)
        words.append(ordinalTens[tens]);
    else
        words.append(join({ordinalTens[tens], " ", ordinalUnits[units]}));
    return words;
}

// Beyond the table, still one reading: "ułamek 11 przez 12".
std::string fraction(std::string_view numerator, std::string_view denominator)
{
    const std::optional<int> top = smallWhole(numerator);
    const std::optional<int> bottom = smallWhole(denominator);
    if (!top || !bottom || *top < 1 || *top >= int(std::size(numerators)) || *bottom < 2 ||
        *bottom >= int(std::size(denominators)))
        return join({"ułamek ", numerator, " przez ", denominator});
    return join({numerators[*top], " ", denominators[*bottom].agreeingWith(*top)});
}

// A negative base is read with its brackets, which the minus of "minus 7 do potęgi trzeciej" would
// leave in doubt.
std::string power(std::string_view base, std::string_view exponent)
{
    const std::string said = base.starts_with('-') ? join({number(base), " w nawiasie"}) : std::string(base);
    return join({said, " do potęgi ", ordinal(exponent)});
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
    return join({"5 do potęgi ", fraction(numerator, denominator), " równa się pierwiastek stopnia ", unknown,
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
    return join({power("2", inner), ", całość do potęgi ", ordinal(outer), ", równa się 2 do potęgi ", unknown});
}

std::string productWithOneExponentTask(std::string_view first, std::string_view second)
{
    return join({power(first, "3"), " razy ", power(second, "3"), " równa się ", unknown, " do potęgi ", ordinal("3")});
}

std::span<const EditName> fixedEditNames()
{
    return fixedNames;
}

std::string checkVerdict(bool answerIsRight, std::string_view rightAnswer)
{
    return answerIsRight ? std::string(right) : join({wrong, ", odpowiedź: ", number(rightAnswer)});
}

std::string rootCheckVerdict(bool answerIsRight, const RootAnswer &answer)
{
    if (answerIsRight)
        return std::string(right);
    return join({wrong, ", odpowiedź: ", rootIndex, " ", answer.index, ", ", exponent, " ", answer.power});
}

std::string nextVerdict(bool faceIsHappy, std::string_view newTask)
{
    return join({faceIsHappy ? right : wrong, ". ", newTask});
}

std::span<const WorkedExample> workedExamples()
{
    return examples;
}

std::string heardWhole(std::string_view name, std::string_view words)
{
    if (words.empty() || name.empty())
        return join({name, words});
    const bool sentenceEnds = name.ends_with('?') || name.ends_with('.') || name.ends_with(':');
    return join({name, sentenceEnds ? " " : ": ", words});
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
                 sentence(towardsHigherRows ? texts::shiftLeftCaption : texts::shiftRightCaption)});
}

} // namespace zarnilo::spoken

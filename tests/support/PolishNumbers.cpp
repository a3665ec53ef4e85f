// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PolishNumbers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

namespace zarnilo::testing {

namespace {

struct Word {
    std::string_view text;
    std::int64_t value;
};

// clang-format off
// Cardinals in the cases a sentence about powers puts them in ("pięć", "z pięciu", "dwie piąte").
constexpr Word cardinals[] = {
    {"zero", 0},
    {"jeden", 1}, {"jedna", 1}, {"jedno", 1}, {"jednego", 1}, {"jednej", 1}, {"jedną", 1},
    {"dwa", 2}, {"dwie", 2}, {"dwóch", 2}, {"dwu", 2}, {"dwoma", 2},
    {"trzy", 3}, {"trzech", 3}, {"trzema", 3},
    {"cztery", 4}, {"czterech", 4}, {"czterema", 4},
    {"pięć", 5}, {"pięciu", 5},
    {"sześć", 6}, {"sześciu", 6},
    {"siedem", 7}, {"siedmiu", 7},
    {"osiem", 8}, {"ośmiu", 8},
    {"dziewięć", 9}, {"dziewięciu", 9},
    {"dziesięć", 10}, {"dziesięciu", 10},
    {"jedenaście", 11}, {"jedenastu", 11},
    {"dwanaście", 12}, {"dwunastu", 12},
    {"trzynaście", 13}, {"trzynastu", 13},
    {"czternaście", 14}, {"czternastu", 14},
    {"piętnaście", 15}, {"piętnastu", 15},
    {"szesnaście", 16}, {"szesnastu", 16},
    {"siedemnaście", 17}, {"siedemnastu", 17},
    {"osiemnaście", 18}, {"osiemnastu", 18},
    {"dziewiętnaście", 19}, {"dziewiętnastu", 19},
    {"dwadzieścia", 20}, {"dwudziestu", 20},
    {"trzydzieści", 30}, {"trzydziestu", 30},
    {"czterdzieści", 40}, {"czterdziestu", 40},
    {"pięćdziesiąt", 50}, {"pięćdziesięciu", 50},
    {"sześćdziesiąt", 60}, {"sześćdziesięciu", 60},
    {"siedemdziesiąt", 70}, {"siedemdziesięciu", 70},
    {"osiemdziesiąt", 80}, {"osiemdziesięciu", 80},
    {"dziewięćdziesiąt", 90}, {"dziewięćdziesięciu", 90},
    {"sto", 100}, {"stu", 100},
    {"dwieście", 200}, {"dwustu", 200},
    {"trzysta", 300}, {"trzystu", 300},
    {"czterysta", 400}, {"czterystu", 400},
    {"pięćset", 500}, {"pięciuset", 500},
    {"sześćset", 600}, {"sześciuset", 600},
    {"siedemset", 700}, {"siedmiuset", 700},
    {"osiemset", 800}, {"ośmiuset", 800},
    {"dziewięćset", 900}, {"dziewięciuset", 900},
};

constexpr std::int64_t thousand = 1'000;

// The words that multiply what goes before them: "tysiąc", "dwa miliony", "tysiąc bilionów".
constexpr Word multipliers[] = {
    {"tysiąc", thousand}, {"tysiące", thousand}, {"tysięcy", thousand}, {"tysiąca", thousand},
    {"milion", thousand * thousand}, {"miliony", thousand * thousand}, {"milionów", thousand * thousand}, {"miliona", thousand * thousand},
    {"miliard", thousand * thousand * thousand}, {"miliardy", thousand * thousand * thousand}, {"miliardów", thousand * thousand * thousand}, {"miliarda", thousand * thousand * thousand},
    {"bilion", thousand * thousand * thousand * thousand}, {"biliony", thousand * thousand * thousand * thousand}, {"bilionów", thousand * thousand * thousand * thousand}, {"biliona", thousand * thousand * thousand * thousand},
    {"biliard", thousand * thousand * thousand * thousand * thousand}, {"biliardy", thousand * thousand * thousand * thousand * thousand}, {"biliardów", thousand * thousand * thousand * thousand * thousand}, {"biliarda", thousand * thousand * thousand * thousand * thousand},
};

// Ordinals by their stem, which takes an adjective's endings: "piątej" (do potęgi), "piąte" (dwie
// piąte), "piątego" (stopnia), "piętnastym" (miejscu). The last ones name the decimal fractions:
// "jedna tysięczna", "jedna biliardowa".
constexpr Word ordinalStems[] = {
    {"zerow", 0}, {"pierwsz", 1}, {"drug", 2}, {"trzec", 3}, {"czwart", 4}, {"piąt", 5}, {"szóst", 6}, {"siódm", 7},
    {"ósm", 8}, {"dziewiąt", 9}, {"dziesiąt", 10}, {"jedenast", 11}, {"dwunast", 12}, {"trzynast", 13},
    {"czternast", 14}, {"piętnast", 15}, {"szesnast", 16}, {"siedemnast", 17}, {"osiemnast", 18},
    {"dziewiętnast", 19}, {"dwudziest", 20}, {"trzydziest", 30}, {"czterdziest", 40}, {"pięćdziesiąt", 50},
    {"sześćdziesiąt", 60}, {"siedemdziesiąt", 70}, {"osiemdziesiąt", 80}, {"dziewięćdziesiąt", 90},
    {"setn", 100}, {"tysięczn", thousand}, {"milionow", thousand * thousand},
    {"miliardow", thousand * thousand * thousand}, {"bilionow", thousand * thousand * thousand * thousand},
    {"biliardow", thousand * thousand * thousand * thousand * thousand},
};

// The endings of an ordinal; those of a fraction's denominator come first ("trzy czwarte", "pięć
// czwartych", "jedna trzecia").
constexpr std::string_view fractionEndings[] = {"a", "e", "ych", "ia", "ie", "ich"};
constexpr std::string_view otherOrdinalEndings[] = {"y", "ej", "ego", "emu", "ym", "ą", "ymi",
                                                    "i", "iej", "iego", "iemu", "im", "ią", "imi"};

// clang-format on

struct Ordinal {
    std::int64_t value;
    bool namesAFraction; // said as a fraction's denominator
};

std::optional<std::int64_t> lookUp(std::span<const Word> table, std::string_view word)
{
    const auto found = std::ranges::find(table, word, &Word::text);
    return found == table.end() ? std::nullopt : std::optional(found->value);
}

std::optional<Ordinal> ordinal(std::string_view word)
{
    for (const Word &stem : ordinalStems) {
        if (!word.starts_with(stem.text))
            continue;
        const std::string_view ending = word.substr(stem.text.size());
        if (std::ranges::find(fractionEndings, ending) != std::end(fractionEndings))
            return Ordinal{stem.value, true};
        if (std::ranges::find(otherOrdinalEndings, ending) != std::end(otherOrdinalEndings))
            return Ordinal{stem.value, false};
    }
    return std::nullopt;
}

// Lower case, the Polish capitals included: a sentence may begin with a number.
std::string lowered(std::string_view word)
{
    constexpr std::pair<std::string_view, std::string_view> capitals[] = {
        {"Ą", "ą"}, {"Ć", "ć"}, {"Ę", "ę"}, {"Ł", "ł"}, {"Ń", "ń"}, {"Ó", "ó"}, {"Ś", "ś"}, {"Ź", "ź"}, {"Ż", "ż"}};
    std::string text;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto capital = std::ranges::find_if(capitals, [&](const auto &pair) { return word.substr(i).starts_with(pair.first); });
        if (capital != std::end(capitals)) {
            text.append(capital->second);
            i += capital->first.size() - 1;
        } else {
            text.push_back(word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i]);
        }
    }
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// A byte of a letter: ASCII letters and every byte of a multi-byte UTF-8 character.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80; }

std::int64_t powerOfTen(std::size_t exponent)
{
    std::int64_t value = 1;
    for (std::size_t i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// Reads the text from left to right: digits, number words and minus signs; everything else only
// ends a number.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    std::vector<SaidNumber> read()
    {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (isDigit(c))
                readDigits();
            else if (isLetter(c))
                readWord();
            else
                readMark(c);
        }
        endWords();
        return m_numbers;
    }

private:
    // "1 000 000" and "0,000 001" are one number each: a group of three digits after a blank goes
    // on with the number before it. "15-stym" is 15.
    void readDigits()
    {
        endWords();
        std::string whole = digitsWithGroups();
        std::string decimals;
        if (m_at + 1 < m_text.size() && (m_text[m_at] == ',' || m_text[m_at] == '.') && isDigit(m_text[m_at + 1])) {
            ++m_at;
            decimals = digitsWithGroups();
        }
        if (m_at + 1 < m_text.size() && m_text[m_at] == '-' && isLetter(m_text[m_at + 1]))
            while (++m_at < m_text.size() && isLetter(m_text[m_at])) {
            }
        push({std::stoll(whole + decimals), powerOfTen(decimals.size())});
    }

    std::string digitsWithGroups()
    {
        std::string digits;
        while (true) {
            while (m_at < m_text.size() && isDigit(m_text[m_at]))
                digits.push_back(m_text[m_at++]);
            const std::string_view rest = m_text.substr(m_at);
            if (rest.size() < 4 || rest[0] != ' ' || !std::all_of(rest.begin() + 1, rest.begin() + 4, isDigit) ||
                (rest.size() > 4 && isDigit(rest[4])))
                return digits;
            ++m_at;
        }
    }

    void readWord()
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && isLetter(m_text[m_at]))
            ++m_at;
        const std::string word = lowered(m_text.substr(start, m_at - start));
        if (word == "minus") {
            endWords();
            readMinus();
        } else if (lookUp(cardinals, word) || lookUp(multipliers, word) || ordinal(word)) {
            m_words.push_back(word);
        } else {
            endWords();
            m_negative = false;    // a sign stands right before its number
            m_afterNumber = false; // "10 do potęgi minus drugiej": a sign
        }
    }

    void readMark(char c)
    {
        ++m_at;
        if (c == ' ')
            return;
        endWords();
        if (c == '-') {
            readMinus();
            return;
        }
        m_afterNumber = false;
        m_negative = false;
    }

    void readMinus()
    {
        if (m_afterNumber)
            m_afterNumber = false; // subtraction: 5 - 9
        else
            m_negative = true;
    }

    void push(SaidNumber number)
    {
        if (m_negative)
            number.numerator = -number.numerator;
        m_negative = false;
        m_afterNumber = true;
        m_numbers.push_back(number);
    }

    // A run of number words: a cardinal, an ordinal, or both as a fraction ("trzy czwarte").
    void endWords()
    {
        std::size_t i = 0;
        while (i < m_words.size()) {
            const std::optional<std::int64_t> whole = cardinal(i);
            const std::optional<Ordinal> nth = ordinalAt(i);
            if (whole && nth && nth->namesAFraction)
                push({*whole, nth->value});
            else if (whole)
                push({*whole});
            else if (nth)
                push({nth->value});
            else
                break;
        }
        m_words.clear();
    }

    // Adds up cardinals from word `i` on as long as they make one number: "dwadzieścia jeden",
    // "tysiąc bilionów", "dwa miliony trzysta tysięcy"; "pięć pięć" is two numbers.
    std::optional<std::int64_t> cardinal(std::size_t &i) const
    {
        std::int64_t total = 0;
        std::int64_t group = 0;
        std::int64_t lastMultiplier = 0;
        bool any = false;
        for (; i < m_words.size(); ++i) {
            if (const auto small = lookUp(cardinals, m_words[i])) {
                if (any && !goesOn(group, *small))
                    break;
                group += *small;
            } else if (const auto multiplier = lookUp(multipliers, m_words[i])) {
                if (*multiplier > lastMultiplier) { // "tysiąc bilionów": all so far, multiplied
                    const std::int64_t sofar = total + group;
                    total = (sofar == 0 ? 1 : sofar) * *multiplier;
                } else { // "dwa miliony trzysta tysięcy": the group since the last one
                    total += (group == 0 ? 1 : group) * *multiplier;
                }
                lastMultiplier = *multiplier;
                group = 0;
            } else {
                break;
            }
            any = true;
        }
        return any ? std::optional(total + group) : std::nullopt;
    }

    // Hundreds, then tens, then units: a word of a higher place than the last one ends the number.
    static bool goesOn(std::int64_t group, std::int64_t small)
    {
        if (small >= 100)
            return group % 1000 == 0;
        if (small >= 10)
            return group % 100 == 0;
        return group % 10 == 0 && group % 100 != 10;
    }

    // "dwudziestej pierwszej" is 21.
    std::optional<Ordinal> ordinalAt(std::size_t &i) const
    {
        if (i >= m_words.size())
            return std::nullopt;
        std::optional<Ordinal> nth = ordinal(m_words[i]);
        if (!nth)
            return std::nullopt;
        ++i;
        if (nth->value >= 20 && nth->value < 100 && nth->value % 10 == 0 && i < m_words.size())
            if (const auto units = ordinal(m_words[i]); units && units->value > 0 && units->value < 10) {
                nth = Ordinal{nth->value + units->value, units->namesAFraction};
                ++i;
            }
        return nth;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::vector<std::string> m_words;
    std::vector<SaidNumber> m_numbers;
    bool m_negative = false;
    bool m_afterNumber = false;
};

bool isPowerOfTen(std::int64_t value)
{
    while (value > 1 && value % 10 == 0)
        value /= 10;
    return value == 1;
}

std::string decimal(std::int64_t numerator, std::int64_t denominator)
{
    if (numerator == 0)
        return "0";
    const bool negative = numerator < 0;
    std::string digits = std::to_string(negative ? -numerator : numerator);
    std::size_t decimals = std::to_string(denominator).size() - 1;
    while (decimals > 0 && digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        --decimals;
    }
    if (decimals > 0) {
        if (digits.size() <= decimals)
            digits.insert(0, decimals - digits.size() + 1, '0');
        const std::size_t point = digits.size() - decimals;
        digits = digits.substr(0, point) + ',' + digits.substr(point);
    }
    return negative ? "-" + digits : digits;
}

} // namespace

std::vector<SaidNumber> numbersIn(std::string_view text)
{
    return Reader(text).read();
}

std::vector<std::string> asWritten(const SaidNumber &number)
{
    if (isPowerOfTen(number.denominator))
        return {decimal(number.numerator, number.denominator)};
    return {std::to_string(number.numerator), std::to_string(number.denominator)};
}

} // namespace zarnilo::testing

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil who cannot see the screen hears each worked example whole; a sighted pupil reads it on
// its panel. Both must meet the same numbers: none heard that the panel does not show, none shown
// that is not heard, whether the voice says them as digits or as words.

#include "EngineRig.h"
#include "PolishNumbers.h"

#include "FormDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zarnilo {
namespace {

using namespace zarnilo::testing;
using enum Item;

std::vector<std::string> written(std::string_view text)
{
    std::vector<std::string> numbers;
    for (const SaidNumber &number : numbersIn(text))
        for (std::string &part : asWritten(number))
            numbers.push_back(std::move(part));
    return numbers;
}

struct ReadCase {
    const char *text;
    std::vector<std::string> numbers;
};

TEST(PolishNumbers, readsDigitsWordsOrdinalsFractionsAndSigns)
{
    // clang-format off
    const ReadCase cases[] = {
        // digits, as the captions write them
        {"1 000 000 000 000 000", {"1000000000000000"}},
        {"0,000 000 000 000 001", {"0,000000000000001"}},
        {"12345,6 = 0,123456 x 10", {"12345,6", "0,123456", "10"}},
        {"12.34 równa się 0.1234", {"12,34", "0,1234"}},
        {"-15", {"-15"}},
        {"- 5 + 21", {"-5", "21"}},
        {"5 - 9", {"5", "9"}},
        {"= 3", {"3"}},
        {"1 znajduje się na 15-stym miejscu", {"1", "15"}},
        {"jedynka i 15 zer, równa się", {"15"}},
        {"1 przez 125", {"1", "125"}},
        {"10 000", {"10000"}},
        // cardinals and the words that multiply them
        {"pięć", {"5"}},
        {"Pięć do potęgi", {"5"}},
        {"dwadzieścia jeden", {"21"}},
        {"sto dwadzieścia pięć", {"125"}},
        {"dwanaście tysięcy trzysta czterdzieści pięć", {"12345"}},
        {"pięć pięć", {"5", "5"}},
        {"dwadzieścia trzydzieści", {"20", "30"}},
        {"piętnaście pięć", {"15", "5"}},
        {"biliard", {"1000000000000000"}},
        {"tysiąc bilionów", {"1000000000000000"}},
        {"dwa miliony trzysta tysięcy", {"2300000"}},
        {"pierwiastek stopnia piątego z pięciu", {"5", "5"}},
        {"zero", {"0"}},
        // ordinals as exponents, and elsewhere
        {"do potęgi piętnastej", {"15"}},
        {"do potęgi minus piętnastej", {"-15"}},
        {"do potęgi dwudziestej pierwszej", {"21"}},
        {"do potęgi minus dwudziestej", {"-20"}},
        {"do potęgi zerowej", {"0"}},
        {"do potęgi trzeciej", {"3"}},
        {"na piętnastym miejscu", {"15"}},
        // fractions: a common one as the panel stacks it, a decimal one as one number
        {"trzy czwarte", {"3", "4"}},
        {"dwie czwarte", {"2", "4"}},
        {"pięć czwartych", {"5", "4"}},
        {"jedna trzecia", {"1", "3"}},
        {"siedem drugich", {"7", "2"}},
        {"minus dwie piąte", {"-2", "5"}},
        {"jedna biliardowa", {"0,000000000000001"}},
        {"trzy tysięczne", {"0,003"}},
        {"jedna dziesiąta", {"0,1"}},
        // minus: a sign before a number, an operation after one
        {"minus 5 plus 21", {"-5", "21"}},
        {"5 minus 9", {"5", "9"}},
        {"pięć minus dziewięć", {"5", "9"}},
        {"10 do potęgi minus 3", {"10", "-3"}},
        {"minus 7 w nawiasie do potęgi trzeciej", {"-7", "3"}},
        {"minus w nawiasie 7", {"7"}},
        {"minus piątej razy 5", {"-5", "5"}},
        // no number at all
        {"Przesuwamy przecinek w lewo, wykładnik potęgi rośnie.", {}},
        {"Jak wyrazić liczbę za pomocą potęgi?", {}},
        {"przecinek zer drugi raz", {"2"}},
    };
    // clang-format on
    for (const ReadCase &c : cases)
        EXPECT_EQ(written(c.text), c.numbers) << c.text;
}

/// What the panel says to a screen reader: its name, the heading, and its description, the example.
std::string heard(const EngineRig &rig, Item panel)
{
    return rig.display.accessibleName(panel) + ". " + rig.display.accessibleDescription(panel);
}

/// Every number in the captions of the panel's labels, as they stand now.
std::vector<std::string> shownNumbers(const EngineRig &rig, Item panel)
{
    std::vector<std::string> numbers;
    for (const form::LabelEntry &label : form::labels())
        if (label.parent == panel)
            for (std::string &number : written(rig.display.caption(label.item)))
                numbers.push_back(std::move(number));
    std::ranges::sort(numbers);
    return numbers;
}

std::vector<std::string> heardNumbers(const EngineRig &rig, Item panel)
{
    std::vector<std::string> numbers = written(heard(rig, panel));
    std::ranges::sort(numbers);
    return numbers;
}

// Counted, not only present: a 16 said as 21 leaves one 21 too many, though 21 is on the panel too.
TEST(WorkedExamples, heardNumbersAreTheNumbersThePanelShows)
{
    EngineRig rig;
    for (Item panel : {Panel1, Panel4, Panel5, Panel6, Panel7}) {
        EXPECT_FALSE(shownNumbers(rig, panel).empty()) << nameOf(panel);
        EXPECT_EQ(heardNumbers(rig, panel), shownNumbers(rig, panel))
            << nameOf(panel) << " says: " << heard(rig, panel);
    }
}

// Where a voice cannot read a number as written, the spoken example says it in words; held against
// the same captions it must still agree.
TEST(WorkedExamples, numbersSaidInWordsAreHeldAgainstTheSameCaptions)
{
    struct Said {
        Item panel;
        const char *example;
    };
    // clang-format off
    const Said examples[] = {
        {Panel1, "Biliard, czyli jedynka i piętnaście zer, równa się dziesięć do potęgi piętnastej. "
                 "Jedna biliardowa, gdzie 1 znajduje się na piętnastym miejscu po przecinku, "
                 "równa się 10 do potęgi minus piętnastej."},
        {Panel1, "Tysiąc bilionów, czyli jedynka i 15 zer, równa się 10 do potęgi piętnastej. "
                 "0,000 000 000 000 001, gdzie jeden znajduje się na 15-stym miejscu po przecinku, "
                 "równa się dziesięć do potęgi minus piętnastej."},
        {Panel5, "Pięć do potęgi dwie piąte równa się pierwiastek piątego stopnia z pięciu do potęgi drugiej."},
    };
    // clang-format on
    EngineRig rig;
    for (const auto &[panel, example] : examples) {
        std::vector<std::string> heard = written(rig.display.accessibleName(panel) + ". " + example);
        std::ranges::sort(heard);
        EXPECT_EQ(heard, shownNumbers(rig, panel)) << example;
    }
}

// Lesson 2 says the row its panel shows, each second, on the way up and on the way back.
TEST(WorkedExamples, shiftDemonstrationSaysTheNumbersOfTheRowOnScreen)
{
    EngineRig rig;
    rig.timers.onTick = [&rig](Timer timer) { rig.logic.onTick(timer); };
    EXPECT_EQ(heardNumbers(rig, Panel3), shownNumbers(rig, Panel3)) << heard(rig, Panel3);
    chooseLesson(rig, 2, {1234, 2, 1, 2});
    std::vector<std::string> rowsSeen;
    for (int second = 0; second < 24; ++second) {
        rig.timers.advance(1000);
        rowsSeen.push_back(rig.display.caption(Label20) + " " + rig.display.caption(Label21));
        EXPECT_EQ(heardNumbers(rig, Panel3), shownNumbers(rig, Panel3)) << heard(rig, Panel3);
    }
    std::ranges::sort(rowsSeen);
    const auto repeated = std::ranges::unique(rowsSeen);
    rowsSeen.erase(repeated.begin(), repeated.end());
    EXPECT_EQ(rowsSeen.size(), 12u) << "every row heard";
}

} // namespace
} // namespace zarnilo

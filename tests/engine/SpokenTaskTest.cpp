// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pupil who cannot see the screen hears: each task read as words from the answer edits,
// what each edit asks for, and the verdicts of the check and next commands.

#include "EngineRig.h"

#include "SpokenText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace zarnilo {
namespace {

using namespace zarnilo::testing;
using enum Item;

struct Edit {
    Item edit;
    const char *name;
};

/// A task drawn from fixed numbers and what the screen reader finds in its answer edits.
struct HeardTask {
    std::vector<int> drawn; // as the pupil reads them: kind 1 n, coin; kind 2 b, k, coin, e; ...
    const char *words;
    std::vector<Edit> edits; // every edit the task is answered in, each reading `words`
};

void expectHeard(int kind, const HeardTask &task, const char *separator = ",")
{
    EngineRig rig;
    rig.generators.setDecimalSeparator(separator);
    chooseLesson(rig, kind, task.drawn);
    for (const auto &[edit, name] : task.edits) {
        EXPECT_EQ(rig.display.accessibleName(edit), name) << nameOf(edit) << " in " << task.words;
        EXPECT_EQ(rig.display.accessibleDescription(edit), task.words) << nameOf(edit);
    }
    EXPECT_EQ(rig.generators.spokenTask(), task.words);
}

TEST(SpokenTask, powerOfTenSaysTheNumberAsTheCaptionWritesIt)
{
    // clang-format off
    const HeardTask tasks[] = {
        {{3, 0}, "1000 równa się 10 do potęgi ile", {{MaskEdit1, "wykładnik"}}},
        {{3, 1}, "0,001 równa się 10 do potęgi ile", {{MaskEdit1, "wykładnik"}}},
        {{12, 0}, "1000000000000 równa się 10 do potęgi ile", {{MaskEdit1, "wykładnik"}}},
        {{12, 1}, "0,000000000001 równa się 10 do potęgi ile", {{MaskEdit1, "wykładnik"}}},
    };
    // clang-format on
    for (const HeardTask &task : tasks)
        expectHeard(1, task);
    // The lesson's own comma stays a comma where the regional separator is a full stop.
    expectHeard(1, {{2, 1}, "0,01 równa się 10 do potęgi ile", {{MaskEdit1, "wykładnik"}}}, ".");
}

TEST(SpokenTask, exponentShiftSaysBothNumbersWithTheRegionalSeparator)
{
    // clang-format off
    const HeardTask tasks[] = {
        {{1234, 2, 1, 2}, "12,34 równa się 0,1234 razy 10 do potęgi ile", {{MaskEdit1, "wykładnik"}}},
        {{1234, 2, 0, 3}, "12,34 równa się 12340 razy 10 do potęgi ile", {{MaskEdit1, "wykładnik"}}},
        {{5, 0, 1, 0}, "5 równa się 5 razy 10 do potęgi ile", {{MaskEdit1, "wykładnik"}}},
        {{10000, 0, 0, 4}, "10000 równa się 100000000 razy 10 do potęgi ile", {{MaskEdit1, "wykładnik"}}},
    };
    // clang-format on
    for (const HeardTask &task : tasks)
        expectHeard(2, task);
    expectHeard(2, {{1234, 2, 1, 2}, "12.34 równa się 0.1234 razy 10 do potęgi ile", {{MaskEdit1, "wykładnik"}}}, ".");
}

TEST(SpokenTask, negativeExponentSaysTheMinusAndAsksForTheDenominator)
{
    // clang-format off
    const HeardTask tasks[] = {
        {{2, 4}, "2 do potęgi minus czwartej równa się 1 przez ile", {{MaskEdit1, "mianownik"}}},
        {{3, 2}, "3 do potęgi minus drugiej równa się 1 przez ile", {{MaskEdit1, "mianownik"}}},
        {{5, 1}, "5 do potęgi minus pierwszej równa się 1 przez ile", {{MaskEdit1, "mianownik"}}},
    };
    // clang-format on
    for (const HeardTask &task : tasks)
        expectHeard(3, task);
}

TEST(SpokenTask, rationalExponentNamesTheIndexAndThePowerEditsApart)
{
    const std::vector<Edit> edits = {{MaskEdit7, "stopień pierwiastka"}, {MaskEdit6, "wykładnik potęgi pod pierwiastkiem"}};
    // clang-format off
    const HeardTask tasks[] = {
        {{3, 4}, "5 do potęgi trzy czwarte równa się pierwiastek stopnia ile z 5 do potęgi ile", edits},
        {{2, 4}, "5 do potęgi dwie czwarte równa się pierwiastek stopnia ile z 5 do potęgi ile", edits}, // not reduced
        {{7, 2}, "5 do potęgi siedem drugich równa się pierwiastek stopnia ile z 5 do potęgi ile", edits},
    };
    // clang-format on
    for (const HeardTask &task : tasks)
        expectHeard(4, task);
}

// MaskEdit1 lies under the sub-panel and takes its edit's text, so it is asked the same.
TEST(SpokenTask, powerOperations1ReadsTheProductOrTheQuotientOnScreen)
{
    // clang-format off
    const HeardTask tasks[] = {
        {{0, 3, 4}, "5 do potęgi trzeciej razy 5 do potęgi czwartej równa się 5 do potęgi ile",
         {{MaskEdit5, "wykładnik"}, {MaskEdit1, "wykładnik"}}},
        {{0, -2, 7}, "5 do potęgi minus drugiej razy 5 do potęgi siódmej równa się 5 do potęgi ile",
         {{MaskEdit5, "wykładnik"}, {MaskEdit1, "wykładnik"}}},
        {{1, 5, 9}, "3 do potęgi piątej przez 3 do potęgi dziewiątej równa się 3 do potęgi ile",
         {{MaskEdit4, "wykładnik"}, {MaskEdit1, "wykładnik"}}},
        {{1, -10, 0}, "3 do potęgi minus dziesiątej przez 3 do potęgi zerowej równa się 3 do potęgi ile",
         {{MaskEdit4, "wykładnik"}, {MaskEdit1, "wykładnik"}}},
    };
    // clang-format on
    for (const HeardTask &task : tasks)
        expectHeard(5, task);
}

TEST(SpokenTask, powerOperations2AsksForTheBaseOrTheExponentAsTheTemplateDoes)
{
    // clang-format off
    const HeardTask tasks[] = {
        {{1, 5, 2}, "5 do potęgi trzeciej razy 2 do potęgi trzeciej równa się ile do potęgi trzeciej",
         {{MaskEdit2, "podstawa"}, {MaskEdit1, "podstawa"}}},
        {{1, 5, -7}, "5 do potęgi trzeciej razy minus 7 w nawiasie do potęgi trzeciej równa się ile do potęgi trzeciej",
         {{MaskEdit2, "podstawa"}, {MaskEdit1, "podstawa"}}},
        {{0, 4, 3}, "2 do potęgi czwartej, całość do potęgi trzeciej, równa się 2 do potęgi ile",
         {{MaskEdit3, "wykładnik"}, {MaskEdit1, "wykładnik"}}},
        {{0, -3, -4}, "2 do potęgi minus trzeciej, całość do potęgi minus czwartej, równa się 2 do potęgi ile",
         {{MaskEdit3, "wykładnik"}, {MaskEdit1, "wykładnik"}}},
    };
    // clang-format on
    for (const HeardTask &task : tasks)
        expectHeard(6, task);
}

// A pupil sitting in an edit hears the new task: every lesson command and every next command tells
// the screen reader of the new description at once, a next command judging silently.
TEST(SpokenTask, everyNewTaskIsToldAtOnce)
{
    struct Step {
        int lesson; // 0: the next command
        std::vector<int> drawn;
        Item edit;
        const char *words;
    };
    // clang-format off
    const Step steps[] = {
        {1, {3, 0}, MaskEdit1, "1000 równa się 10 do potęgi ile"},
        {0, {4, 0}, MaskEdit1, "10000 równa się 10 do potęgi ile"},
        {3, {3, 2}, MaskEdit1, "3 do potęgi minus drugiej równa się 1 przez ile"},
        {4, {3, 4}, MaskEdit6, "5 do potęgi trzy czwarte równa się pierwiastek stopnia ile z 5 do potęgi ile"},
        {0, {1, 2}, MaskEdit7, "5 do potęgi jedna druga równa się pierwiastek stopnia ile z 5 do potęgi ile"},
        {6, {1, 5, 2}, MaskEdit2, "5 do potęgi trzeciej razy 2 do potęgi trzeciej równa się ile do potęgi trzeciej"},
        {0, {0, 4, 3}, MaskEdit3, "2 do potęgi czwartej, całość do potęgi trzeciej, równa się 2 do potęgi ile"},
    };
    // clang-format on
    EngineRig rig;
    for (const Step &step : steps) {
        rig.display.descriptionChanges.clear();
        if (step.lesson) {
            chooseLesson(rig, step.lesson, step.drawn);
        } else {
            scriptTask(rig, rig.state.ExerciseKind, step.drawn);
            rig.checks.BitBtn3Click();
        }
        const auto &told = rig.display.descriptionChanges;
        EXPECT_TRUE(std::ranges::any_of(told, [&](const auto &change) {
            return change.item == step.edit && change.description == step.words;
        })) << step.words;
        EXPECT_EQ(rig.display.accessibleDescription(step.edit), step.words);
    }
}

// The answer heard is the answer the label shows; lesson 4's two numbers are said with the edit
// each belongs in, the index first, as the label lists them.
TEST(SpokenVerdict, checkSaysRightOrWrongWithTheAnswerTheLabelShows)
{
    struct Case {
        int lesson;
        std::vector<int> drawn;
        std::vector<std::pair<Item, const char *>> typed;
        Item check;
        Item label;
        const char *shown;
        const char *heard;
    };
    // clang-format off
    const Case cases[] = {
        {1, {3, 1}, {{MaskEdit1, "-3"}}, BitBtn4, Label4, "", "Dobrze"},
        {1, {3, 1}, {{MaskEdit1, "3"}}, BitBtn4, Label4, "Odp:  -3", "Źle, odpowiedź: minus 3"},
        {3, {5, 4}, {}, BitBtn4, Label4, "Odp:  625", "Źle, odpowiedź: 625"},
        {5, {1, 4, -6}, {{MaskEdit4, "10"}}, BitBtn4, Label4, "", "Dobrze"},
        {6, {1, 5, -7}, {{MaskEdit2, "35"}}, BitBtn4, Label4, "Odp:  -35", "Źle, odpowiedź: minus 35"},
        {4, {3, 4}, {{MaskEdit6, "3"}, {MaskEdit7, "4"}}, BitBtn10, Label118, "", "Dobrze"},
        {4, {3, 4}, {{MaskEdit6, "4"}, {MaskEdit7, "3"}}, BitBtn10, Label118, "Odp:  4, 3",
         "Źle, odpowiedź: stopień pierwiastka 4, wykładnik 3"},
        {4, {7, 2}, {{MaskEdit6, "7"}}, BitBtn10, Label118, "Odp:  2, 7",
         "Źle, odpowiedź: stopień pierwiastka 2, wykładnik 7"},
    };
    // clang-format on
    for (const Case &c : cases) {
        EngineRig rig;
        chooseLesson(rig, c.lesson, c.drawn);
        for (const auto &[edit, text] : c.typed)
            rig.type(edit, text);
        rig.display.announcements.clear();
        c.check == BitBtn10 ? rig.checks.BitBtn10Click() : rig.checks.BitBtn4Click();
        EXPECT_EQ(rig.text(c.label), c.shown) << c.heard;
        EXPECT_EQ(rig.display.announcements, std::vector<std::string>{c.heard});
    }
}

TEST(SpokenVerdict, aVerdictRepeatedIsSaidAgain)
{
    EngineRig rig;
    chooseLesson(rig, 3, {2, 2});
    rig.type(MaskEdit1, "5");
    rig.display.announcements.clear(); // the lesson's cue
    rig.checks.BitBtn4Click();
    rig.checks.BitBtn4Click();
    EXPECT_EQ(rig.display.announcements, (std::vector<std::string>{"Źle, odpowiedź: 4", "Źle, odpowiedź: 4"}));
}

// The next command shows no answer, so none is said: only the face's verdict, then the new task.
TEST(SpokenVerdict, nextSaysWhatTheFaceShowsThenTheNewTask)
{
    struct Case {
        int lesson;
        std::vector<int> drawn;
        std::pair<Item, const char *> typed;
        std::vector<int> next;
        const char *heard;
    };
    // clang-format off
    const Case cases[] = {
        {1, {3, 0}, {MaskEdit1, "3"}, {2, 1}, "Dobrze. 0,01 równa się 10 do potęgi ile"},
        {1, {3, 0}, {MaskEdit1, "-3"}, {2, 1}, "Źle. 0,01 równa się 10 do potęgi ile"},
        {4, {3, 4}, {MaskEdit6, "3"}, {5, 6}, "Źle. 5 do potęgi pięć szóstych równa się pierwiastek stopnia ile z 5 do potęgi ile"},
        {5, {0, 3, 4}, {MaskEdit5, "7"}, {1, 5, 9}, "Dobrze. 3 do potęgi piątej przez 3 do potęgi dziewiątej równa się 3 do potęgi ile"},
    };
    // clang-format on
    for (const Case &c : cases) {
        EngineRig rig;
        chooseLesson(rig, c.lesson, c.drawn);
        rig.type(c.typed.first, c.typed.second);
        scriptTask(rig, c.lesson, c.next);
        rig.display.announcements.clear();
        rig.checks.BitBtn3Click();
        EXPECT_EQ(rig.display.announcements, std::vector<std::string>{c.heard});
    }
}

// A wrong answer moved on from while a happy face still runs makes the face sad: the pupil hears
// what the face shows.
TEST(SpokenVerdict, nextDuringAHappyFaceSaysWhatTheFaceShows)
{
    EngineRig rig;
    chooseLesson(rig, 1, {3, 0});
    rig.type(MaskEdit1, "3");
    rig.checks.BitBtn4Click();
    rig.type(MaskEdit1, "2");
    scriptTask(rig, 1, {1, 0});
    rig.checks.BitBtn3Click();
    ASSERT_FALSE(rig.state.AnswerCorrect);
    EXPECT_EQ(rig.display.announcements.back(), "Źle. 10 równa się 10 do potęgi ile");
}

TEST(SpokenText, numbersKeepTheirDigitsAndSayTheirMinus)
{
    struct Case {
        const char *shown;
        const char *heard;
    };
    for (auto [shown, heard] : {Case{"-4", "minus 4"}, {"0", "0"}, {"12,34", "12,34"}, {"-42", "minus 42"}, {"625", "625"}})
        EXPECT_EQ(spoken::number(shown), heard) << shown;
}

// The ear cannot see where an exponent ends: said as an ordinal, it ends with its own word, so
// "5 do potęgi minus drugiej razy 5" cannot be taken for 5 to the power -2 x 5.
TEST(SpokenText, exponentsAreSaidAsOrdinals)
{
    struct Case {
        const char *shown;
        const char *heard;
    };
    // clang-format off
    for (auto [shown, heard] : {Case{"0", "zerowej"}, {"1", "pierwszej"}, {"-1", "minus pierwszej"},
                                {"3", "trzeciej"}, {"9", "dziewiątej"}, {"10", "dziesiątej"},
                                {"-12", "minus dwunastej"}, {"15", "piętnastej"}, {"18", "osiemnastej"},
                                {"20", "dwudziestej"}, {"-20", "minus dwudziestej"}, {"21", "dwudziestej pierwszej"},
                                {"99", "dziewięćdziesiątej dziewiątej"},
                                // no words for these: said as the number they are
                                {"100", "100"}, {"-2,5", "minus 2,5"}, {"", ""}, {"-", "minus "}})
        EXPECT_EQ(spoken::ordinal(shown), heard) << shown;
    // clang-format on
}

// Every exponent that a task of lessons 3, 5 and 6 can show has its word.
TEST(SpokenText, everyDrawnExponentHasItsWord)
{
    for (int exponent = -20; exponent <= 20; ++exponent) {
        const std::string words = spoken::ordinal(std::to_string(exponent));
        EXPECT_FALSE(std::ranges::any_of(words, [](char c) { return c >= '0' && c <= '9'; })) << exponent;
    }
}

// "5 do potęgi 3 przez 4" could be 5^3 / 4; "trzy czwarte" is one number.
TEST(SpokenText, fractionalExponentsAreSaidAsFractions)
{
    struct Case {
        const char *numerator, *denominator, *heard;
    };
    // clang-format off
    for (auto [numerator, denominator, heard] :
         {Case{"1", "2", "jedna druga"}, {"1", "8", "jedna ósma"}, {"2", "2", "dwie drugie"}, {"2", "4", "dwie czwarte"},
          {"3", "4", "trzy czwarte"}, {"4", "2", "cztery drugie"}, {"5", "6", "pięć szóstych"},
          {"7", "8", "siedem ósmych"}, {"7", "2", "siedem drugich"}, {"9", "10", "dziewięć dziesiątych"},
          // beyond the words, still one reading
          {"11", "12", "ułamek 11 przez 12"}, {"0", "2", "ułamek 0 przez 2"}, {"1", "1", "ułamek 1 przez 1"}})
        EXPECT_EQ(spoken::fraction(numerator, denominator), heard) << numerator << "/" << denominator;
    // clang-format on
    for (int p = 1; p <= 7; ++p)
        for (int q = 2; q <= 8; ++q)
            EXPECT_FALSE(spoken::fraction(std::to_string(p), std::to_string(q)).starts_with("ułamek")) << p << "/" << q;
}

// "minus 2 do potęgi trzeciej" could be -(2^3); the brackets of a negative base are said.
TEST(SpokenText, aNegativeBaseIsSaidWithItsBrackets)
{
    EXPECT_EQ(spoken::power("-2", "3"), "minus 2 w nawiasie do potęgi trzeciej");
    EXPECT_EQ(spoken::power("2", "-3"), "2 do potęgi minus trzeciej");
    EXPECT_EQ(spoken::power("-7", "-1"), "minus 7 w nawiasie do potęgi minus pierwszej");
}

// The blank is a word: a reader may leave "…" or "?" unsaid at its usual punctuation setting.
TEST(SpokenTask, theBlankIsAWordEveryReaderSays)
{
    EXPECT_EQ(spoken::unknown, "ile");
    const std::string tasks[] = {
        spoken::powerOfTenTask("100"),
        spoken::exponentShiftTask("12,34", "0,1234"),
        spoken::negativeExponentTask("3", "-2"),
        spoken::rationalExponentTask("3", "4"),
        spoken::productOfPowersTask("-2", "7"),
        spoken::quotientOfPowersTask("5", "9"),
        spoken::powerOfPowerTask("4", "3"),
        spoken::productWithOneExponentTask("5", "-7"),
    };
    for (const std::string &task : tasks) {
        EXPECT_TRUE(task.ends_with(" ile") || task.find(" ile ") != std::string::npos) << task;
        EXPECT_EQ(task.find_first_of("?!…()^/"), std::string::npos) << task;
    }
}

// A heading and what follows it are heard as one text, on braille too: a colon between them, but
// none after a heading that ends its sentence, which a braille reader would meet as "?:".
TEST(SpokenText, aNameAndWhatItTellsAreJoinedByOneMark)
{
    struct Case {
        const char *name, *words, *heard;
    };
    // clang-format off
    const Case cases[] = {
        {"Jak wyrazić liczbę za pomocą potęgi?", "Jeden biliard", "Jak wyrazić liczbę za pomocą potęgi? Jeden biliard"},
        {"Stosowanie potęg o wykładniku ujemnym", "5 do potęgi minus trzeciej", "Stosowanie potęg o wykładniku ujemnym: 5 do potęgi minus trzeciej"},
        {"wykładnik", "1000 równa się 10 do potęgi ile", "wykładnik: 1000 równa się 10 do potęgi ile"},
        {"Zadanie.", "2 do potęgi ile", "Zadanie. 2 do potęgi ile"},
        {"Odp:", "16", "Odp: 16"},
        {"wykładnik", "", "wykładnik"},
        {"", "1000 równa się 10 do potęgi ile", "1000 równa się 10 do potęgi ile"},
        {"", "", ""},
    };
    // clang-format on
    for (const auto &[name, words, heard] : cases)
        EXPECT_EQ(spoken::heardWhole(name, words), heard) << '"' << name << "\" + \"" << words << '"';
}

// Every worked example as the pupil meets it: its heading, one mark, the example.
TEST(SpokenText, everyWorkedExampleFollowsItsHeadingAfterOneMark)
{
    for (const spoken::WorkedExample &example : spoken::workedExamples()) {
        const std::string heard = spoken::heardWhole(example.heading, example.example);
        ASSERT_TRUE(heard.starts_with(example.heading)) << heard;
        ASSERT_TRUE(heard.ends_with(example.example)) << heard;
        const std::string between = heard.substr(example.heading.size(), heard.size() - example.heading.size() - example.example.size());
        EXPECT_EQ(between, example.heading.ends_with('?') ? " " : ": ") << heard;
        for (const char *doubled : {"?:", ".:", "::", " :", "  "})
            EXPECT_EQ(heard.find(doubled), std::string::npos) << doubled << " in " << heard;
    }
}

} // namespace
} // namespace zarnilo

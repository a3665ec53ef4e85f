// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExplanationTexts.h"
#include "Items.h"
#include "LessonState.h"

#include <span>
#include <string>
#include <string_view>

namespace zarnilo::spoken {

/// What a screen reader says where a pupil who cannot see the screen must hear a task: whole
/// Polish sentences read as a maths teacher reads them aloud, and "ile" where an answer edit
/// stands. Numbers are left as digits for the reader to speak, but for exponents, which are said
/// as ordinals ("do potęgi minus drugiej") so that the ear hears where an exponent ends, for the
/// fractions of exponents ("trzy czwarte"), and for the few numbers that the voice would misread
/// as the screen writes them (lesson 1's worked example, with its blanks between groups of
/// digits), which are said in words. A sentence takes its numbers from the captions the task
/// shows, and its headings and comments from the texts that the captions show
/// (`ExplanationTexts.h`), so what is heard never disagrees with what is shown.

/// Stands where the pupil's answer goes: a word, which every reader speaks at every setting.
inline constexpr std::string_view unknown = "ile";

/// A number text as said aloud: "-4" is "minus 4"; digits and decimal separator stay as shown.
std::string number(std::string_view text);
/// A whole-number exponent as said after "do potęgi": "-2" is "minus drugiej", "21" is
/// "dwudziestej pierwszej"; any other text is said as a number.
std::string ordinal(std::string_view exponent);
/// A fraction as said in an exponent: "3" over "4" is "trzy czwarte", "7" over "2" "siedem drugich".
std::string fraction(std::string_view numerator, std::string_view denominator);
/// "a do potęgi n", with a negative base said in its brackets: "minus 7 w nawiasie do potęgi trzeciej".
std::string power(std::string_view base, std::string_view exponent);

// The tasks, one per task template, from the texts of their number labels.
std::string powerOfTenTask(std::string_view number);                                        // lesson 1
std::string exponentShiftTask(std::string_view number, std::string_view factor);            // lesson 2
std::string negativeExponentTask(std::string_view base, std::string_view exponent);         // lesson 3
std::string rationalExponentTask(std::string_view numerator, std::string_view denominator); // lesson 4
std::string productOfPowersTask(std::string_view first, std::string_view second);           // lesson 5, 5^a . 5^b
std::string quotientOfPowersTask(std::string_view numerator, std::string_view denominator); // lesson 5, 3^a / 3^b
std::string powerOfPowerTask(std::string_view inner, std::string_view outer);               // lesson 6, (2^a)^b
std::string productWithOneExponentTask(std::string_view first, std::string_view second);    // lesson 6, a^3 . b^3

/// What each answer edit asks for.
inline constexpr std::string_view exponent = "wykładnik";
inline constexpr std::string_view denominator = "mianownik";
inline constexpr std::string_view base = "podstawa";
inline constexpr std::string_view rootIndex = "stopień pierwiastka";
inline constexpr std::string_view powerUnderRoot = "wykładnik potęgi pod pierwiastkiem";

struct EditName {
    Item edit;
    std::string_view name;
};

/// The edits whose meaning never changes: each belongs to one task template. `MaskEdit1` is named
/// by the generator of each lesson, since its meaning depends on the lesson.
std::span<const EditName> fixedEditNames();

// Verdicts, as the face and the answer label give them.
inline constexpr std::string_view right = "Dobrze";
inline constexpr std::string_view wrong = "Źle";
/// After a check: "Dobrze", or "Źle, odpowiedź: " and the answer that the answer label shows.
std::string checkVerdict(bool answerIsRight, std::string_view rightAnswer);
/// Lesson 4's answer: the root's index and the power under the root.
struct RootAnswer {
    std::string_view index;
    std::string_view power;
};
/// After lesson 4's check, whose answer has two parts: each is said with the edit it belongs in.
std::string rootCheckVerdict(bool answerIsRight, const RootAnswer &answer);
/// After a next command, which shows no answer: what the face shows, then the new task.
std::string nextVerdict(bool faceIsHappy, std::string_view newTask);

/// What the pupil hears after holding a moving worked example still, and after letting it go on.
inline constexpr std::string_view exampleHeld = "Przykład zatrzymany";
inline constexpr std::string_view exampleGoesOn = "Przykład wznowiony";
/// What the pupil hears on asking to hold a worked example that never moves (lessons 5 and 6).
inline constexpr std::string_view exampleDoesNotMove = "Ten przykład się nie porusza";

/// An explanation panel as heard: its heading and its whole worked example in words.
struct WorkedExample {
    Item panel;
    std::string_view heading;
    std::string_view example;
};

/// The worked examples that never change (lessons 1, 3, 4, 5 and 6), whatever their reveal
/// animation is showing at the moment.
std::span<const WorkedExample> workedExamples();

/// An item that tells more than its name (a worked example, an answer edit), as one text that a
/// screen reader both says and shows on braille: the name, then what it tells. A colon joins them,
/// but after a name that ends a sentence already ("Jak wyrazić liczbę za pomocą potęgi?") a blank
/// does; either part alone is itself.
std::string heardWhole(std::string_view name, std::string_view words);

/// Lesson 2's panel heading (its two heading lines as one sentence).
inline constexpr std::string_view shiftHeading = texts::shiftHeading;
/// Lesson 2's demonstration as heard: the row on screen and which way the comma moves next.
std::string shiftRow(const ShiftRowTexts &row, bool towardsHigherRows);

} // namespace zarnilo::spoken

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Generators.h"

#include "LessonTable.h"
#include "NumberText.h"
#include "SpokenText.h"

#include <algorithm>
#include <cmath>

namespace zarnilo {

using enum Item;

namespace {

std::string text(long long value)
{
    return decimalText(value);
}

long long power(long long base, int exponent)
{
    long long result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

} // namespace

ExponentShiftTask exponentShiftTask(int b, int k, int coin, int e, std::string_view decimalSeparator)
{
    const double x0 = b / std::pow(10.0, k); // 10^k is exact, so the quotient is rounded once
    double factor = 1;
    for (int i = 0; i < e; ++i)
        factor = coin == 0 ? factor * 10 : factor / 10;
    const double x1 = x0 * factor;

    const std::string number = formatGeneral(x0, decimalSeparator);
    const std::string product = formatGeneral(x1, decimalSeparator);
    return {number + " = " + product + " x 10", text(coin == 0 ? -e : e), spoken::exponentShiftTask(number, product)};
}

Generators::Generators(LessonState &state, Display &display, RandomSource &random, Clock &clock)
    : m_state(state), m_display(display), m_random(random), m_clock(clock)
{
}

void Generators::reseed()
{
    m_random.reseed(m_clock.millisecondsSinceMidnightUtc());
}

int Generators::draw(const NumberRange &range)
{
    return range.lowest + m_random.draw(range.count());
}

// The answer edit sits raised behind the "10" that ends the task line, in the exponent's place.
void Generators::placeAnswerEditAfterTaskLine()
{
    m_display.setLeft(MaskEdit1, m_display.left(Label2) + m_display.width(Label2));
    m_display.setTop(MaskEdit1, 64);
}

// Every edit the task is answered in reads the whole task, so that a pupil who cannot see the
// screen hears it wherever the focus lands.
void Generators::speakTask(std::string words, std::initializer_list<Item> answerEdits)
{
    m_state.SpokenTask = std::move(words);
    for (Item edit : answerEdits)
        m_display.setAccessibleDescription(edit, m_state.SpokenTask);
}

void Generators::NewPowerOfTenTask()
{
    m_state.ExerciseKind = 1;
    reseed();
    const int n = draw(tasknumbers::powerOfTenExponent);
    const int coin = draw(tasknumbers::coin);

    // The task's own "0," is a comma on every system: it is part of the lesson, not a number text.
    const auto zeros = [](int count) { return std::string(static_cast<std::size_t>(count), '0'); };
    const std::string number = coin == 0 ? std::string("1").append(zeros(n)) : std::string("0,").append(zeros(n - 1)).append("1");
    m_state.ExpectedAnswer = text(coin == 0 ? n : -n);

    m_display.setCaption(Label2, number + " = 10");
    placeAnswerEditAfterTaskLine();
    m_display.setAccessibleName(MaskEdit1, spoken::exponent);
    speakTask(spoken::powerOfTenTask(number), {MaskEdit1});
}

void Generators::NewExponentShiftTask()
{
    m_state.ExerciseKind = 2;
    // Every attempt reseeds, so a rejected draw repeats until the clock moves on to a new seed.
    ExponentShiftTask task;
    do {
        reseed();
        const int b = draw(tasknumbers::shiftDigits);
        const int k = draw(tasknumbers::shiftPlaces);
        const int coin = draw(tasknumbers::coin);
        const int e = draw(tasknumbers::shiftBy);
        task = exponentShiftTask(b, k, coin, e, m_state.DecimalSeparator);
    } while (task.showsExponentForm());

    m_state.ExpectedAnswer = task.answer;
    m_display.setCaption(Label2, task.caption);
    placeAnswerEditAfterTaskLine();
    m_display.setAccessibleName(MaskEdit1, spoken::exponent);
    speakTask(task.spoken, {MaskEdit1});
}

void Generators::NewNegativeExponentTask()
{
    m_state.ExerciseKind = 3;
    reseed();
    const int a = draw(tasknumbers::negativeExponentBase);
    const int n = draw(tasknumbers::negativeExponent);

    const std::string base = formatGeneral(a, m_state.DecimalSeparator);
    const std::string exponent = formatGeneral(-n, m_state.DecimalSeparator);
    m_display.setCaption(negativeExponentLabels.base, base);
    m_display.setCaption(negativeExponentLabels.exponent, exponent);
    m_state.ExpectedAnswer = text(power(a, n));

    // Under the fraction bar: the task reads a^-n = 1 over the edit.
    m_display.setLeft(MaskEdit1, answerEditUnderFractionBar.left);
    m_display.setTop(MaskEdit1, answerEditUnderFractionBar.top);
    m_display.setAccessibleName(MaskEdit1, spoken::denominator);
    speakTask(spoken::negativeExponentTask(base, exponent), {MaskEdit1});
}

void Generators::NewRationalExponentTask()
{
    m_state.ExerciseKind = 4;
    reseed();
    const int p = draw(tasknumbers::rootPower);
    const int q = draw(tasknumbers::rootIndex);

    // The answer is the pair of captions itself, so `ExpectedAnswer` is left alone.
    m_display.setCaption(rootTaskLabels.power, text(p));
    m_display.setCaption(rootTaskLabels.index, text(q));
    speakTask(spoken::rationalExponentTask(text(p), text(q)), {MaskEdit7, MaskEdit6});
}

void Generators::NewPowerOperationsTask1()
{
    newPowerOperationsTask(lesson(5), tasknumbers::firstOperationsNumbers);
}

void Generators::NewPowerOperationsTask2()
{
    newPowerOperationsTask(lesson(6), tasknumbers::secondOperationsNumbers);
}

// The coin chooses one of the lesson's sub-panels, whose task template the numbers a and b fill.
void Generators::newPowerOperationsTask(const Lesson &lesson, const NumberRange &numbers)
{
    m_state.ExerciseKind = lesson.number;
    reseed();
    const int coin = draw(tasknumbers::coin);
    const int a = draw(numbers);
    const int b = draw(numbers);

    const SubPanel &task = *std::ranges::find(lesson.subPanels, coin, &SubPanel::coin);
    for (const SubPanel &subPanel : lesson.subPanels)
        m_display.setVisible(subPanel.panel, &subPanel == &task);
    m_display.setCaption(task.aLabel, text(a));
    m_display.setCaption(task.bLabel, text(b));
    m_state.ExpectedAnswer = text(task.answer(a, b));
    // MaskEdit1 takes the sub-panel edit's text, so it is asked the same.
    m_display.setAccessibleName(MaskEdit1, task.answerEditName);
    speakTask(task.spokenTask(text(a), text(b)), {task.edit, MaskEdit1});
}

void Generators::generate(int kind)
{
    switch (kind) {
    case 1: NewPowerOfTenTask(); break;
    case 2: NewExponentShiftTask(); break;
    case 3: NewNegativeExponentTask(); break;
    case 4: NewRationalExponentTask(); break;
    case 5: NewPowerOperationsTask1(); break;
    case 6: NewPowerOperationsTask2(); break;
    default: break; // no lesson chosen yet
    }
}

} // namespace zarnilo

#include "Lessons.h"

#include "SpokenText.h"

namespace zarnilo {

using enum Item;
using enum Timer;

namespace {

// 12345,6 written twelve ways as a number times a power of ten. The comma is the lesson's own,
// whatever the regional settings say.
const ShiftRowTexts shiftRows[12] = {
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

} // namespace

Lessons::Lessons(LessonState &state, Display &display, Timers &timers, Generators &generators)
    : m_state(state), m_display(display), m_timers(timers), m_generators(generators)
{
}

void Lessons::FormCreate()
{
    m_state.RevealTick = 0;
    m_state.FaceStep = -1;
    m_state.FaceFrame = 10;
    m_state.AnswerCorrect = false;
    for (std::size_t row = 0; row < m_state.ShiftRows.size(); ++row)
        m_state.ShiftRows[row] = shiftRows[row];
    m_state.ShiftRow = 6;
    m_state.ShiftDirection = +1;
    tellScreenReaderWhatNeverChanges();
}

// The worked examples are heard whole, whatever their reveal animation shows at the moment; lesson 2
// starts with the row its panel shows before the demonstration's first tick.
void Lessons::tellScreenReaderWhatNeverChanges()
{
    for (const auto &[edit, name] : spoken::fixedEditNames())
        m_display.setAccessibleName(edit, name);
    for (const auto &example : spoken::workedExamples()) {
        m_display.setAccessibleName(example.panel, example.heading);
        m_display.setAccessibleDescription(example.panel, example.example);
    }
    m_display.setAccessibleName(Panel3, spoken::shiftHeading);
    m_display.setAccessibleDescription(Panel3, spoken::shiftRow(m_state.shiftRow(6), true));
}

void Lessons::BitBtn1Click()
{
    m_state.RevealTick = 0;
    m_display.hide({Panel12, Panel9, Panel8, Panel10, Panel6, Panel7});
    m_timers.enable(Timer1);
    m_timers.disable({Timer4, Timer5, Timer6});
    m_display.hide(Panel5);
    m_generators.NewPowerOfTenTask();
    m_display.show({Panel2, Panel1});
    m_display.hide({Panel3, Panel11, Panel4});
    m_display.hide({Label22, Label23, Label36, Label37, Label38});
    m_display.show(Label2);
}

void Lessons::BitBtn2Click()
{
    m_state.RevealTick = 0;
    m_display.hide({Panel12, Panel9, Panel8, Panel10, Panel11, Panel6, Panel7});
    m_timers.enable(Timer4);
    m_timers.disable({Timer1, Timer5, Timer6});
    m_display.show(Panel2);
    m_display.hide(Panel1);
    m_display.show(Panel3);
    m_display.hide({Panel4, Panel5});
    m_generators.NewExponentShiftTask();
    m_display.hide({Label22, Label23, Label36, Label37, Label38});
    m_display.show(Label2);
}

void Lessons::BitBtn5Click()
{
    m_state.RevealTick = 0;
    m_display.hide({Panel12, Panel9, Panel8, Panel10, Panel11, Panel6, Panel7});
    m_timers.disable({Timer1, Timer4, Timer6});
    m_timers.enable(Timer5);
    m_display.show(Panel2);
    m_display.hide({Panel1, Panel3});
    m_display.show(Panel4);
    m_display.hide(Panel5);
    m_display.show({Label22, Label23, Label36, Label37, Label38});
    m_display.hide(Label2);
    m_generators.NewNegativeExponentTask();
}

void Lessons::BitBtn6Click()
{
    m_state.RevealTick = 0;
    m_display.show(Panel12);
    m_display.hide({Panel9, Panel8, Panel10, Panel11});
    m_timers.disable({Timer1, Timer4});
    m_timers.enable(Timer6);
    m_timers.disable({Timer5});
    m_display.show(Panel2);
    m_display.hide({Panel1, Panel3, Panel4});
    m_display.show(Panel5);
    m_display.hide({Panel6, Panel7});
    m_generators.NewRationalExponentTask();
}

// In lessons 5 and 6 the four sub-panels are hidden before the generator, which then shows the
// one its task uses; nothing after the call touches them again.
void Lessons::BitBtn7Click()
{
    m_display.hide({Panel12, Panel9, Panel8, Panel10, Panel11});
    m_timers.disable({Timer1, Timer4, Timer5, Timer6});
    m_display.hide(Panel5);
    m_generators.NewPowerOperationsTask1();
    m_display.show(Panel2);
    m_display.hide(Panel1);
    m_display.show(Panel6);
    m_display.hide({Panel3, Panel4, Panel7});
}

void Lessons::BitBtn9Click()
{
    m_display.hide({Panel12, Panel9, Panel8, Panel10, Panel11});
    m_timers.disable({Timer1, Timer4, Timer5, Timer6});
    m_display.hide(Panel5);
    m_generators.NewPowerOperationsTask2();
    m_display.show(Panel2);
    m_display.hide(Panel1);
    m_display.show(Panel7);
    m_display.hide({Panel3, Panel4, Panel6});
}

} // namespace zarnilo

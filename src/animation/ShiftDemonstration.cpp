// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShiftDemonstration.h"

#include "ExplanationTexts.h"
#include "SpokenText.h"

namespace zarnilo {

using enum Item;

namespace {

/// What the demonstration says and shows for one way of moving: the caption, the picture store
/// whose arrow goes beside the exponent (`Image4`) and the one whose arrow goes under the number
/// (`Image3`).
struct Direction {
    std::string_view caption;
    Item exponentArrow;
    Item commaArrow;
};

constexpr Direction towardsHigherRows{texts::shiftLeftCaption, Image5, Image6};
constexpr Direction towardsLowerRows{texts::shiftRightCaption, Image7, Image8};

constexpr int exponentGap = 5; // between the end of the equation and its exponent
constexpr int arrowGap = 10;   // between the exponent and its arrow

} // namespace

ShiftDemonstration::ShiftDemonstration(LessonState &state, Display &display) : m_state(state), m_display(display) {}

// The caption and arrows follow the direction in force before the step, so they always describe
// the move from the row shown now to the row the next tick shows.
void ShiftDemonstration::Timer4Timer()
{
    showDirection();
    showRow(m_state.ShiftRow);
    m_display.setAccessibleDescription(Panel3, spoken::shiftRow(m_state.rowTexts(m_state.ShiftRow), m_state.ShiftDirection > 0));
    stepToNextRow();
}

void ShiftDemonstration::showDirection()
{
    const Direction &direction = m_state.ShiftDirection > 0 ? towardsHigherRows : towardsLowerRows;
    m_display.setCaption(Label26, direction.caption);
    m_display.copyPicture(direction.exponentArrow, Image4);
    m_display.copyPicture(direction.commaArrow, Image3);
}

// The exponent and its arrow follow the equation's text, whatever its width.
void ShiftDemonstration::showRow(int row)
{
    const ShiftRowTexts &texts = m_state.rowTexts(row);
    m_display.setCaption(Label20, texts.equation);
    m_display.setLeft(Label21, m_display.left(Label20) + m_display.width(Label20) + exponentGap);
    m_display.setCaption(Label21, texts.exponent);
    m_display.setLeft(Image4, m_display.left(Label21) + m_display.width(Label21) + arrowGap);
}

// The direction turns as soon as the first or the last row becomes the next one.
void ShiftDemonstration::stepToNextRow()
{
    m_state.ShiftRow = static_cast<std::uint8_t>(m_state.ShiftRow + m_state.ShiftDirection);
    if (m_state.ShiftRow == 12 || m_state.ShiftRow == 1)
        m_state.ShiftDirection = -m_state.ShiftDirection;
}

} // namespace zarnilo

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnswerFace.h"
#include "Display.h"
#include "LessonState.h"
#include "Timers.h"

namespace zarnilo {

/// The face that fades in and out for two seconds after every judged answer: yellow and smiling
/// for a right one, red and sad for a wrong one.
///
/// Two timers drive it: the stepper walks `FaceFrame` from 10 down to 0 and back, then puts the
/// face away; the painter draws the frame `FaceFrame` every 100 ms, for the whole run, into the
/// face box of the exercise panel on screen. Frame 10 is the rest position and draws nothing.
/// When its two seconds are over no face is left in either box, whatever the pupil did meanwhile.
class FeedbackFace final : public AnswerFace {
public:
    FeedbackFace(LessonState &state, Display &display, Timers &timers);

    void start(Item faceBox) override;

    void Timer2Timer(); // the stepper
    void Timer3Timer(); // the painter

private:
    Item currentFaceBox() const;
    void putFaceAway();

    LessonState &m_state;
    Display &m_display;
    Timers &m_timers;
};

} // namespace zarnilo

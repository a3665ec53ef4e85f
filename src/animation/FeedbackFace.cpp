// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FeedbackFace.h"

namespace zarnilo {

using enum Item;

namespace {

constexpr int restFrame = 10;
constexpr int strongestFrame = 0;

} // namespace

FeedbackFace::FeedbackFace(LessonState &state, Display &display, Timers &timers)
    : m_state(state), m_display(display), m_timers(timers)
{
}

// Chosen afresh at every tick, so a lesson change during a face carries it over to the other panel.
Item FeedbackFace::currentFaceBox() const
{
    return m_state.ExerciseKind == 4 ? PaintBox2 : PaintBox1;
}

void FeedbackFace::Timer2Timer()
{
    m_state.FaceFrame += m_state.FaceStep;
    if (m_state.FaceFrame == strongestFrame)
        m_state.FaceStep = +1;
    if (m_state.FaceFrame == restFrame) {
        m_state.FaceStep = -1;
        m_timers.setInterval(Timer::Timer2, 0);
        m_state.AnswerCorrect = false;
        putFaceAway();
    }
}

// A lesson change during the face carries it over to the other panel's box, which an earlier face
// may have hidden already: hiding it again would repaint nothing and leave the last frame standing
// for good. (The box left behind went out of sight with its panel, which wiped it.)
void FeedbackFace::putFaceAway()
{
    const Item box = currentFaceBox();
    m_display.hide(box);
    m_display.wipeFace(box);
}

void FeedbackFace::Timer3Timer()
{
    const ImageSet set = m_state.AnswerCorrect ? ImageSet::buzia1 : ImageSet::buzia2;
    m_display.drawFrame(currentFaceBox(), set, m_state.FaceFrame);
}

} // namespace zarnilo

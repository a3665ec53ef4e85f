// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FeedbackFace.h"

#include "LessonTable.h"

namespace zarnilo {

namespace {

constexpr int strongestFrame = 0;
constexpr int frameInterval = 100; // ms: twenty frames make the face's two seconds

} // namespace

FeedbackFace::FeedbackFace(LessonState &state, Display &display, Timers &timers)
    : m_state(state), m_display(display), m_timers(timers)
{
}

// A face still running for an earlier verdict is wiped and starts over from its rest frame, with
// its stepper restarted, so the new verdict gets a whole face of its own and no frame of the other
// set stays beside it. (Its box may be the other panel's, after a lesson change.)
void FeedbackFace::start(Item faceBox)
{
    m_state.FaceFrame = faceRestFrame;
    m_state.FaceStep = -1;
    m_timers.setInterval(Timer::Timer2, 0);
    m_display.wipeFace(currentFaceBox());
    m_display.wipeFace(faceBox);
    m_timers.setInterval(Timer::Timer2, frameInterval);
    m_display.show(faceBox);
}

// Chosen afresh at every tick, so a lesson change during a face carries it over to the other panel.
Item FeedbackFace::currentFaceBox() const
{
    return exercisePanelOf(m_state.ExerciseKind).faceBox;
}

void FeedbackFace::Timer2Timer()
{
    m_state.FaceFrame += m_state.FaceStep;
    if (m_state.FaceFrame == strongestFrame)
        m_state.FaceStep = +1;
    if (m_state.FaceFrame == faceRestFrame) {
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

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Items.h"

namespace zarnilo {

/// What judging an answer asks of the feedback face. The checks only ask; the animation layer
/// runs the face, happy or sad as `AnswerCorrect`, the verdict just given, says.
class AnswerFace {
public:
    virtual ~AnswerFace() = default;

    /// The face fades in and out in `faceBox`; one that already runs, for an earlier verdict, is
    /// wiped and starts over, so the face on the screen is always that of the latest verdict.
    virtual void start(Item faceBox) = 0;
};

} // namespace zarnilo

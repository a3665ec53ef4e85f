// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace zarnilo::spoken {

/// The lessons as a screen reader names them, 1 to 6: their buttons' captions without the blanks
/// that some captions end with, and with "cz. 1" and "cz. 2" in words that a voice reads right.
std::string_view lessonName(int lesson);

/// What a pupil hears on choosing a lesson: its name, its new task in words, and where to go with
/// Tab to hear the worked example and to answer. The example comes right after the lesson's own
/// button; the exercise panel of lesson 4 after the last lesson button, the others' after the first.
std::string lessonCue(int lesson, std::string_view task);

} // namespace zarnilo::spoken

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pupil who cannot see the screen hears on choosing a lesson: which lesson is on, its task,
// and where Tab leads to its worked example and to the answer.

#include "EngineRig.h"
#include "FormDescription.h"
#include "LessonCues.h"
#include "LessonTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace zarnilo {
namespace {

using namespace zarnilo::testing;
using enum Item;

TEST(LessonCue, choosingALessonSaysItsNameItsTaskAndWhereTheAnswerGoes)
{
    struct Case {
        int lesson;
        std::vector<int> drawn;
        const char *heard;
    };
    // clang-format off
    const Case cases[] = {
        {1, {3, 0}, "Wyrażanie liczb za pomocą potęgi. Zadanie: 1000 równa się 10 do potęgi ile. "
                    "Przykład: następny klawisz Tab. Odpowiedź: za przyciskiem pierwszej lekcji."},
        {3, {2, 2}, "Potęga o wykładniku ujemnym. Zadanie: 2 do potęgi minus drugiej równa się 1 przez ile. "
                    "Przykład: następny klawisz Tab. Odpowiedź: za przyciskiem pierwszej lekcji."},
        // lesson 4's exercise panel comes after the last lesson button in the Tab order
        {4, {3, 4}, "potęga o wykładniku wymiernym. Zadanie: 5 do potęgi trzy czwarte równa się pierwiastek "
                    "stopnia ile z 5 do potęgi ile. "
                    "Przykład: następny klawisz Tab. Odpowiedź: za przyciskiem ostatniej lekcji."},
    };
    // clang-format on
    for (const Case &c : cases) {
        EngineRig rig;
        chooseLesson(rig, c.lesson, c.drawn);
        EXPECT_EQ(rig.display.announcements, std::vector<std::string>{c.heard}) << "lesson " << c.lesson;
    }
}

// The captions "cz. 1" and "cz. 2" read aloud as letters; the cue says the words.
TEST(LessonCue, lessonsFiveAndSixAreHeardInWholeWords)
{
    const std::pair<int, std::string> cases[] = {{5, "Działania na potęgach, część pierwsza"},
                                                 {6, "Działania na potęgach, część druga"}};
    for (const auto &[number, name] : cases) {
        EngineRig rig(Draws::FromTheClock);
        clickLesson(rig, number);
        ASSERT_EQ(rig.display.announcements.size(), 1u);
        EXPECT_TRUE(rig.display.announcements.front().starts_with(name + ". Zadanie: "))
            << rig.display.announcements.front();
    }
}

// Whatever the lesson and its task, the cue is said once, names the lesson and reads the very task
// that its answer edit reads.
TEST(LessonCue, everyLessonIsToldOnceWithTheTaskItsEditReads)
{
    for (const Lesson &lesson : lessonTable) {
        EngineRig rig(Draws::FromTheClock);
        rig.click(BitBtn1); // a lesson left for another: the cue is the new lesson's
        rig.display.announcements.clear();
        rig.click(lesson.button);
        ASSERT_EQ(rig.display.announcements.size(), 1u) << "lesson " << lesson.number;
        const std::string &cue = rig.display.announcements.front();
        const std::string name(spokenName(lesson));
        EXPECT_TRUE(cue.starts_with(name + ". Zadanie: " + rig.state.SpokenTask + ". ")) << cue;
        for (const JudgedEdit &judged : lesson.exercise.judged)
            EXPECT_EQ(rig.display.accessibleDescription(judged.edit), rig.state.SpokenTask) << "lesson " << lesson.number;
    }
}

// The form takes its lesson buttons' captions from the lesson table; a screen reader hears them
// without their trailing blanks, unless the table gives words of its own.
TEST(LessonCue, lessonsAreNamedByTheirButtonsCaptions)
{
    for (const Lesson &lesson : lessonTable) {
        const auto entry = std::ranges::find(form::buttons(), lesson.button, &form::ButtonEntry::item);
        ASSERT_NE(entry, form::buttons().end());
        EXPECT_EQ(entry->caption, lesson.caption) << "lesson " << lesson.number;
        std::string caption(entry->caption);
        caption.erase(caption.find_last_not_of(' ') + 1);
        EXPECT_EQ(spoken::lessonName(lesson.number), lesson.spokenAs.empty() ? caption : lesson.spokenAs);
    }
    EXPECT_EQ(spoken::lessonName(0), "");
    EXPECT_EQ(spoken::lessonName(7), "");
}

} // namespace
} // namespace zarnilo

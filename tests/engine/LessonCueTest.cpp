// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pupil who cannot see the screen hears on choosing a lesson: which lesson is on, its task,
// and where Tab leads to its worked example and to the answer.

#include "EngineRig.h"
#include "LogicHarness.h"
#include "LessonCues.h"
#include "FormDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

// Whatever the lesson and its task, the cue is said once, names the lesson as its button does and
// reads the very task that its answer edit reads.
TEST(LessonCue, everyLessonIsToldOnceWithTheTaskItsEditReads)
{
    const Item buttons[] = {BitBtn1, BitBtn2, BitBtn5, BitBtn6, BitBtn7, BitBtn9};
    for (int lesson = 1; lesson <= 6; ++lesson) {
        LogicHarness rig;
        rig.click(BitBtn1); // a lesson left for another: the cue is the new lesson's
        rig.display.announcements.clear();
        rig.click(buttons[lesson - 1]);
        ASSERT_EQ(rig.display.announcements.size(), 1u) << "lesson " << lesson;
        const std::string &cue = rig.display.announcements.front();
        const std::string name(spoken::lessonName(lesson));
        EXPECT_TRUE(cue.starts_with(name + ". Zadanie: " + rig.logic.generators.spokenTask() + ". ")) << cue;
        const Item edit = lesson == 4 ? MaskEdit6 : MaskEdit1;
        EXPECT_EQ(rig.display.accessibleDescription(edit), rig.logic.generators.spokenTask()) << "lesson " << lesson;
    }
}

// A lesson is named by its button's caption, but for the abbreviation "cz.", which a voice spells
// out letter by letter: there the name says "część" and the part's number in words.
TEST(LessonCue, lessonsAreNamedByTheirButtonsCaptionsInWordsAVoiceReads)
{
    struct Case {
        int lesson;
        Item button;
        const char *name; // nullptr: the caption without its trailing blanks
    };
    const Case cases[] = {
        {1, BitBtn1, nullptr},
        {2, BitBtn2, nullptr},
        {3, BitBtn5, nullptr},
        {4, BitBtn6, nullptr},
        {5, BitBtn7, "Działania na potęgach, część pierwsza"},
        {6, BitBtn9, "Działania na potęgach, część druga"},
    };
    for (const Case &c : cases) {
        const auto entry = std::ranges::find(form::buttons(), c.button, &form::ButtonEntry::item);
        ASSERT_NE(entry, form::buttons().end());
        std::string caption(entry->caption);
        caption.erase(caption.find_last_not_of(' ') + 1);
        EXPECT_EQ(spoken::lessonName(c.lesson), c.name ? c.name : caption) << "lesson " << c.lesson;
    }
    EXPECT_EQ(spoken::lessonName(0), "");
    EXPECT_EQ(spoken::lessonName(7), "");
}

} // namespace
} // namespace zarnilo

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the ranges each lesson's task numbers are drawn from, as the lessons were designed
// (DesignedRanges.h), as JSON, for the end-to-end tests to check the window's tasks against
// (tests/support/task_numbers.py):
//
//     {"1": {"n": [1, 12], "coin": [0, 1]}, "2": {...}, ...}

#include "DesignedRanges.h"
#include "LessonTable.h"

#include <cstdio>
#include <string>

int main()
{
    using namespace zarnilo;
    std::string json = "{";
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        json += (lesson > 1 ? ", \"" : "\"") + std::to_string(lesson) + "\": {";
        bool first = true;
        for (const testing::designed::DrawnNumber &number : testing::designed::drawnNumbers(lesson)) {
            json += (first ? "\"" : ", \"") + std::string(number.name) + "\": [" + std::to_string(number.range.lowest) +
                    ", " + std::to_string(number.range.highest) + "]";
            first = false;
        }
        json += "}";
    }
    json += "}\n";
    std::fputs(json.c_str(), stdout);
    return 0;
}

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

namespace zarnilo::testing {

/// A clock that shows the time a test sets; it can move on by a step at every reading, as a
/// real clock does while a generator keeps drawing.
class FakeClock final : public Clock {
public:
    explicit FakeClock(std::uint32_t milliseconds = 12 * 3600 * 1000, std::uint32_t stepPerReading = 0)
        : time(milliseconds), step(stepPerReading)
    {
    }

    std::uint32_t millisecondsSinceMidnightUtc() override
    {
        ++readings;
        const std::uint32_t now = time;
        time += step;
        return now;
    }

    std::uint32_t time;
    std::uint32_t step;
    int readings = 0;
};

} // namespace zarnilo::testing

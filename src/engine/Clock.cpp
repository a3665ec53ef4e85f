// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"

#include <chrono>

namespace zarnilo {

// Takes the system clock's time and strips the whole days, leaving the milliseconds since midnight
// UTC.
std::uint32_t SystemClock::millisecondsSinceMidnightUtc()
{
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    // Rounding down to days gives 00:00 UTC, so 01:00:00.500 leaves 3,600,500.
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<std::uint32_t>(sinceMidnight.count());
}

} // namespace zarnilo

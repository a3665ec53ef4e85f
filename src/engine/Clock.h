// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace zarnilo {

/// The time of day that seeds the tasks.
class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since midnight, coordinated universal time: 0 to 86,399,999.
    virtual std::uint32_t millisecondsSinceMidnightUtc() = 0;
};

/// The system clock.
class SystemClock final : public Clock {
public:
    std::uint32_t millisecondsSinceMidnightUtc() override;
};

} // namespace zarnilo

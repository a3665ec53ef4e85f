// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the tests run under CI, where a missing tool or file fails a test instead of skipping
// it, so that a green CI run is one in which every test ran. Plain C++, for the engine's tests
// and the widgets' alike.

#include <cstdlib>
#include <string_view>

namespace zarnilo::testing {

/// CI services set CI=true. needed_tools.py's under_ci() is this same rule for the e2e scripts:
/// change both together (tests/tooling holds them to agreeing).
inline bool underCi()
{
    const char *ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

} // namespace zarnilo::testing

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the tests run under CI, where a missing tool or file fails a test instead of skipping
// it, so that a green CI run is one in which every test ran.

#include <QtGlobal>

namespace zarnilo::testing {

/// CI services set CI=true. needed_tools.py's under_ci() is this same rule for the e2e scripts:
/// change both together.
inline bool underCi()
{
    return qEnvironmentVariable("CI") == u"true";
}

} // namespace zarnilo::testing

// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

// The measuring probe linked into the bench builds of Zarnilo and of the floor program. It starts
// itself with the application object, reads its settings from PROBE_* environment variables and
// prints its findings to standard output as lines "probe <key> <value>". See Probe.cpp.

namespace bench {

/// A program-specific counter that the probe reads at the start and the end of its measuring
/// period and reports as "probe counter_<name> <difference>".
void addCounter(std::string name, std::function<long long()> read);

} // namespace bench

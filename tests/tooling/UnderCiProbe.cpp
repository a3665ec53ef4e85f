// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Exits with 0 where the C++ tests take the run for CI, with 1 elsewhere: for needed_tools_test.py,
// which holds UnderCi.h and needed_tools.py to the same rule.

#include "UnderCi.h"

int main()
{
    return zarnilo::testing::underCi() ? 0 : 1;
}

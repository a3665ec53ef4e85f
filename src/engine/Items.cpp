// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Items.h"

#include <array>

namespace zarnilo {

std::string_view nameOf(Item item)
{
#define ZARNILO_NAME(name) #name,
    // The list that makes the enumerators makes these names too, so each lands at its own item's
    // index: `Shape8`, listed first, is 0.
    static constexpr ItemArray<std::string_view> names = {ZARNILO_MAIN_WINDOW_ITEMS(ZARNILO_NAME)};
#undef ZARNILO_NAME
    return names[item];
}

std::string_view nameOf(Timer timer)
{
    // Kept by hand in the order of `Timer`, whose value is the index.
    static constexpr std::array<std::string_view, timerCount> names = {"Timer1", "Timer2", "Timer3",
                                                                       "Timer4", "Timer5", "Timer6"};
    return names[static_cast<int>(timer)];
}

} // namespace zarnilo

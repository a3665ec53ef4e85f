// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarnilo::testing {

/// Hands out the draws a test lists, in order, and remembers what it was asked for.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> draws) : pending(draws) {}

    void reseed(std::uint32_t seed) override { seeds.push_back(seed); }

    int draw(int n) override
    {
        if (pending.empty())
            throw std::logic_error("more draws than the test scripted (draw(" + std::to_string(n) + "))");
        const int value = pending.front();
        pending.pop_front();
        if (value < 0 || value >= n)
            throw std::logic_error("scripted draw " + std::to_string(value) + " is outside draw(" + std::to_string(n) + ")");
        ranges.push_back(n);
        return value;
    }

    std::deque<int> pending;
    std::vector<std::uint32_t> seeds; // one per reseed
    std::vector<int> ranges;          // the n of every draw(n), in order
};

} // namespace zarnilo::testing

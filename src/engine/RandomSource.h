// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace zarnilo {

/// The source of the tasks' random numbers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed(std::uint32_t seed) = 0;
    /// A uniform whole number from 0 to n - 1 (n from 1 to 2^16).
    virtual int draw(int n) = 0;
};

/// A linear congruential generator with scrambled output. Its whole state is its 32-bit seed, so
/// one seed always gives one sequence of draws.
class SeededRandom final : public RandomSource {
public:
    void reseed(std::uint32_t seed) override { m_seed = seed; }
    int draw(int n) override;

private:
    void step() { m_seed = m_seed * 134775813u + 1u; }

    std::uint32_t m_seed = 0;
};

} // namespace zarnilo

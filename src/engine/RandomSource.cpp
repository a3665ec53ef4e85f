// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomSource.h"

namespace zarnilo {

namespace {

// Seeds a millisecond apart are neighbours, and a congruential step keeps neighbours in lockstep;
// scrambling the state's bits before use lets every draw move independently of the seed's
// nearness (the finaliser of MurmurHash3).
std::uint32_t scrambled(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x;
}

} // namespace

int SeededRandom::draw(int n)
{
    // The high half of x times n is uniform over 0..n-1 once the few products whose low half falls
    // below 2^32 mod n are drawn again (Lemire's method).
    const auto range = static_cast<std::uint32_t>(n);
    const std::uint32_t threshold = (0u - range) % range;
    std::uint64_t product = 0;
    do {
        step();
        product = static_cast<std::uint64_t>(scrambled(m_seed)) * range;
    } while (static_cast<std::uint32_t>(product) < threshold);
    return static_cast<int>(product >> 32);
}

} // namespace zarnilo

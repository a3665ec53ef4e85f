#include "RandomSource.h"

namespace zarnilo {

int SeededRandom::draw(int n)
{
    // The high half of seed x n is uniform over 0..n-1 once the few products whose low half falls
    // below 2^32 mod n are drawn again (Lemire's method).
    const auto range = static_cast<std::uint32_t>(n);
    const std::uint32_t threshold = (0u - range) % range;
    std::uint64_t product = 0;
    do {
        step();
        product = static_cast<std::uint64_t>(m_seed) * range;
    } while (static_cast<std::uint32_t>(product) < threshold);
    return static_cast<int>(product >> 32);
}

} // namespace zarnilo

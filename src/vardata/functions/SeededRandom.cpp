#include "vardata/functions/SeededRandom.h"

namespace vardata {

double SeededRandom::fraction() { return double(m_gen() >> 11) * 0x1.0p-53; }

int64_t SeededRandom::inRange(int64_t lo, int64_t hi)
{
    if (hi <= lo)
        return lo;
    const uint64_t span = uint64_t(hi) - uint64_t(lo);
    if (span == UINT64_MAX)
        return int64_t(m_gen());
    // Draws above the last whole multiple of the range are thrown back.
    const uint64_t range = span + 1;
    const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    uint64_t x = m_gen();
    while (x >= limit)
        x = m_gen();
    return int64_t(uint64_t(lo) + x % range);
}

} // namespace vardata

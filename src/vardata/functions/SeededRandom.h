// A random source of its own for a run: a 64-bit Mersenne twister with the
// seed it is given, the same sequence on every platform. QtCore only.
#pragma once

#include "vardata/functions/SubstitutionContext.h"

#include <random>

namespace vardata {

class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(uint64_t seed) : m_gen(seed) {}
    double fraction() override;
    int64_t inRange(int64_t lo, int64_t hi) override;

private:
    std::mt19937_64 m_gen;
};

} // namespace vardata

#pragma once
#include "game/RandomSource.h"

#include <cstdint>

namespace hb {

class Clock;

// A small, fast generator (a splitmix64 sequence)
// whose reseed mixes the clock's ticks into the running state instead of
// restarting it, so draws made within one clock tick still differ.
class MixingRandom : public RandomSource {
public:
    explicit MixingRandom(Clock& clock, std::uint64_t seed = 0x9E3779B97F4A7C15ull);
    void reseedFromClock() override;
    float next() override;

private:
    std::uint64_t step();
    Clock& clock_;
    std::uint64_t state_;
};

} // namespace hb

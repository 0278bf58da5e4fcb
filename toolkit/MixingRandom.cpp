#include "MixingRandom.h"

#include "game/Clock.h"

namespace hb {

namespace {
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

MixingRandom::MixingRandom(Clock& clock, std::uint64_t seed) : clock_(clock), state_(mix(seed)) {}

std::uint64_t MixingRandom::step() {
    state_ += 0x9E3779B97F4A7C15ull;
    return mix(state_);
}

void MixingRandom::reseedFromClock() {
    // The state moves on by one step and takes the clock in: the sequence
    // never starts again from a value the clock alone decides.
    const std::uint64_t moved = step();
    state_ = mix(state_ ^ mix(clock_.ticks())) + moved;
}

float MixingRandom::next() {
    // 24 random bits give every float in [0, 1) on a 2^-24 grid; never 1.0.
    const std::uint32_t bits = static_cast<std::uint32_t>(step() >> 40);
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

} // namespace hb

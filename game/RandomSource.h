#pragma once

namespace hb {

// Uniform random numbers for the hidden code and random guesses.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes the current time into the generator's state; never restarts the
    // sequence, so two reseeds within one clock tick still give new numbers.
    virtual void reseedFromClock() = 0;
    // Uniform in [0, 1), single precision.
    virtual float next() = 0;
};

} // namespace hb

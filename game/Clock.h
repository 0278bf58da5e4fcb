#pragma once
#include <cstdint>

namespace hb {

// The time of day as the game needs it.
class Clock {
public:
    virtual ~Clock() = default;
    // Second of the minute, 0..59.
    virtual int secondOfMinute() = 0;
    // Milliseconds until the second of the minute next changes, 1..1000,
    // rounded up so that a wake-up after that long finds the new second.
    virtual int msToNextSecond() = 0;
    // A value that changes often (at least every millisecond), used to mix
    // the time into the random generator.
    virtual std::uint64_t ticks() = 0;
};

} // namespace hb

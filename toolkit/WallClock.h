#pragma once
#include "game/Clock.h"

namespace hb {

// The real time of day.
class WallClock : public Clock {
public:
    int secondOfMinute() override;
    int msToNextSecond() override;
    std::uint64_t ticks() override;
};

} // namespace hb

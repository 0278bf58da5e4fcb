#pragma once
#include "game/UtcClock.h"

namespace hb {

// The wall clock in UTC.
class QtUtcClock : public UtcClock {
public:
    std::string nowUtc() override;
};

} // namespace hb

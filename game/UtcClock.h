#pragma once
#include <string>

namespace hb {

// The date and time of day in UTC, for the game history.
class UtcClock {
public:
    virtual ~UtcClock() = default;
    // ISO 8601 to the second: "2026-12-20T09:15:02Z".
    virtual std::string nowUtc() = 0;
};

} // namespace hb

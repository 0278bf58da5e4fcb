#include "WallClock.h"

#include <chrono>
#include <ctime>

namespace hb {

int WallClock::secondOfMinute() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local.tm_sec % 60; // a leap second counts as 0
}

std::uint64_t WallClock::ticks() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

} // namespace hb

#include "WallClock.h"

#include <chrono>
#include <ctime>

namespace hb {

int WallClock::secondOfMinute() {
    // The same clock as msToNextSecond: std::time reads a coarse clock that
    // lags it by up to a few milliseconds, so a wake-up on the whole second
    // would still find the old one and lose that second.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local.tm_sec % 60; // a leap second counts as 0
}

int WallClock::msToNextSecond() {
    // Local time differs from the system clock by whole minutes, so its
    // second changes on the system clock's whole seconds.
    using namespace std::chrono;
    const auto intoSecond = system_clock::now().time_since_epoch() % seconds(1);
    const auto left = duration_cast<nanoseconds>(seconds(1) - intoSecond);
    return static_cast<int>((left.count() + 999'999) / 1'000'000);
}

std::uint64_t WallClock::ticks() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

} // namespace hb

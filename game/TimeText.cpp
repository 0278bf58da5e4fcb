/*
 * Formats times by padding each part to at least two digits, so 1, 5, 9 gives "01:05:09".
 */
#include "TimeText.h"

#include <cstdio>

namespace hb {

std::string twoDigits(int value) {
    char buffer[16];
    const int n = std::snprintf(buffer, sizeof buffer, "%02d", value);
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::string clockText(int hours, int minutes, int seconds) {
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

} // namespace hb

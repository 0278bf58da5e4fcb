#pragma once
#include <string>

namespace hb {

// A count with a "0" put in front when it is below 10: "07", "59", "100".
std::string twoDigits(int value);
// hh:mm:ss as the game time and the best times show it; hours of 100 and
// more keep all their digits.
std::string clockText(int hours, int minutes, int seconds);

} // namespace hb

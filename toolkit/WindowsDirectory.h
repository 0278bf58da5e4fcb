#pragma once
#include <string>

namespace hb {

// The Windows directory as the system reports it (through a buffer of 145
// characters); the empty text on other systems or when it does not fit.
std::string windowsDirectory();

} // namespace hb

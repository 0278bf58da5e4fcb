#pragma once
// What the program settles before it opens a window: its command line
// (--help and --version, everything else refused) and whether there is a
// display to open one on.
#include <optional>

namespace hb {

// Prints the help, the version or the reason the program cannot start, and
// returns the status to end with; nothing when the program goes on to its
// windows. Needs no display and no application object; makes none that
// outlives it.
std::optional<int> settleBeforeWindows(int argc, char* argv[]);

} // namespace hb

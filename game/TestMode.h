#pragma once
#include "BuildConfig.h"
#include "Module.h"

namespace hb {

// Test mode is no flag of its own: it is the player name equal to the
// test-mode code (exact, case-sensitive).
inline bool isTestMode(const Module& m) {
    return m.playerName == build::testModeCode;
}

} // namespace hb

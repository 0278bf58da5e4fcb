#pragma once
// The shared state a test plays on. The program makes its one Module in
// main() and hands it to everything by reference; a test executable keeps
// one of its own here, which its fixtures put back to the start of a run.
#include "game/Module.h"

namespace hb::test {

inline Module theModule;

} // namespace hb::test

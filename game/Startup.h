#pragma once
#include <functional>
#include <string>

namespace hb {

struct Module;
struct Services;

// The program's start: loads the settings, sets the version constants,
// applies the defaults on a first run, fills the colour tables (which creates
// the main window, hidden) and opens the first window without waiting.
void Main(Module& m, Services& services, const std::function<std::string()>& windowsDirectory);

} // namespace hb

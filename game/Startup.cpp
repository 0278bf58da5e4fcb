#include "Startup.h"

#include "Module.h"
#include "Palette.h"
#include "Services.h"
#include "Settings.h"
#include "WindowManager.h"

namespace hb {

void Main(Module& m, Services& services, const std::function<std::string()>& windowsDirectory) {

    // The text up to the first zero character, as the system fills its buffer.
    std::string directory = windowsDirectory ? windowsDirectory() : std::string();
    m.windowsDirectory = directory.substr(0, directory.find('\0'));

    loadSettings(m, services.store);

    // The help file "HB2.hlp" is not registered: the Help command opens the
    // help document with the platform's program for it (on Windows the
    // shell's default handler), which needs nothing registered.

    m.versionNumber = "2.0";
    m.minorVersion = std::string(1, '8'); // as one character: g++ 12 -O3 warns falsely on "8"
    m.releaseSuffix = " r38";
    m.compileDateText = "18 August 1999";

    // A first run (no version stored) or another version's settings.
    const bool firstRun = m.installedVersion != m.versionNumber;
    if (firstRun)
        setDefaultSettings(m);

    // The names set the Game Colours menu checks, which creates the main
    // window (hidden) and runs its load step with the final settings.
    setupGameColours(m);
    setupColourNames(m, services.windows);

    if (firstRun)
        services.windows.show(Window::welcome);
    else if (m.showSplash)
        services.windows.show(Window::splash);
    else
        services.windows.show(Window::newGame);

    m.seedCustomColours = false;
    m.installedVersion = m.versionNumber;
}

} // namespace hb

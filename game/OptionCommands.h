#pragma once
#include "Launcher.h"
#include "Wording.h"

#include <string>
#include <vector>

namespace hb {

struct Module;
class Questions;
class WindowManager;

// The Options and Help menu commands of the main window, on the settings
// held by `m`. The window calls one, then repaints and sets its menu checks from
// the globals.

// Background colour: the default, refused while it is a marker colour.
// True when the colour was set.
bool backgroundColourDefault(Module& m, Questions& questions);
// Background colour of the player's choice; the chooser opens again after
// each refused marker colour, until a free colour or a cancel. True when a
// colour was set (it may equal the default).
bool backgroundColourOther(Module& m, Questions& questions);
void boardColourDefault(Module& m);
void boardColourOther(Module& m, Questions& questions);
// The two game aids; switching one on asks first, switching off never does.
void toggleColourRepetitionAid(Module& m, Questions& questions);
void toggleColourPreviewAid(Module& m, Questions& questions);
// Back to the default palette.
void gameColoursDefault(Module& m, WindowManager& windows);
void toggleExtendedPopupMenu(Module& m);
void toggleTimedGame(Module& m);
void toggleShowSplash(Module& m);
void toggleSaveSettings(Module& m);
// Asks the launcher to open the help document; a failure, reported now or
// when the viewer ends, is shown with a message box that names what was
// tried.
void showHelp(Launcher& launcher, Questions& questions);

// The message for a help that could not be shown.
std::string helpFailureText(const Launcher::HelpFailure& failure, const Wording& words = englishWording());

// Title of the messages that report a help failure.
inline constexpr const char* helpFailureTitle = HB_TEXT("game", "Huebreaker Help");

} // namespace hb

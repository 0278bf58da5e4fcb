#pragma once
#include "Launcher.h"

#include <string>
#include <vector>

namespace hb {

class MainFormModel;
class Questions;
class WindowManager;

// The Options and Help menu commands of the main window, on the global
// settings. The window calls one, then repaints and sets its menu checks from
// the globals.

// Background colour: the default, refused while it is a marker colour.
void backgroundColourDefault(Questions& questions);
// Background colour of the player's choice; the chooser opens again after
// each refused marker colour, until a free colour or a cancel.
void backgroundColourOther(Questions& questions);
void boardColourDefault();
void boardColourOther(Questions& questions);
// The two game aids; switching one on asks first, switching off never does.
void toggleColourRepetitionAid(Questions& questions);
void toggleColourPreviewAid(Questions& questions);
// Back to the default palette.
void gameColoursDefault(WindowManager& windows);
void toggleExtendedPopupMenu();
void toggleTimedGame(MainFormModel& model);
void toggleShowSplash();
void toggleSaveSettings();
// Asks the launcher to open the help; a failure, reported now or when the
// viewer ends, is shown with a message box that names what was tried.
void showHelp(Launcher& launcher, Questions& questions);

// The Windows help viewer and the command line that starts it on the help file.
std::string windowsHelpViewer(const std::string& windowsDirectory);
std::string windowsHelpCommandLine(const std::string& windowsDirectory);
// The message for a help that could not be shown.
std::string helpFailureText(const Launcher::HelpFailure& failure, const std::string& windowsDirectory);

// Title of the messages that report a help failure.
inline constexpr const char* helpFailureTitle = "Huebreaker Help";

} // namespace hb

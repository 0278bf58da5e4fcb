#pragma once
#include <string>

namespace hb {

class Launcher;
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
// Opens the help. On Windows the classic help viewer, elsewhere the help
// document in the desktop's viewer; a failure is reported with a message box.
void showHelp(Launcher& launcher, Questions& questions);

} // namespace hb

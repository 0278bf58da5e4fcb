#pragma once
#include <string>
#include <vector>

namespace hb {

class Launcher;
class MainFormModel;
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
void toggleTimedGame(Module& m, MainFormModel& model);
void toggleShowSplash(Module& m);
void toggleSaveSettings(Module& m);
// Opens the help. On Windows the classic help viewer, elsewhere the help
// document in the desktop's viewer; a failure is reported with a message box.
void showHelp(Launcher& launcher, Questions& questions);
// The same with the places to look for the help document given, in order of
// preference (used off Windows only).
void showHelp(Launcher& launcher, Questions& questions, const std::vector<std::string>& documentCandidates);

// --- The parts of the help command, for each platform ---

// The Windows help viewer and the command line that starts it on the help file.
std::string windowsHelpViewer(const std::string& windowsDirectory);
std::string windowsHelpCommandLine(const std::string& windowsDirectory);
// Starts the Windows help viewer on the help file.
void showWindowsHelp(Launcher& launcher, Questions& questions, const std::string& windowsDirectory);
// Opens the first of `documentCandidates` that exists in the desktop's viewer.
void showHelpDocument(Launcher& launcher, Questions& questions,
                      const std::vector<std::string>& documentCandidates);
// Where the installed program keeps its help document: next to the running
// executable in ../share/huebreaker/help.html, then the source tree's copy
// (for a program run from its build folder).
std::vector<std::string> helpDocumentCandidates();

// Title of the messages that report a help failure.
inline constexpr const char* helpFailureTitle = "Huebreaker Help";

} // namespace hb

/*
 * Carries out menu commands by changing the shared settings in theModule, and asks the player
 * through Questions where a choice can be refused or needs consent. A refused or cancelled choice
 * leaves its setting as it was. The background commands test a colour against the palette in play,
 * so the palette must be set up before them. Help takes another path: it picks a viewer or a
 * document by platform, hands it to the launcher and reports a failure in a message box.
 */
#include "OptionCommands.h"

#include "Colour.h"
#include "Launcher.h"
#include "MainFormModel.h"
#include "Module.h"
#include "Palette.h"
#include "PlayerQuestions.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace hb {

namespace {

constexpr const char* conflictTitle = "Colour conflict";
constexpr const char* defaultBackgroundConflict =
    "The colour you have selected is already in use as a marker colour. To use this colour, first remove it "
    "as a marker colour.";
constexpr const char* otherBackgroundConflict =
    "The colour you have selected is already in use as a marker colour. Please choose again.";

constexpr const char* aidTitle = "Enable this game aid?";
// Without repetition, four markers in six colours leave 6 x 5 x 4 x 3 = 360 codes instead of
// 1,296.
constexpr const char* repetitionAidQuestion =
    "Enabling this game aid significantly reduces the number of permutations available to Huebreaker in "
    "creating a hidden code! Do you really want to use this cheat?";
constexpr const char* previewAidQuestion =
    "Enabling this game aid significantly reduces the effort required to break the hidden code, assuming the "
    "number of guesses you make is not important. Do you really want to use this cheat?";

// All eight entries count, whatever the number of colours in play: the
// palette must stay playable in an eight-colour game.
bool isMarkerColour(ColourValue colour) {
    const auto& palette = theModule.gameColourValues;
    return std::find(palette.begin(), palette.end(), colour) != palette.end();
}

bool askToEnableAid(Questions& questions, const char* question) {
    // Any answer but Yes leaves the aid off.
    return questions.messageBox(question, styleYesNo, aidTitle) == answerYes;
}

bool fileExists(const std::string& path) {
    // With the error code, a missing or unreadable path gives false instead of an exception, so
    // the search can go on to the next candidate.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

void backgroundColourDefault(Questions& questions) {
    if (isMarkerColour(defaultBackgroundColour)) {
        questions.messageBox(defaultBackgroundConflict, styleInformation, conflictTitle);
        return;
    }
    theModule.backgroundColour = defaultBackgroundColour;
}

void backgroundColourOther(Questions& questions) {
    // The chooser reopens on the refused colour, as a chooser keeps its last
    // choice, so the player can adjust it rather than start over.
    ColourValue offered = theModule.backgroundColour;
    // The setting is written only once a colour passes. With the default palette, choosing red
    // (0x0000FF) brings the message and then the chooser on red; cancelling there keeps the old
    // background.
    for (;;) {
        const auto chosen = questions.chooseColour(offered);
        if (!chosen)
            return;
        if (!isMarkerColour(*chosen)) {
            theModule.backgroundColour = *chosen;
            return;
        }
        questions.messageBox(otherBackgroundConflict, styleInformation, conflictTitle);
        offered = *chosen;
    }
}

void boardColourDefault() {
    theModule.gameBoardColour = defaultBoardColour;
}

void boardColourOther(Questions& questions) {
    if (const auto chosen = questions.chooseColour(theModule.gameBoardColour))
        theModule.gameBoardColour = *chosen;
}

void toggleColourRepetitionAid(Questions& questions) {
    // The aid is "no repetition", so it is on while repetition is off.
    if (!theModule.colourRepetition) {
        theModule.colourRepetition = true;
        return;
    }
    if (askToEnableAid(questions, repetitionAidQuestion))
        theModule.colourRepetition = false;
}

void toggleColourPreviewAid(Questions& questions) {
    if (theModule.colourPreview) {
        theModule.colourPreview = false;
        return;
    }
    if (askToEnableAid(questions, previewAidQuestion))
        theModule.colourPreview = true;
}

void gameColoursDefault(WindowManager& windows) {
    // The flag goes first because both setup calls read it to pick the palette, so colours, names
    // and menu checks agree. The player's own palette is kept unless seedCustomColours is set,
    // when the defaults are copied over it.
    theModule.useCustomColours = false;
    setupGameColours();
    setupColourNames(windows);
}

void toggleExtendedPopupMenu() {
    theModule.extendedPopupMenu = !theModule.extendedPopupMenu;
}

void toggleTimedGame(MainFormModel& model) {
    theModule.timedGame = !theModule.timedGame;
    // The model hears only of switching off, and the flag is already false when it does.
    if (!theModule.timedGame)
        model.timedGameSwitchedOff();
}

void toggleShowSplash() {
    theModule.showSplash = !theModule.showSplash;
}

void toggleSaveSettings() {
    theModule.saveSettingsOnExit = !theModule.saveSettingsOnExit;
}

std::string windowsHelpViewer(const std::string& windowsDirectory) {
    return windowsDirectory + "\\winhlp32.exe";
}

std::string windowsHelpCommandLine(const std::string& windowsDirectory) {
    // This text is for the failure message; the launch itself passes the viewer and the file name
    // separately.
    return windowsHelpViewer(windowsDirectory) + " HB2.hlp";
}

void showWindowsHelp(Launcher& launcher, Questions& questions, const std::string& windowsDirectory) {
    if (launcher.start(windowsHelpViewer(windowsDirectory), {"HB2.hlp"}))
        return;
    questions.messageBox("The help viewer could not be started. Huebreaker tried to run:\n\n" +
                             windowsHelpCommandLine(windowsDirectory),
                         styleInformation, helpFailureTitle);
}

void showHelpDocument(Launcher& launcher, Questions& questions,
                      const std::vector<std::string>& documentCandidates) {
    // The list is in order of preference: the first candidate that is a regular file wins.
    const auto found = std::find_if(documentCandidates.begin(), documentCandidates.end(), fileExists);
    if (found == documentCandidates.end()) {
        std::string text = "The help document could not be found. It is installed with Huebreaker as "
                           "share/huebreaker/help.html.";
        if (!documentCandidates.empty()) {
            text += "\n\nHuebreaker looked for it in:";
            for (const auto& candidate : documentCandidates)
                text += "\n" + candidate;
        }
        questions.messageBox(text, styleInformation, helpFailureTitle);
        return;
    }
    // The callback may run after this function has returned, so it holds its own copy of the path.
    // It holds questions by reference, so that object must outlive the callback.
    const std::string document = *found;
    launcher.openDocument(document, [&questions, document] {
        questions.messageBox("The help document could not be opened: no viewer for it could be started. You "
                             "can open it in your web browser:\n\n" +
                                 document,
                             styleInformation, helpFailureTitle);
    });
}

std::vector<std::string> helpDocumentCandidates() {
    namespace fs = std::filesystem;
    std::vector<std::string> candidates;
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // A program at /usr/bin/huebreaker gives /usr/share/huebreaker/help.html. Where the link
    // cannot be read, this candidate is left out.
    if (!error && executable.has_parent_path())
        candidates.push_back((executable.parent_path() / ".." / "share" / "huebreaker" / "help.html")
                                 .lexically_normal()
                                 .string());
    // This file sits in game/ of the source tree; the document in resources/.
    const fs::path source(__FILE__);
    // A relative __FILE__ would be looked up from the current directory, wherever the program was
    // started, so it is skipped.
    if (source.is_absolute())
        candidates.push_back((source.parent_path().parent_path() / "resources" / "help.html").string());
    return candidates;
}

void showHelp(Launcher& launcher, Questions& questions) {
    showHelp(launcher, questions, helpDocumentCandidates());
}

void showHelp(Launcher& launcher, Questions& questions, const std::vector<std::string>& documentCandidates) {
#ifdef _WIN32
    (void)documentCandidates;
    // The viewer's path is built from windowsDirectory, which must be filled before help is asked
    // for.
    showWindowsHelp(launcher, questions, theModule.windowsDirectory);
#else
    showHelpDocument(launcher, questions, documentCandidates);
#endif
}

} // namespace hb

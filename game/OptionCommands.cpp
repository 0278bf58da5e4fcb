/*
 * Carries out the player's menu choices by changing the settings in Module, asking through
 * Questions where a choice needs a colour, a warning or a confirmation. Nothing is stored here:
 * the new values stay in memory until saveSettings writes them. Background colours are checked
 * against the palette in play, while restoring the default palette goes through the setup
 * functions in Palette. Help takes a separate path, in which the launcher calls back on failure
 * and the message is built from what it reports.
 */
#include "OptionCommands.h"

#include "Colour.h"
#include "Launcher.h"
#include "Module.h"
#include "Palette.h"
#include "PlayerQuestions.h"

#include <algorithm>

namespace hb {

namespace {

// These texts are handed over as marked, because messageBox translates a whole text itself.
constexpr const char* conflictTitle = HB_TEXT("game", "Colour conflict");
constexpr const char* defaultBackgroundConflict =
    HB_TEXT("game", "The colour you have selected is already in use as a marker colour. To use this colour, "
                    "first remove it as a marker colour.");
constexpr const char* otherBackgroundConflict = HB_TEXT(
    "game", "The colour you have selected is already in use as a marker colour. Please choose again.");

constexpr const char* aidTitle = HB_TEXT("game", "Enable this game aid?");
constexpr const char* repetitionAidQuestion =
    HB_TEXT("game", "Enabling this game aid significantly reduces the number of permutations available to "
                    "Huebreaker in creating a hidden code! Do you really want to use this cheat?");
constexpr const char* previewAidQuestion =
    HB_TEXT("game", "Enabling this game aid significantly reduces the effort required to break the hidden "
                    "code, assuming the number of guesses you make is not important. Do you really want to "
                    "use this cheat?");

// All eight entries count, whatever the number of colours in play: the
// palette must stay playable in an eight-colour game.
bool isMarkerColour(const Module& m, ColourValue colour) {
    const auto& palette = m.gameColourValues;
    return std::find(palette.begin(), palette.end(), colour) != palette.end();
}

// Any answer other than Yes counts as a refusal, so the caller then leaves the setting as it was.
bool askToEnableAid(Questions& questions, const char* question) {
    return questions.messageBox(question, styleYesNo, aidTitle) == answerYes;
}

} // namespace

// The default can clash only through the palette in play, for example when the player's own
// palette contains it. A refusal leaves the current background in place.
bool backgroundColourDefault(Module& m, Questions& questions) {
    if (isMarkerColour(m, defaultBackgroundColour)) {
        questions.messageBox(defaultBackgroundConflict, styleInformation, conflictTitle);
        return false;
    }
    m.backgroundColour = defaultBackgroundColour;
    return true;
}

bool backgroundColourOther(Module& m, Questions& questions) {
    // The chooser reopens on the refused colour, as a chooser keeps its last
    // choice, so the player can adjust it rather than start over.
    ColourValue offered = m.backgroundColour;
    // Refused colours live only in `offered`, so cancelling after several refusals still leaves
    // the background as it was before the command.
    for (;;) {
        const auto chosen = questions.chooseColour(offered);
        if (!chosen)
            return false;
        if (!isMarkerColour(m, *chosen)) {
            m.backgroundColour = *chosen;
            return true;
        }
        questions.messageBox(otherBackgroundConflict, styleInformation, conflictTitle);
        offered = *chosen;
    }
}

void boardColourDefault(Module& m) {
    m.gameBoardColour = defaultBoardColour;
}

void boardColourOther(Module& m, Questions& questions) {
    if (const auto chosen = questions.chooseColour(m.gameBoardColour))
        m.gameBoardColour = *chosen;
}

// With repetition at its default of true, Yes makes it false and turns the aid on; the next call
// sets it back to true without a question.
void toggleColourRepetitionAid(Module& m, Questions& questions) {
    // The aid is "no repetition", so it is on while repetition is off.
    if (!m.colourRepetition) {
        m.colourRepetition = true;
        return;
    }
    if (askToEnableAid(questions, repetitionAidQuestion))
        m.colourRepetition = false;
}

void toggleColourPreviewAid(Module& m, Questions& questions) {
    if (m.colourPreview) {
        m.colourPreview = false;
        return;
    }
    if (askToEnableAid(questions, previewAidQuestion))
        m.colourPreview = true;
}

void gameColoursDefault(Module& m, WindowManager& windows) {
    // Must come first: both setup calls read this flag, and while it is true they would load a
    // valid custom palette again. The player's own colours and names survive unless
    // seedCustomColours is set, which overwrites them with the defaults.
    m.useCustomColours = false;
    setupGameColours(m);
    setupColourNames(m, windows);
}

void toggleExtendedPopupMenu(Module& m) {
    m.extendedPopupMenu = !m.extendedPopupMenu;
}

void toggleTimedGame(Module& m) {
    m.timedGame = !m.timedGame;
}

void toggleShowSplash(Module& m) {
    m.showSplash = !m.showSplash;
}

// While this is off, saveSettings writes just the version and the "False" of this setting, so
// other changes and new best times are not stored.
void toggleSaveSettings(Module& m) {
    m.saveSettingsOnExit = !m.saveSettingsOnExit;
}

std::string helpFailureText(const Launcher::HelpFailure& failure, const Wording& words) {
    if (failure.reason == Launcher::HelpFailure::Reason::viewerFailed)
        return fill(
            words.text(HB_TEXT("game", "The help document could not be opened: no viewer for it could be "
                                       "started. You can open it in your web browser:\n\n%1")),
            {failure.document});
    std::string text = words.text(HB_TEXT(
        "game", "The help document could not be found. It is installed with Huebreaker as help.html."));
    // Two searched places give the heading after a blank line, then one place per line; with none,
    // the heading is left out too.
    if (!failure.searched.empty()) {
        text += "\n\n" + words.text(HB_TEXT("game", "Huebreaker looked for it in:"));
        for (const auto& place : failure.searched)
            text += "\n" + place;
    }
    return text;
}

void showHelp(Launcher& launcher, Questions& questions) {
    // The callback may run after this function has returned, so `questions` must outlive the
    // launcher's use of it.
    launcher.openHelp([&questions](const Launcher::HelpFailure& failure) {
        questions.messageBox(helpFailureText(failure, questions.wording()), styleInformation, helpFailureTitle);
    });
}

} // namespace hb

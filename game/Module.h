#pragma once
#include "Colour.h"
#include "Dimensions.h"

#include <array>
#include <cstdint>
#include <string>

namespace hb {

// One best time per game type (see gameTypeIndex).
struct BestTimeRecord {
    std::string name;
    std::int16_t hours = 0;
    std::int16_t minutes = 0;
    std::int16_t seconds = 0;
    std::int16_t guesses = 0;
    std::string gameAids;

    bool operator==(const BestTimeRecord&) const = default;
};

// All state shared between the windows, alive for the whole run. The
// application makes the one instance, `theModule`, and hands it by
// reference to the game session and the windows. Every member starts at
// its zero value; `theModule = Module{}` puts a run back to the moment
// before Main.
struct Module {
    // Version constants, set by Main.
    std::string versionNumber;
    std::string installedVersion;
    std::string minorVersion;
    std::string releaseSuffix;
    std::string compileDateText;

    // Working tables of a guess check.
    std::array<ColourValue, maxPositions> codeWork{};
    std::array<ColourValue, maxPositions> guessWork{};
    std::array<ColourValue, maxPositions> markWork{};

    // Game type and player.
    std::int16_t gameSize = 0;
    std::int16_t gameColours = 0;
    std::string playerName;
    std::int16_t currentRow = 0;
    std::array<BestTimeRecord, gameTypeCount> bestTimes{};
    // The records as this run read them from the store (or last saved them),
    // so that a save can tell which records another copy set meanwhile.
    std::array<BestTimeRecord, gameTypeCount> bestTimesAsStored{};
    // The store's write error has been shown in this run: it is shown once.
    bool writeErrorShown = false;

    // Game time.
    std::int16_t gameHours = 0;
    std::int16_t gameMinutes = 0;
    std::int16_t gameSeconds = 0;
    std::int16_t lastClockSecond = 0;
    std::string secondsText;
    std::string minutesText;
    std::string hoursText;
    bool timerRunning = false;

    // Palettes.
    std::array<ColourValue, maxColours> gameColourValues{};
    std::array<ColourValue, maxColours> customColours{};
    std::array<std::string, maxColours> gameColourNames{};
    std::array<std::string, maxColours> customNames{};
    ColourValue blackMarkColour = 0;
    ColourValue whiteMarkColour = 0;
    ColourValue emptyBoxColour = 0;
    ColourValue noMarkColour = 0;

    // Form colours; either may hold a system colour.
    std::int32_t gameBoardColour = 0;
    std::int32_t backgroundColour = 0;

    // Options.
    bool useCustomColours = false;
    bool extendedPopupMenu = false;
    bool saveSettingsOnExit = false;
    bool timedGame = false;
    bool colourPreview = false;
    bool colourRepetition = false;
    bool showSplash = false;

    std::string windowsDirectory;
    bool configurationCreated = false;
    bool seedCustomColours = false;

    // Accessibility: each palette position drawn with its own symbol; the
    // high-contrast look.
    bool colourSymbols = false;
    bool highContrast = false;

    // Interface: the language chosen for the next start ("" follows the
    // desktop; see LanguageChoice.h), and whether the store held any text
    // for it: a store that never held one is given none while the choice is
    // the desktop's, so that its file stays as it was.
    std::string language;
    bool languageStored = false;
};

} // namespace hb

#pragma once
#include "Dimensions.h"
// The best-time records: one per game type, the rule that decides whether a
// won timed game replaces one, and the texts the results and best times
// windows show.
#include "Module.h"
#include "Wording.h"

#include <array>
#include <cstdint>
#include <string>

namespace hb {

// Game types in record order; any pair of values that is no game type maps
// to 0.
int gameTypeIndex(int gameSize, int gameColours);
inline constexpr std::array<const char*, gameTypeCount> gameTypeNames = {
    HB_TEXT("game", "Four Markers, Six Colours"), HB_TEXT("game", "Four Markers, Eight Colours"),
    HB_TEXT("game", "Six Markers, Six Colours"), HB_TEXT("game", "Six Markers, Eight Colours")};

// Whole seconds, in 32 bits: every time the 16-bit counters can hold fits.
std::int32_t totalSeconds(int hours, int minutes, int seconds);
std::int32_t totalSeconds(const BestTimeRecord& record);

// "On" when a game aid was in force: the preview, or repeated colours banned.
// These English words are what a record stores, in every language.
std::string gameAidsText(bool colourPreview, bool colourRepetition);
// A stored aids text as the player reads it: "On" and "Off" in their words,
// anything else as it is stored.
std::string shownGameAids(const std::string& stored, const Wording& words = englishWording());

// A won game as the record rule sees it.
struct WonGame {
    std::int16_t gameSize = 0;
    std::int16_t gameColours = 0;
    std::string playerName;
    bool colourPreview = false;
    bool colourRepetition = false;
    std::int16_t hours = 0;
    std::int16_t minutes = 0;
    std::int16_t seconds = 0;
    std::int16_t guesses = 0;
};
// The game as the globals hold it right after the win.
WonGame wonGameFrom(const Module& module);

// Offers a won game's time to the record of its type. The record is replaced
// when it is unset (total 0) or the new time is strictly shorter; a tie keeps
// the older record, and the guesses and aids take no part. Returns the index
// of the replaced record, or -1 when nothing changed.
int offerBestTime(std::array<BestTimeRecord, gameTypeCount>& records, const WonGame& game);

// The record a save keeps for one game type when another copy of the program
// may have saved since this run read the store: `asStored` is what this run
// read (or last saved), `stored` what the store holds now, `own` this run's
// record. A side that changed nothing, or holds no record, gives way to the
// other; when both set a record, the record rule above picks, the stored one
// counting as the older, so that neither copy loses a record the other set.
// A record cleared by one copy therefore comes back if the other kept it.
BestTimeRecord keptBestTime(const BestTimeRecord& asStored, const BestTimeRecord& stored,
                            const BestTimeRecord& own);

// Puts a record back to its unset values; an index outside 0..3 clears
// nothing.
void clearBestTime(std::array<BestTimeRecord, gameTypeCount>& records, int index);

// The game time in words: "1 hour, 0 minutes, 5 seconds", "2 minutes,
// 0 seconds", "0 seconds".
std::string timeInWords(int hours, int minutes, int seconds, const Wording& words = englishWording());

// The four values the best times window shows for a record.
struct BestTimeDisplay {
    std::string name;
    std::string guesses;
    std::string gameAids;
    std::string gameTime;
    bool operator==(const BestTimeDisplay&) const = default;
};
BestTimeDisplay bestTimeDisplay(const BestTimeRecord& record, const Wording& words = englishWording());

// Texts of the results window.
std::string resultsPlayerName(const std::string& playerName, const Wording& words = englishWording());
std::string previewStatusText(bool colourPreview, const Wording& words = englishWording());
std::string colourRepetitionStatusText(bool colourRepetition, const Wording& words = englishWording());

} // namespace hb

/*
 * Decides whether a won game's time becomes the record of its game type, settles which record
 * survives when two copies of the program have saved, and words the values for display.
 * wonGameFrom takes a snapshot of the globals; offerBestTime compares it with one entry of the
 * caller's array and overwrites that entry in place. Times are compared as whole seconds, with a
 * total of 0 standing for no record. Nothing is kept here between calls, as the records belong to
 * the caller.
 */
#include "BestTimes.h"

#include "TimeText.h"

#include "BuildConfig.h"

namespace hb {

int gameTypeIndex(int gameSize, int gameColours) {
    if (gameSize == 4 && gameColours == 6)
        return 0;
    if (gameSize == 4 && gameColours == 8)
        return 1;
    if (gameSize == 6 && gameColours == 6)
        return 2;
    if (gameSize == 6 && gameColours == 8)
        return 3;
    // Falling back to 0 keeps the result a valid index, which offerBestTime relies on as it
    // indexes the array without a check.
    return 0;
}

std::int32_t totalSeconds(int hours, int minutes, int seconds) {
    return static_cast<std::int32_t>(hours) * 3600 + static_cast<std::int32_t>(minutes) * 60 +
           static_cast<std::int32_t>(seconds);
}

std::int32_t totalSeconds(const BestTimeRecord& record) {
    return totalSeconds(record.hours, record.minutes, record.seconds);
}

// The two flags run opposite ways: an aid is on when preview is true but when repetition is false,
// so only preview false with repetition true gives "Off".
std::string gameAidsText(bool colourPreview, bool colourRepetition) {
    return colourPreview || !colourRepetition ? "On" : "Off";
}

WonGame wonGameFrom(const Module& module) {
    WonGame game;
    game.gameSize = module.gameSize;
    game.gameColours = module.gameColours;
    game.playerName = module.playerName;
    game.colourPreview = module.colourPreview;
    game.colourRepetition = module.colourRepetition;
    game.hours = module.gameHours;
    game.minutes = module.gameMinutes;
    game.seconds = module.gameSeconds;
    // The row in play at the win is the number of guesses used, so the copy must be taken before
    // that row changes.
    game.guesses = module.currentRow;
    return game;
}

int offerBestTime(std::array<BestTimeRecord, gameTypeCount>& records, const WonGame& game) {
    const std::int32_t t = totalSeconds(game.hours, game.minutes, game.seconds);
    const int i = gameTypeIndex(game.gameSize, game.gameColours);
    BestTimeRecord& record = records[static_cast<std::size_t>(i)];
    const std::int32_t u = totalSeconds(record);
    // With 125 seconds on record, 124 replaces it and 125 does not.
    if (!(t < u || u == 0))
        return -1;
    record.seconds = game.seconds;
    record.minutes = game.minutes;
    record.hours = game.hours;
    record.name = game.playerName;
    record.guesses = game.guesses;
    record.gameAids = gameAidsText(game.colourPreview, game.colourRepetition);
    return i;
}

BestTimeRecord keptBestTime(const BestTimeRecord& asStored, const BestTimeRecord& stored,
                            const BestTimeRecord& own) {
    // A record gone from the store (the file removed, or cleared by another
    // copy) takes nothing from this run: losing a record is the worse fault.
    if (stored == asStored || stored == BestTimeRecord{})
        return own;
    // The store has changed by this point, so an own record left as it was read must not overwrite
    // it.
    if (own == asStored || own == BestTimeRecord{})
        return stored;
    const std::int32_t t = totalSeconds(own);
    const std::int32_t u = totalSeconds(stored);
    return t < u || u == 0 ? own : stored;
}

void clearBestTime(std::array<BestTimeRecord, gameTypeCount>& records, int index) {
    // Checked while still signed, since a negative index cast to size_t would become a huge one.
    if (index < 0 || index >= static_cast<int>(records.size()))
        return;
    records[static_cast<std::size_t>(index)] = BestTimeRecord{};
}

namespace {

std::string counted(int value, const char* unit) {
    return std::to_string(value) + " " + unit + (value == 1 ? "" : "s");
}

} // namespace

std::string timeInWords(int hours, int minutes, int seconds) {
    // Leading zero units are dropped, but units below the first non-zero one stay even at 0.
    if (hours != 0)
        return counted(hours, "hour") + ", " + counted(minutes, "minute") + ", " + counted(seconds, "second");
    if (minutes != 0)
        return counted(minutes, "minute") + ", " + counted(seconds, "second");
    return counted(seconds, "second");
}

BestTimeDisplay bestTimeDisplay(const BestTimeRecord& r) {
    const char* notSet = "Not Set";
    BestTimeDisplay d;
    d.name = r.name.empty() ? notSet : r.name;
    d.gameAids = r.gameAids.empty() ? notSet : r.gameAids;
    d.guesses = r.guesses != 0 ? std::to_string(r.guesses) : notSet;
    d.gameTime = r.hours != 0 || r.minutes != 0 || r.seconds != 0 ? clockText(r.hours, r.minutes, r.seconds)
                                                                  : "No Time";
    return d;
}

std::string resultsPlayerName(const std::string& playerName) {
    // The code itself is swapped for a label, so it is not shown as a name.
    if (playerName == build::testModeCode)
        return "Test Mode";
    if (playerName.empty())
        return "Unknown";
    return playerName;
}

std::string previewStatusText(bool colourPreview) {
    return colourPreview ? "The 'Preview' Aid is On" : "The 'Preview' Aid is Off";
}

std::string colourRepetitionStatusText(bool colourRepetition) {
    // Repetition allowed means the "Disable Colour Repetition" aid is off.
    return colourRepetition ? "The 'Disable Colour Repetition' Aid is Off"
                            : "The 'Disable Colour Repetition' Aid is On";
}

} // namespace hb

/*
 * Compares won games with the record of their type and words the outcome for display. A win is
 * copied from the module into a WonGame, its size and colours pick a slot in the record array, and
 * total seconds decide whether it takes that slot. At a save, keptBestTime settles a similar
 * contest between this run's record and the stored one. Nothing is remembered here between calls:
 * the caller owns the records and passes in the Wording.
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
    return 0;
}

std::int32_t totalSeconds(int hours, int minutes, int seconds) {
    // 1:02:03 gives 3600 + 120 + 3 = 3723. With all three counters at 32767 the sum is
    // 119,959,987, well inside 32 bits.
    return static_cast<std::int32_t>(hours) * 3600 + static_cast<std::int32_t>(minutes) * 60 +
           static_cast<std::int32_t>(seconds);
}

std::int32_t totalSeconds(const BestTimeRecord& record) {
    return totalSeconds(record.hours, record.minutes, record.seconds);
}

std::string gameAidsText(bool colourPreview, bool colourRepetition) {
    // The second flag is true when repeats are allowed, so it is negated: no preview with repeats
    // allowed is the one combination that gives "Off".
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
    // The row the win was made on serves as the number of guesses, so the module must not have
    // moved on to another game yet.
    game.guesses = module.currentRow;
    return game;
}

int offerBestTime(std::array<BestTimeRecord, gameTypeCount>& records, const WonGame& game) {
    const std::int32_t t = totalSeconds(game.hours, game.minutes, game.seconds);
    const int i = gameTypeIndex(game.gameSize, game.gameColours);
    BestTimeRecord& record = records[static_cast<std::size_t>(i)];
    const std::int32_t u = totalSeconds(record);
    // Against a record of 1:05 (65 seconds), a win in 64 goes on to replace it, while one in 65
    // leaves here with -1.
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
    // The mirror case: this run has set nothing new, so whatever another copy stored meanwhile is
    // taken over.
    if (own == asStored || own == BestTimeRecord{})
        return stored;
    const std::int32_t t = totalSeconds(own);
    const std::int32_t u = totalSeconds(stored);
    // Both sides differ from what was read. If 90 was read, 80 is stored now and this run holds
    // 70, own is kept; at 80 each, stored stays. The stored record is not blank here, but its time
    // may still total 0, and then own wins.
    return t < u || u == 0 ? own : stored;
}

void clearBestTime(std::array<BestTimeRecord, gameTypeCount>& records, int index) {
    // Tested while still signed: a negative index cast to size_t would become a huge subscript.
    if (index < 0 || index >= static_cast<int>(records.size()))
        return;
    records[static_cast<std::size_t>(index)] = BestTimeRecord{};
}

std::string shownGameAids(const std::string& stored, const Wording& words) {
    if (stored == "On")
        return words.text(HB_TEXT("game", "On"));
    if (stored == "Off")
        return words.text(HB_TEXT("game", "Off"));
    return stored;
}

std::string timeInWords(int hours, int minutes, int seconds, const Wording& words) {
    const std::string h = words.counted(HB_TEXT_N("game", "%n hours"), "%n hour", hours);
    const std::string m = words.counted(HB_TEXT_N("game", "%n minutes"), "%n minute", minutes);
    const std::string s = words.counted(HB_TEXT_N("game", "%n seconds"), "%n second", seconds);
    // The largest unit that is not zero picks the pattern, and the smaller ones are spoken even at
    // zero. Hours must be tested first, or 1:00:05 would lose its hour.
    if (hours != 0)
        return fill(words.text(HB_TEXT("game", "%1, %2, %3")), {h, m, s});
    if (minutes != 0)
        return fill(words.text(HB_TEXT("game", "%1, %2")), {m, s});
    return s;
}

BestTimeDisplay bestTimeDisplay(const BestTimeRecord& r, const Wording& words) {
    const std::string notSet = words.text(HB_TEXT("game", "Not Set"));
    BestTimeDisplay d;
    // Each field falls back by itself, so a record with a time but no name shows "Not Set" beside
    // that time.
    d.name = r.name.empty() ? notSet : r.name;
    d.gameAids = r.gameAids.empty() ? notSet : shownGameAids(r.gameAids, words);
    d.guesses = r.guesses != 0 ? words.number(r.guesses) : notSet;
    d.gameTime = r.hours != 0 || r.minutes != 0 || r.seconds != 0 ? clockText(r.hours, r.minutes, r.seconds)
                                                                  : words.text(HB_TEXT("game", "No Time"));
    return d;
}

std::string resultsPlayerName(const std::string& playerName, const Wording& words) {
    if (playerName == build::testModeCode)
        return words.text(HB_TEXT("game", "Test Mode"));
    if (playerName.empty())
        return words.text(HB_TEXT("game", "Unknown"));
    return playerName;
}

std::string previewStatusText(bool colourPreview, const Wording& words) {
    return words.text(colourPreview ? HB_TEXT("game", "The 'Preview' Aid is On")
                                    : HB_TEXT("game", "The 'Preview' Aid is Off"));
}

std::string colourRepetitionStatusText(bool colourRepetition, const Wording& words) {
    // Repetition allowed means the "Disable Colour Repetition" aid is off.
    return words.text(colourRepetition ? HB_TEXT("game", "The 'Disable Colour Repetition' Aid is Off")
                                       : HB_TEXT("game", "The 'Disable Colour Repetition' Aid is On"));
}

} // namespace hb

#pragma once
// The rules of the new game dialog: its combo entries, the number of possible
// codes, the player name box at load, the masking trigger and what Play makes
// of the name box.
#include "Wording.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace hb {

// Combo entries, in index order.
inline constexpr std::array<const char*, 2> gameSizeEntries = {HB_TEXT("game", "Four Markers"),
                                                               HB_TEXT("game", "Six Markers")};
inline constexpr std::array<const char*, 2> gameColoursEntries = {HB_TEXT("game", "Six Colours"),
                                                                  HB_TEXT("game", "Eight Colours")};

// The text the empty name box offers (one trailing blank, so that the
// player's first key replaces it together with the selection).
inline constexpr const char* namePlaceholder = HB_TEXT("game", "[Type your name here] ");

// The mark after the main window's caption while the test-mode player plays.
inline constexpr const char* testModeCaptionMark = HB_TEXT("game", "[Test Mode]");

// The entry preselected for a stored value: 0 ("Four Markers") for 0 or 4,
// 1 for anything else; likewise 0 ("Six Colours") for 0 or 6, else 1.
int gameSizeEntryFor(int storedGameSize);
int gameColoursEntryFor(int storedGameColours);

// The value an entry's text stands for; nullopt for a text that is no entry,
// which leaves the setting unchanged.
std::optional<std::int16_t> gameSizeFromEntry(const std::string& text);
std::optional<std::int16_t> gameColoursFromEntry(const std::string& text);

// Colours to the power of markers; a size other than 4 counts as 6, a
// number of colours other than 6 as 8. The colour repetition aid takes no
// part.
std::int32_t permutations(int gameSize, int gameColours);
// Decimal digits with "," between groups of three, whatever the locale.
std::string withThousandsCommas(std::int64_t value);

// Upper case of the ASCII letters; other characters are kept as they are, so
// the comparisons below never depend on the user's locale.
std::string upperCase(const std::string& text);

// True when the name box's whole text masks the box.
bool isMaskingTrigger(const std::string& text);
// True when the text is the test-mode code in any letter case.
bool isTestModeCodeText(const std::string& text);

// The name box text offered at load for the stored player name. A stored
// test-mode name, in any case, is never offered again: it is dropped at once.
struct NameAtLoad {
    std::string boxText;
    std::string playerName;
};
NameAtLoad nameAtLoad(const std::string& storedPlayerName);

// What Play makes of the name box: the player name and the main window's
// caption. Test mode is reached only through the masked box; the code typed
// openly, any masked text other than the code, an empty box and the
// placeholder (with no, one or two trailing blanks) all count as no name.
struct PlayOutcome {
    std::string playerName;
    std::string caption;
    bool operator==(const PlayOutcome&) const = default;
};
PlayOutcome playOutcome(const std::string& boxText, bool masked, const std::string& versionNumber);

} // namespace hb

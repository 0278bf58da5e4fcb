#pragma once
// The player's choice of language: what the store holds for it, the entries
// of the Language menu, and which translation a start loads.
#include "Wording.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace hb {

// A language the program speaks: the code it is stored as ("" for the
// desktop's language) and its entry in the Language menu, written in that
// language itself, so that a player who cannot read the current one finds
// their own.
struct LanguageOption {
    const char* code;
    const char* menuText;
};
inline constexpr std::array<LanguageOption, 5> languageOptions = {{
    {"", HB_TEXT("game", "System Default")},
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\xC3\xA7"
           "ais"},
    {"es", "Espa\xC3\xB1"
           "ol"},
}};

class SettingsStore;

// Where the choice is stored: a section of its own, read after the game's
// settings and on its own.
inline constexpr const char* languageSection = "Interface";
inline constexpr const char* languageKey = "Language";

// The choice the store holds, read on its own (the translation is installed
// before anything else is read or shown).
std::string loadLanguage(SettingsStore& store);

// The choice a stored text stands for: one of the codes above; an absent,
// unreadable, empty or unknown text is the desktop's language ("").
std::string storedLanguage(const std::optional<std::string>& text);

// The menu entry (0 .. 4) of a choice, and the choice of an entry; an entry
// out of range is the desktop's language.
int languageMenuIndex(const std::string& code);
std::string languageOfMenuIndex(int index);

// The translation a start loads, "" for none (the program's own English):
// the stored choice, or for the desktop's language the first of the
// desktop's languages, in their order, that the program speaks. Each is a
// locale name as the desktop gives it ("de-DE", "fr_CA.UTF-8", "es", "C").
std::string translationToLoad(const std::string& choice, const std::vector<std::string>& desktopLanguages);

// The notice that the new language applies at the next start.
inline constexpr const char* languageNoticeText =
    HB_TEXT("game", "The new language is used from the next start of Huebreaker.");
inline constexpr const char* languageNoticeTitle = HB_TEXT("game", "Language");

} // namespace hb

#include "Settings.h"

#include "BestTimes.h"
#include "LanguageChoice.h"
#include "Module.h"
#include "PlayerQuestions.h"
#include "SettingsStore.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace hb {

namespace {

const std::string gameSection = "Game Settings";
const std::string customSection = "Custom Colours";
const std::string bestTimeSection = "BT";

const char* const writeErrorText =
    HB_TEXT("game", "A Registry Write Error has occurred. Some settings may not have been saved.");
const char* const writeErrorTitle = HB_TEXT("game", "Registry Write Error");

// A marker colour of the player's palette: a plain 0x00BBGGRR value, never a
// system colour or anything with the top byte set.
struct MarkerColour {
    ColourValue* value;
};

using Target = std::variant<std::string*, std::int16_t*, std::int32_t*, bool*, MarkerColour>;

struct Field {
    const std::string& section;
    std::string key;
    Target target;
};

// Keys 1 to 29 of the store, in reading and writing order: the game settings
// and the player's palette. The best times follow (see bestTimeFields).
std::vector<Field> settingFields(Module& m) {
    std::vector<Field> fields = {
        {gameSection, "Version Installed", &m.installedVersion},
        {gameSection, "Player Name", &m.playerName},
        {gameSection, "Game Size", &m.gameSize},
        {gameSection, "Game Colours", &m.gameColours},
        {gameSection, "Colour Preview", &m.colourPreview},
        {gameSection, "Colour Repetition", &m.colourRepetition},
        {gameSection, "Save Settings", &m.saveSettingsOnExit},
        {gameSection, "Extended Popup Menu", &m.extendedPopupMenu},
        {gameSection, "Timed Game", &m.timedGame},
        {gameSection, "Show Splash", &m.showSplash},
        {gameSection, "Game Board Colour", &m.gameBoardColour},
        {gameSection, "Background Colour", &m.backgroundColour},
        {customSection, "Use Custom Colours", &m.useCustomColours},
    };
    for (int n = 0; n < 8; ++n)
        fields.push_back(
            {customSection, "Custom Colour " + std::to_string(n), MarkerColour{&m.customColours[n]}});
    for (int n = 0; n < 8; ++n)
        fields.push_back({customSection, "Custom Colour " + std::to_string(n) + " Name", &m.customNames[n]});
    return fields;
}

// The best-time keys run field by field ("BT0Nm" .. "BT3Nm", "BT0Hr" ..), so
// keys 30 to 53 are these six fields for entries 0 to 3 each.
struct BestTimeField {
    const char* suffix;
    std::variant<std::string BestTimeRecord::*, std::int16_t BestTimeRecord::*> member;
};
const BestTimeField bestTimeFields[] = {
    {"Nm", &BestTimeRecord::name},    {"Hr", &BestTimeRecord::hours},   {"Mn", &BestTimeRecord::minutes},
    {"Sc", &BestTimeRecord::seconds}, {"Gs", &BestTimeRecord::guesses}, {"GmA", &BestTimeRecord::gameAids},
};

std::string bestTimeKey(const BestTimeField& field, int entry) {
    return "BT" + std::to_string(entry) + field.suffix;
}

// --- Decoding -------------------------------------------------------------
// Numbers are accepted as written by the program: an optional "-", then
// decimal digits (leading zeros are tolerated), nothing else: no blanks, no
// "+", no fractions. The empty text (an absent key) never converts.

template <class Int> std::optional<Int> decodeInteger(std::string_view text) {
    Int value{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, 10);
    if (text.empty() || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

// "True"/"False" in any letter case, or a decimal whole number of any size:
// zero is False, anything else True.
std::optional<bool> decodeFlag(std::string_view text) {
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i])
                return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true"))
        return true;
    if (equalsIgnoringCase("false"))
        return false;
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    bool nonZero = false;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        nonZero = nonZero || c != '0';
    }
    return nonZero;
}

// Reads one key into its global. False on a read failure: the store could
// not be read, or the text does not convert. The global is then unchanged.
bool readField(SettingsStore& store, const Field& field) {
    const std::optional<std::string> text = store.get(field.section, field.key);
    if (!text)
        return false;
    return std::visit(
        [&](auto target) {
            using T = decltype(target);
            if constexpr (std::is_same_v<T, std::string*>) {
                *target = *text;
                return true;
            } else if constexpr (std::is_same_v<T, bool*>) {
                const auto flag = decodeFlag(*text);
                if (flag)
                    *target = *flag;
                return flag.has_value();
            } else if constexpr (std::is_same_v<T, MarkerColour>) {
                const auto colour = decodeInteger<std::int32_t>(*text);
                if (!colour || *colour < 0 || *colour > 0xFFFFFF)
                    return false;
                *target.value = *colour;
                return true;
            } else {
                using Int = std::remove_pointer_t<T>;
                const auto number = decodeInteger<Int>(*text);
                if (number)
                    *target = *number;
                return number.has_value();
            }
        },
        field.target);
}

bool inRange(const BestTimeRecord& r) {
    return r.hours >= 0 && r.minutes >= 0 && r.minutes <= 59 && r.seconds >= 0 && r.seconds <= 59 &&
           r.guesses >= 0 && r.guesses <= 10;
}

// Reads the four best-time records, each on its own: a record with a field
// that does not convert, or with a value no game can produce, is left unset
// and the other records keep what was stored. This runs whatever happened to
// the keys before it, so one bad value elsewhere does not cost the player the
// records. Returns false when some field did not convert (a read failure,
// like any other key's); values out of range only drop their record.
bool readBestTimes(SettingsStore& store, std::array<BestTimeRecord, gameTypeCount>& records) {
    std::array<BestTimeRecord, gameTypeCount> read{};
    std::array<bool, 4> converted{true, true, true, true};
    for (const BestTimeField& field : bestTimeFields) {
        for (int n = 0; n < 4; ++n) {
            const std::optional<std::string> text = store.get(bestTimeSection, bestTimeKey(field, n));
            if (!text) {
                converted[n] = false;
                continue;
            }
            if (auto textMember = std::get_if<std::string BestTimeRecord::*>(&field.member)) {
                read[n].*(*textMember) = *text;
            } else {
                const auto number = decodeInteger<std::int16_t>(*text);
                if (number)
                    read[n].*std::get<std::int16_t BestTimeRecord::*>(field.member) = *number;
                else
                    converted[n] = false;
            }
        }
    }
    bool allConverted = true;
    for (int n = 0; n < 4; ++n) {
        records[n] = converted[n] && inRange(read[n]) ? read[n] : BestTimeRecord{};
        allConverted = allConverted && converted[n];
    }
    return allConverted;
}

// --- Encoding -------------------------------------------------------------

std::string encode(const Target& target) {
    return std::visit(
        [](auto value) -> std::string {
            using T = decltype(value);
            if constexpr (std::is_same_v<T, std::string*>)
                return *value;
            else if constexpr (std::is_same_v<T, bool*>)
                return *value ? "True" : "False";
            else if constexpr (std::is_same_v<T, MarkerColour>)
                return std::to_string(*value.value);
            else
                return std::to_string(*value);
        },
        target);
}

// --- Accessibility --------------------------------------------------------
// The player's accessibility choices live in a section of their own, read
// after every other key and on their own: an absent or unreadable value
// means off and never touches how the other keys were read.

const std::string accessibilitySection = "Accessibility";
const std::string colourSymbolsKey = "Colour Symbols";
const std::string highContrastKey = "High Contrast";

// Each choice on its own: one unreadable value leaves the other as stored.
bool readAccessibilityFlag(SettingsStore& store, const std::string& key) {
    const std::optional<std::string> text = store.get(accessibilitySection, key);
    const std::optional<bool> on = text ? decodeFlag(*text) : std::nullopt;
    return on.value_or(false);
}

void readAccessibility(SettingsStore& store, Module& m) {
    m.colourSymbols = readAccessibilityFlag(store, colourSymbolsKey);
    m.highContrast = readAccessibilityFlag(store, highContrastKey);
}

bool saveAccessibility(SettingsStore& store, const Module& m) {
    return store.save(accessibilitySection, colourSymbolsKey, m.colourSymbols ? "True" : "False") &&
           store.save(accessibilitySection, highContrastKey, m.highContrast ? "True" : "False");
}

// --- Interface -------------------------------------------------------------
// The language, in a section of its own read after everything else: an
// absent, empty or unknown value follows the desktop.

void readInterface(SettingsStore& store, Module& m) {
    const std::optional<std::string> text = store.get(languageSection, languageKey);
    m.languageStored = text && !text->empty();
    m.language = storedLanguage(text);
}

bool saveInterface(SettingsStore& store, Module& m) {
    const std::string language = storedLanguage(m.language);
    if (language.empty() && !m.languageStored)
        return true;
    m.languageStored = !language.empty();
    return store.save(languageSection, languageKey, language);
}

} // namespace

void loadSettings(Module& m, SettingsStore& store) {
    bool failed = false;
    // At the first failure the game settings and the palette stop being read:
    // the defaults replace them (and Main then reseeds the palette).
    for (const Field& field : settingFields(m)) {
        if (!readField(store, field)) {
            failed = true;
            break;
        }
    }
    if (!readBestTimes(store, m.bestTimes))
        failed = true;
    m.bestTimesAsStored = m.bestTimes;
    if (failed) {
        // The save at exit writes the defaults over what could not be read.
        store.keepAsFound();
        setDefaultSettings(m);
    }
    readAccessibility(store, m);
    readInterface(store, m);
}

void setDefaultSettings(Module& m) {
    m.playerName.clear();
    m.gameSize = 4;
    m.gameColours = 6;
    m.colourPreview = false;
    m.saveSettingsOnExit = true;
    m.extendedPopupMenu = true;
    m.timedGame = true;
    m.showSplash = true;
    m.gameBoardColour = defaultBoardColour;
    m.backgroundColour = defaultBackgroundColour;
    m.useCustomColours = false;
    m.colourRepetition = true;
    m.configurationCreated = true;
    m.seedCustomColours = true;
}

void tellOfKeptSettings(const SettingsStore& store, Questions& questions) {
    const std::string copy = store.keptCopy();
    if (copy.empty())
        return;
    const Wording& words = questions.wording();
    questions.messageBox(fill(words.text(HB_TEXT("game", "Some of the settings could not be read, so the default "
                                                         "settings are used for them.\n\nThe settings file as "
                                                         "it was found is kept as\n%1")),
                              {copy}),
                         styleInformation, HB_TEXT("game", "Settings"));
}

bool saveSettings(Module& m, SettingsStore& store, Questions& questions) {
    // Saves are queued and only a successful commit writes them, so a failure
    // leaves the store as it was before this save. The message is shown once
    // a run, however often the program saves (the main window's close box,
    // then the end of the program).
    auto fail = [&] {
        store.discard();
        if (!m.writeErrorShown)
            questions.messageBox(writeErrorText, styleOk, writeErrorTitle);
        m.writeErrorShown = true;
        return false;
    };
    // Under the store's lock from here to the commit: another copy of the
    // program saving at the same moment waits, and the records it saved
    // before are read back below.
    if (!store.beginSave())
        return fail();
    const std::vector<Field> fields = settingFields(m);
    // The version is written whether or not the player keeps the settings.
    if (!store.save(fields.front().section, fields.front().key, encode(fields.front().target)))
        return fail();
    if (m.saveSettingsOnExit) {
        // Another copy may have set a record since this run read the store.
        std::array<BestTimeRecord, 4> stored{};
        readBestTimes(store, stored);
        for (std::size_t n = 0; n < m.bestTimes.size(); ++n)
            m.bestTimes[n] = keptBestTime(m.bestTimesAsStored[n], stored[n], m.bestTimes[n]);
        for (std::size_t i = 1; i < fields.size(); ++i)
            if (!store.save(fields[i].section, fields[i].key, encode(fields[i].target)))
                return fail();
        for (const BestTimeField& field : bestTimeFields) {
            for (int n = 0; n < 4; ++n) {
                const BestTimeRecord& r = m.bestTimes[n];
                const std::string text = std::visit(
                    [&](auto member) -> std::string {
                        if constexpr (std::is_same_v<decltype(member), std::string BestTimeRecord::*>)
                            return r.*member;
                        else
                            return std::to_string(r.*member);
                    },
                    field.member);
                if (!store.save(bestTimeSection, bestTimeKey(field, n), text))
                    return fail();
            }
        }
        if (!saveAccessibility(store, m) || !saveInterface(store, m))
            return fail();
    } else if (!store.save(gameSection, "Save Settings", "False")) {
        return fail();
    }
    if (!store.commit())
        return fail();
    if (m.saveSettingsOnExit)
        m.bestTimesAsStored = m.bestTimes;
    return true;
}

} // namespace hb

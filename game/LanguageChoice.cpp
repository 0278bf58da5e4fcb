/*
 * Turns stored text or a menu entry into a language code and decides which translation a start
 * loads. Text from the store is reduced to "" unless it exactly matches an offered code. The
 * start's decision repeats that check on its argument, and only an empty result leads on to the
 * desktop's languages, in their order.
 */
#include "LanguageChoice.h"

#include "SettingsStore.h"

#include <cctype>

namespace hb {

namespace {

bool isOffered(const std::string& code) {
    for (const LanguageOption& option : languageOptions)
        if (code == option.code)
            return true;
    return false;
}

// "de" of "de-DE", "de_AT.UTF-8", "DE"; lower case.
std::string languagePart(const std::string& locale) {
    std::string out;
    for (char c : locale) {
        if (c == '-' || c == '_' || c == '.' || c == '@')
            break;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

std::string loadLanguage(SettingsStore& store) {
    return storedLanguage(store.get(languageSection, languageKey));
}

std::string storedLanguage(const std::optional<std::string>& text) {
    if (!text || !isOffered(*text))
        return "";
    return *text;
}

int languageMenuIndex(const std::string& code) {
    for (std::size_t i = 0; i < languageOptions.size(); ++i)
        if (code == languageOptions[i].code)
            return static_cast<int>(i);
    return 0;
}

std::string languageOfMenuIndex(int index) {
    if (index < 0 || index >= static_cast<int>(languageOptions.size()))
        return "";
    return languageOptions[static_cast<std::size_t>(index)].code;
}

std::string translationToLoad(const std::string& choice, const std::vector<std::string>& desktopLanguages) {
    const std::string chosen = storedLanguage(choice);
    if (chosen == "en")
        return "";
    if (!chosen.empty())
        return chosen;
    for (const std::string& locale : desktopLanguages) {
        const std::string language = languagePart(locale);
        // English ends the search: "en-GB" ahead of "de-DE" loads nothing rather than German.
        if (language == "en")
            return "";
        // The empty test is needed because "" is itself an offered code; "C" becomes "c" and is
        // passed over.
        if (!language.empty() && isOffered(language))
            return language;
    }
    return "";
}

} // namespace hb

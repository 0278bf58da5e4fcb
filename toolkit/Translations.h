#pragma once
// The program in the player's language: the translations installed at start
// and the words the windows put the core's texts in.
//
// With no translation installed every function here gives the program's own
// English texts and numbers exactly as they always were.
#include "game/Wording.h"

#include <QString>

#include <optional>
#include <string>

class QTranslator;

namespace hb {

// Installs the program's translation and Qt's own for the language
// `translationToLoad` picks from the stored choice and the desktop's
// languages (QLocale::system().uiLanguages(), which follows LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG). Numbers and dates then follow that
// language's locale. Returns the language installed, "" for English.
// Call once, before the first window is made.
std::string installTranslations(const std::string& storedChoice);

// Installs the translation of one language ("de", "fr", "es"), replacing any
// installed before; "" removes them all. False when the program has none for
// it. For tests, and for installTranslations.
bool useLanguage(const std::string& language);

// Installs any translator in the program's place, as if it were a language
// of the program's own (a test's pseudo-translation); nullptr removes it.
void useTranslator(QTranslator* translator, const std::string& language);

// The language installed, "" while the program speaks its own English.
const std::string& activeLanguage();
bool translationActive();

// The core's words in the player's language (the English ones while no
// translation is installed).
const Wording& shownWording();
// A text of the core, marked with HB_TEXT, in the player's language.
QString coreText(const char* source);
QString coreText(const std::string& source);
// A whole number as the player reads it.
QString shownNumber(long long n);
// A date written in English words ("18 August 1999") as the player's
// language writes it; any other text as it is.
QString shownDate(const std::string& englishDate);

// A text of the core in `language`, whatever is installed: the Language
// menu's notice speaks the language chosen.
QString coreTextIn(const std::string& language, const char* source);

} // namespace hb

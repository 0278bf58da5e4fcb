#pragma once
#include <string>

namespace hb {

class Questions;

// Tells the player, in the language chosen (`storedLanguage` as stored; for
// the desktop's, the one a start would load), that it applies at the next
// start.
void showLanguageNotice(const std::string& storedLanguage, Questions& questions);

} // namespace hb

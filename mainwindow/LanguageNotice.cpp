#include "LanguageNotice.h"

#include "game/LanguageChoice.h"
#include "game/PlayerQuestions.h"
#include "toolkit/Translations.h"

#include <QLocale>
#include <QStringList>
#include <vector>

namespace hb {

// The notice speaks the language chosen: for the desktop's, the one a start
// would load.
void showLanguageNotice(const std::string& storedLanguage, Questions& questions) {
    std::vector<std::string> desktop;
    for (const QString& name : QLocale::system().uiLanguages())
        desktop.push_back(name.toStdString());
    const std::string language = translationToLoad(storedLanguage, desktop);
    questions.messageBox(coreTextIn(language, languageNoticeText).toStdString(), styleInformation,
                         coreTextIn(language, languageNoticeTitle).toStdString());
}

} // namespace hb

/*
 * Keeps the installed translation in one shared state and answers all requests for texts, numbers
 * and dates from it. Installing a language first removes whatever was there, then loads the
 * translators and sets the default locale. The stored language name doubles as the switch: while
 * it is empty, the wording falls back to the plain English of its base class. Since that is looked
 * up on each call, a change of language affects the next text asked for, but not texts already
 * shown.
 */
#include "Translations.h"

#include "game/LanguageChoice.h"

#include <QCoreApplication>
#include <QDate>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace hb {

namespace {

// The program's translations are compiled into it under this prefix.
const QString translationsFolder = QStringLiteral(":/i18n");

// The program's and Qt's translators are owned here. The foreign one is only borrowed, so its
// owner must keep it alive until it is removed. An empty language means English.
struct Installed {
    std::string language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QTranslator* foreign = nullptr;
};

Installed& installed() {
    static Installed state;
    return state;
}

// Returns to plain English: translators are taken out of the application before the owned ones are
// destroyed, and the default locale goes back to the system's. Harmless when nothing is installed.
void removeAll() {
    Installed& s = installed();
    if (s.program)
        QCoreApplication::removeTranslator(s.program.get());
    if (s.qt)
        QCoreApplication::removeTranslator(s.qt.get());
    if (s.foreign)
        QCoreApplication::removeTranslator(s.foreign);
    s.program.reset();
    s.qt.reset();
    s.foreign = nullptr;
    s.language.clear();
    QLocale::setDefault(QLocale::system());
}

std::unique_ptr<QTranslator> programTranslator(const std::string& language) {
    auto translator = std::make_unique<QTranslator>();
    // "de" loads huebreaker_de from the resources. A failed load gives null, which callers take as
    // having no such translation.
    if (!translator->load(QStringLiteral("huebreaker_%1").arg(QString::fromStdString(language)),
                          translationsFolder))
        return nullptr;
    return translator;
}

// Holds no state of its own; each method checks the installed language when called, so a single
// object serves across changes of language.
class QtWording : public Wording {
public:
    std::string text(const char* source) const override {
        if (!translationActive())
            return Wording::text(source);
        return QCoreApplication::translate(coreTextContext, source).toStdString();
    }
    std::string counted(const char* source, const char* one, long long n) const override {
        if (!translationActive())
            return Wording::counted(source, one, n);
        // Qt picks the plural form from the number, using the rules in the translation, so the
        // separate English singular is needed only by the base class.
        return QCoreApplication::translate(coreTextContext, source, nullptr, static_cast<int>(n))
            .toStdString();
    }
    std::string number(long long n) const override {
        if (!translationActive())
            return Wording::number(n);
        return QLocale().toString(n).toStdString();
    }
    std::string tenths(long long n) const override {
        if (!translationActive())
            return Wording::tenths(n);
        // The number counts tenths: 123 is 12.3, written "12,3" in a German locale.
        return QLocale().toString(static_cast<double>(n) / 10.0, 'f', 1).toStdString();
    }
    std::string hundredths(long long n) const override {
        if (!translationActive())
            return Wording::hundredths(n);
        return QLocale().toString(static_cast<double>(n) / 100.0, 'f', 2).toStdString();
    }
};

} // namespace

bool useLanguage(const std::string& language) {
    // Runs before the load, so an unknown language leaves the program in English and not in the
    // language it had before.
    removeAll();
    if (language.empty())
        return true;
    auto program = programTranslator(language);
    if (!program)
        return false;
    Installed& s = installed();
    s.program = std::move(program);
    QCoreApplication::installTranslator(s.program.get());
    // Qt's own texts: the buttons of message boxes, the colour chooser, the
    // file chooser. Without them installed those stay in English.
    auto qt = std::make_unique<QTranslator>();
    // Qt's own translation is optional: if it cannot be loaded, the language still counts as
    // installed.
    if (qt->load(QStringLiteral("qtbase_%1").arg(QString::fromStdString(language)),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        s.qt = std::move(qt);
        QCoreApplication::installTranslator(s.qt.get());
    }
    s.language = language;
    QLocale::setDefault(QLocale(QString::fromStdString(language)));
    return true;
}

// Takes no ownership of the translator. The language must not be empty, or the translation would
// count as inactive. The default locale stays the system's, unlike with useLanguage.
void useTranslator(QTranslator* translator, const std::string& language) {
    removeAll();
    if (!translator)
        return;
    Installed& s = installed();
    s.foreign = translator;
    QCoreApplication::installTranslator(translator);
    s.language = language;
}

std::string installTranslations(const std::string& storedChoice) {
    std::vector<std::string> desktop;
    for (const QString& name : QLocale::system().uiLanguages())
        desktop.push_back(name.toStdString());
    const std::string language = translationToLoad(storedChoice, desktop);
    // English and a translation that fails to load both end in the empty result.
    if (language.empty() || !useLanguage(language))
        return "";
    return language;
}

// Refers to the shared state itself, so a kept reference shows later changes of language.
const std::string& activeLanguage() {
    return installed().language;
}

bool translationActive() {
    return !installed().language.empty();
}

const Wording& shownWording() {
    static const QtWording words;
    return words;
}

QString coreText(const char* source) {
    return QString::fromStdString(shownWording().text(source));
}

QString coreText(const std::string& source) {
    return coreText(source.c_str());
}

QString shownNumber(long long n) {
    return QString::fromStdString(shownWording().number(n));
}

QString shownDate(const std::string& englishDate) {
    const QString text = QString::fromStdString(englishDate);
    if (!translationActive())
        return text;
    // The incoming month names are English, so the C locale reads them; the default locale may by
    // now expect another language's names.
    const QDate date = QLocale::c().toDate(text, QStringLiteral("d MMMM yyyy"));
    if (!date.isValid())
        return text;
    //: How a day of the year is written, in the codes of QDate::toString: "d MMMM yyyy" is 18 August 1999.
    return QLocale().toString(date, QCoreApplication::translate("hb::Translations", "d MMMM yyyy"));
}

QString coreTextIn(const std::string& language, const char* source) {
    if (language.empty() || language == "en")
        return QString::fromUtf8(source);
    // Loaded for this call only and never installed, so the language in use is not disturbed.
    const auto translator = programTranslator(language);
    if (!translator)
        return QString::fromUtf8(source);
    const QString text = translator->translate(coreTextContext, source);
    // A translator returns an empty text for a source it does not know; the English one then
    // stands in.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace hb

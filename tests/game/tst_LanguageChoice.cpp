// The language choice: what a stored text stands for, the menu's entries,
// which translation a start loads from the choice and the desktop's
// languages, and the choice's own place in the store, read after the 53
// keys and written only once the player has made one.
#include "Fakes.h"
#include "StoredSettings.h"
#include "game/LanguageChoice.h"
#include "game/Module.h"
#include "game/Settings.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

// Follows a language code from stored text to choice, between choice and menu index, from choice
// and desktop languages to a translation, and through a save to a FakeStore and back. An empty
// choice means the desktop's language, and unusable input turns into it; an empty result of
// translationToLoad means that no translation is loaded. The tests that save or load share the
// global theModule, so each sets it anew, from fullSettings or a fresh Module, before using it.
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

std::vector<std::string> split(const QString& languages) {
    // Skipping empty parts turns an empty text into an empty list; otherwise the row without a
    // desktop language would hand over one language with an empty name.
    std::vector<std::string> out;
    for (const QString& l : languages.split(u' ', Qt::SkipEmptyParts))
        out.push_back(l.toStdString());
    return out;
}

} // namespace

class TestLanguageChoice : public QObject {
    Q_OBJECT
private slots:
    void storedText_data() {
        QTest::addColumn<std::optional<std::string>>("text");
        QTest::addColumn<QString>("choice");
        QTest::newRow("absent") << std::optional<std::string>() << "";
        QTest::newRow("empty") << std::optional<std::string>("") << "";
        QTest::newRow("English") << std::optional<std::string>("en") << "en";
        QTest::newRow("German") << std::optional<std::string>("de") << "de";
        QTest::newRow("French") << std::optional<std::string>("fr") << "fr";
        QTest::newRow("Spanish") << std::optional<std::string>("es") << "es";
        // The codes have to match exactly. Case, a country or a trailing blank is not put right,
        // so "DE" and "de_DE" both become the empty choice, although translationToLoad does accept
        // country forms among the desktop's languages.
        QTest::newRow("a language the program does not speak") << std::optional<std::string>("it") << "";
        QTest::newRow("upper case") << std::optional<std::string>("DE") << "";
        QTest::newRow("a locale name") << std::optional<std::string>("de_DE") << "";
        QTest::newRow("a blank after it") << std::optional<std::string>("de ") << "";
        QTest::newRow("the menu's text") << std::optional<std::string>("Deutsch") << "";
        QTest::newRow("hostile") << std::optional<std::string>(std::string(100000, 'x')) << "";
    }
    void storedText() {
        QFETCH(std::optional<std::string>, text);
        QFETCH(QString, choice);
        QCOMPARE(QString::fromStdString(storedLanguage(text)), choice);
    }

    void menuEntries() {
        const char* codes[] = {"", "en", "de", "fr", "es"};
        // The French literal is broken after \xA7 because a hex escape takes in every hex digit
        // that follows, and the a of "ais" is one. The bytes C3 A7 are the UTF-8 form of c with a
        // cedilla.
        const char* texts[] = {"System Default", "English", "Deutsch",
                               "Fran\xC3\xA7"
                               "ais",
                               "Espa\xC3\xB1"
                               "ol"};
        // Position, code and text are tied together in both directions: entry 2 must read
        // "Deutsch", "de" must give 2 and 2 must give "de". Reordering languageOptions therefore
        // fails here.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(QString::fromUtf8(languageOptions[std::size_t(i)].menuText),
                     QString::fromUtf8(texts[i]));
            QCOMPARE(languageMenuIndex(codes[i]), i);
            QCOMPARE(QString::fromStdString(languageOfMenuIndex(i)), QString::fromLatin1(codes[i]));
        }
        // An unknown code selects entry 0, and an index just outside the list on either side gives
        // the empty choice, so neither leads to a language that is not there.
        QCOMPARE(languageMenuIndex("xx"), 0);
        QCOMPARE(QString::fromStdString(languageOfMenuIndex(5)), QString());
        QCOMPARE(QString::fromStdString(languageOfMenuIndex(-1)), QString());
    }

    void translationLoaded_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("desktop"); // the desktop's languages, first first
        QTest::addColumn<QString>("loaded");
        QTest::newRow("desktop German") << ""
                                        << "de-DE de"
                                        << "de";
        QTest::newRow("desktop Austrian German") << ""
                                                 << "de_AT.UTF-8"
                                                 << "de";
        QTest::newRow("desktop Canadian French") << ""
                                                 << "fr-CA"
                                                 << "fr";
        QTest::newRow("desktop Mexican Spanish") << ""
                                                 << "es-MX es"
                                                 << "es";
        QTest::newRow("desktop English") << ""
                                         << "en-GB en"
                                         << "";
        QTest::newRow("desktop C") << ""
                                   << "C"
                                   << "";
        QTest::newRow("no desktop language") << ""
                                             << ""
                                             << "";
        // The desktop's languages are tried in order, and one the program does not speak is passed
        // over: it-IT and it are skipped, fr is taken.
        QTest::newRow("Italian, then French") << ""
                                              << "it-IT it fr"
                                              << "fr";
        // English ends the search although it has nothing to load. Were it passed over like
        // Italian, the German after it would be loaded.
        QTest::newRow("English before German") << ""
                                               << "en-US de"
                                               << "";
        // Here the empty result is the answer for English. Treating it as a missing choice would
        // go on to the desktop and load German.
        QTest::newRow("English chosen on a German desktop") << "en"
                                                            << "de-DE"
                                                            << "";
        QTest::newRow("Spanish chosen on a German desktop") << "es"
                                                            << "de-DE"
                                                            << "es";
        QTest::newRow("a bad choice follows the desktop") << "xx"
                                                          << "fr-FR"
                                                          << "fr";
    }
    void translationLoaded() {
        QFETCH(QString, choice);
        QFETCH(QString, desktop);
        QFETCH(QString, loaded);
        QCOMPARE(QString::fromStdString(translationToLoad(choice.toStdString(), split(desktop))), loaded);
    }

    // The choice is stored under Interface/Language, after everything
    // else, and read back.
    void choiceStoredAndReadBack_data() {
        QTest::addColumn<QString>("choice");
        for (const char* code : {"en", "de", "fr", "es"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void choiceStoredAndReadBack() {
        QFETCH(QString, choice);
        theModule = fullSettings();
        theModule.language = choice.toStdString();
        FakeStore store;
        ScriptedQuestions questions;
        QVERIFY(saveSettings(theModule, store, questions));
        QCOMPARE(QString::fromStdString(store.value("Interface", "Language")), choice);
        QVERIFY(store.saveOrder.back() == (FakeStore::Key{"Interface", "Language"}));
        QCOMPARE(QString::fromStdString(loadLanguage(store)), choice);
        // Clearing the module first makes sure that the language compared below was read from the
        // store and not left over from before the save.
        theModule = Module{};
        loadSettings(theModule, store);
        QCOMPARE(QString::fromStdString(theModule.language), choice);
    }

    // A value the program cannot use is the desktop's language, and changes
    // nothing of how the other keys are read; the next save puts the
    // desktop's choice in its place.
    void badValueIsTheDesktopsLanguage() {
        FakeStore store;
        // The store is otherwise filled from fullStore, so that the player name read below can
        // show that the bad language does not keep other keys from loading.
        for (const auto& [key, text] : fullStore())
            store.values[key] = text;
        store.values[{"Interface", "Language"}] = "Klingon";
        theModule = Module{};
        loadSettings(theModule, store);
        QCOMPARE(QString::fromStdString(theModule.language), QString());
        QCOMPARE(QString::fromStdString(theModule.playerName), QString("Ann"));
        QVERIFY(!store.keptAsFound);
        ScriptedQuestions questions;
        QVERIFY(saveSettings(theModule, store, questions));
        QCOMPARE(QString::fromStdString(store.value("Interface", "Language")), QString());
    }

    // A store that never held a choice gets none while the player keeps the
    // desktop's language: its file stays as it was.
    void noChoiceWritesNothing() {
        theModule = fullSettings();
        FakeStore store;
        ScriptedQuestions questions;
        QVERIFY(saveSettings(theModule, store, questions));
        QVERIFY(!store.has("Interface", "Language"));
    }

    // Back to the desktop's language after a choice: the stored choice is
    // emptied, not left behind.
    void backToTheDesktopsLanguage() {
        FakeStore store;
        store.values[{"Interface", "Language"}] = "de";
        theModule = Module{};
        loadSettings(theModule, store);
        QCOMPARE(QString::fromStdString(theModule.language), QString("de"));
        theModule.language = languageOfMenuIndex(0);
        ScriptedQuestions questions;
        QVERIFY(saveSettings(theModule, store, questions));
        // The key has to be present with an empty value. noChoiceWritesNothing is the other side
        // of it: without an earlier stored choice, the save must not create the key.
        QVERIFY(store.has("Interface", "Language"));
        QCOMPARE(QString::fromStdString(store.value("Interface", "Language")), QString());
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_LanguageChoice.moc"

// The translations as the program installs them: the core's pieced texts in
// each language with its plural forms and numbers, the English program left
// as it was, the notice in the language chosen, and the help document in the
// player's language.
#include "game/BestTimes.h"
#include "game/BoardNames.h"
#include "game/GameAnalysis.h"
#include "game/HistoryStatistics.h"
#include "game/LanguageChoice.h"
#include "toolkit/QtLauncher.h"
#include "toolkit/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace hb;

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { useLanguage(""); }

    void timeInWords_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("words");
        QTest::newRow("English, none installed") << "" << 1 << 0 << 5 << "1 hour, 0 minutes, 5 seconds";
        QTest::newRow("German") << "de" << 1 << 0 << 5 << "1 Stunde, 0 Minuten, 5 Sekunden";
        QTest::newRow("German plural") << "de" << 2 << 1 << 1 << "2 Stunden, 1 Minute, 1 Sekunde";
        // French counts zero as one.
        QTest::newRow("French zero") << "fr" << 0 << 0 << 0 << "0 seconde";
        QTest::newRow("French plural") << "fr" << 0 << 2 << 0 << "2 minutes, 0 seconde";
        QTest::newRow("Spanish") << "es" << 0 << 1 << 59 << "1 minuto, 59 segundos";
    }
    void timeInWords() {
        QFETCH(QString, language);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(QString, words);
        QVERIFY(useLanguage(language.toStdString()));
        QCOMPARE(QString::fromStdString(hb::timeInWords(hours, minutes, seconds, shownWording())), words);
    }

    // Figures are written as the language writes numbers; the English
    // program writes them as it always did, whatever the desktop's locale.
    void figures_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("played");
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("bits"); // the analysis' closing line
        QTest::newRow("English") << ""
                                 << "12345"
                                 << "4.5"
                                 << "10.34";
        QTest::newRow("German") << "de"
                                << "12.345"
                                << "4,5"
                                << "10,34";
        QTest::newRow("French") << "fr" << QString::fromUtf8("12\u202F345") << "4,5"
                                << "10,34";
        QTest::newRow("Spanish") << "es"
                                 << "12.345"
                                 << "4,5"
                                 << "10,34";
    }
    void figures() {
        QFETCH(QString, language);
        QFETCH(QString, played);
        QFETCH(QString, average);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(useLanguage(language.toStdString()));
        HistoryStatistics s;
        s.played = 12345;
        s.averageTenths = 45;
        const StatisticsTexts texts = statisticsTexts(s, shownWording());
        QCOMPARE(QString::fromStdString(texts.played), played);
        QCOMPARE(QString::fromStdString(texts.averageGuesses), average);
        QTEST(QString::fromStdString(bitsText(10.3449, shownWording())), "bits");
        QLocale::setDefault(QLocale::c());
    }

    // The names a screen reader speaks, pieced together in each language.
    void screenReaderNames_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("none");
        QTest::newRow("English") << ""
                                 << "Row 3 marks: 2 black, 1 white"
                                 << "Row 10 marks: none yet";
        QTest::newRow("German") << "de" << QString::fromUtf8("Reihe 3, Wertung: 2 schwarz, 1 weiß")
                                << "Reihe 10, Wertung: noch keine";
        QTest::newRow("Spanish") << "es"
                                 << "Fila 3, marcas: 2 negra(s), 1 blanca(s)"
                                 << QString::fromUtf8("Fila 10, marcas: todavía ninguna");
    }
    void screenReaderNames() {
        QFETCH(QString, language);
        QFETCH(QString, marks);
        QFETCH(QString, none);
        QVERIFY(useLanguage(language.toStdString()));
        QCOMPARE(QString::fromStdString(marksName(3, true, 2, 1, shownWording())), marks);
        QCOMPARE(QString::fromStdString(marksName(10, false, 0, 0, shownWording())), none);
    }

    // A stored aids text is shown in the player's words, and an unknown one
    // as it is stored.
    void storedAidsShownTranslated() {
        QVERIFY(useLanguage("de"));
        BestTimeRecord record{"Ann", 0, 1, 5, 4, "Off"};
        QCOMPARE(QString::fromStdString(bestTimeDisplay(record, shownWording()).gameAids), QString("Aus"));
        record.gameAids = "Maybe";
        QCOMPARE(QString::fromStdString(bestTimeDisplay(record, shownWording()).gameAids), QString("Maybe"));
        QCOMPARE(QString::fromStdString(record.gameAids), QString("Maybe"));
    }

    void installing() {
        QVERIFY(!translationActive());
        QVERIFY(!useLanguage("it"));
        QVERIFY(!translationActive());
        QVERIFY(useLanguage("es"));
        QCOMPARE(QString::fromStdString(activeLanguage()), QString("es"));
        QCOMPARE(coreText("Done"), QString("Listo"));
#ifndef Q_OS_WIN // Qt's own translations are a Debian package; the Windows program has none
        // Qt's own texts come with it: the message boxes' buttons.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8("&Sí"));
#endif
        QVERIFY(useLanguage(""));
        QCOMPARE(coreText("Done"), QString("Done"));
        QCOMPARE(shownNumber(1296), QString("1296"));
    }

    // The notice of a new choice speaks the language chosen, whatever is
    // installed.
    void noticeInTheChosenLanguage() {
        QVERIFY(useLanguage("fr"));
        QCOMPARE(coreTextIn("de", languageNoticeText),
                 QString::fromUtf8("Die neue Sprache gilt ab dem nächsten Start von Huebreaker."));
        QCOMPARE(coreTextIn("en", languageNoticeText), QString::fromUtf8(languageNoticeText));
        QCOMPARE(coreTextIn("", languageNoticeText), QString::fromUtf8(languageNoticeText));
    }

    // The help opens in the player's language where it is installed, else
    // in English.
    void helpInThePlayersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("opened");
        QTest::newRow("English") << ""
                                 << "help.html";
        QTest::newRow("German") << "de"
                                << "help_de.html";
        QTest::newRow("Spanish, not installed here") << "es"
                                                     << "help.html";
    }
    void helpInThePlayersLanguage() {
#ifdef Q_OS_WIN
        QSKIP("the viewer here is a shell script; on Windows the shell opens the help (tests/windows)");
#else
        QFETCH(QString, language);
        QFETCH(QString, opened);
        QTemporaryDir dir;
        for (const char* name : {"help.html", "help_de.html"}) {
            QFile doc(dir.filePath(name));
            QVERIFY(doc.open(QIODevice::WriteOnly));
        }
        const QString viewer = dir.filePath("viewer");
        QFile script(viewer);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(dir.filePath("opened")).toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        QVERIFY(useLanguage(language.toStdString()));
        QtLauncher launcher(viewer, {dir.filePath("help.html")});
        launcher.openHelp([](const Launcher::HelpFailure&) { QFAIL("the help was not opened"); });
        QTRY_COMPARE(launcher.viewersRunning(), 0);
        QFile result(dir.filePath("opened"));
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(result.readAll()), dir.filePath(opened));
#endif
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_Translations.moc"

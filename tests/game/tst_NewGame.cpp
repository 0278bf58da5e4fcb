// The rules behind the new game dialog: counts, preselection, the name box at
// load, masking and what Play makes of the name box.
#include "DialogChoices.h"
#include "game/NewGame.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

// Every test here passes its whole input as arguments and compares what comes back, so no global
// settings are involved and no init is needed. Qt Test runs each slot once for every row of the
// slot with the same name plus _data.
class TestNewGame : public QObject {
    Q_OBJECT
private slots:
    void permutationsCount_data();
    void permutationsCount();
    void thousandsCommas_data();
    void thousandsCommas();
    void storedValuesPreselect_data();
    void storedValuesPreselect();
    void entryTexts_data();
    void entryTexts();
    void maskingTrigger_data();
    void maskingTrigger();
    void nameAtLoad_data();
    void nameAtLoad();
    void playOutcome_data();
    void playOutcome();
};

void TestNewGame::permutationsCount_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<QString>("expected");
    // Repetition is allowed, so the count is colours to the power of size: 6 x 6 x 6 x 6 = 1296.
    QTest::newRow("four markers, six colours") << 4 << 6 << "1,296";
    QTest::newRow("four markers, eight colours") << 4 << 8 << "4,096";
    QTest::newRow("six markers, six colours") << 6 << 6 << "46,656";
    // 8 to the power of 6 is 262144, the largest count a game type gives.
    QTest::newRow("six markers, eight colours") << 6 << 8 << "262,144";
    // Values that are no game type count as six markers, eight colours.
    QTest::newRow("size 5 counts as six") << 5 << 6 << "46,656";
    // Only the colours are replaced here. The size 4 is valid and stays, giving 8 to the power of
    // 4.
    QTest::newRow("colours 0 counts as eight") << 4 << 0 << "4,096";
}

void TestNewGame::permutationsCount() {
    QFETCH(int, size);
    QFETCH(int, colours);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(withThousandsCommas(permutations(size, colours))), expected);
}

void TestNewGame::thousandsCommas_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << "0";
    // 999 and 1000 stand on either side of the point where the first comma appears.
    QTest::newRow("three digits, no comma") << qint64(999) << "999";
    QTest::newRow("four digits") << qint64(1000) << "1,000";
    QTest::newRow("seven digits, two commas") << qint64(1234567) << "1,234,567";
    // The sign is not a digit of a group: the five digits split as 46 and 656, and the minus goes
    // in front.
    QTest::newRow("negative") << qint64(-46656) << "-46,656";
}

void TestNewGame::thousandsCommas() {
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(withThousandsCommas(value)), expected);
}

// One stored number is put through both the size and the colours mapping, so each row shows how
// the two treat the same value. The entry columns are list positions, counted from 0.
void TestNewGame::storedValuesPreselect_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("sizeEntry");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("coloursEntry");
    QTest::addColumn<int>("colours");
    // 0 selects the first entry of both lists, four markers and six colours. This differs from
    // permutations, which counts 0 colours as eight.
    QTest::newRow("0") << 0 << 0 << 4 << 0 << 6;
    // 4 is a valid size but no valid number of colours, so the colours fall to eight. Apart from
    // 0, that is where every value other than 6 ends up, just as every size other than 4 becomes
    // six.
    QTest::newRow("4") << 4 << 0 << 4 << 1 << 8;
    QTest::newRow("6") << 6 << 1 << 6 << 0 << 6;
    QTest::newRow("5") << 5 << 1 << 6 << 1 << 8;
    QTest::newRow("8") << 8 << 1 << 6 << 1 << 8;
    QTest::newRow("-1") << -1 << 1 << 6 << 1 << 8;
}

void TestNewGame::storedValuesPreselect() {
    QFETCH(int, stored);
    QFETCH(int, sizeEntry);
    QFETCH(int, size);
    QFETCH(int, coloursEntry);
    QFETCH(int, colours);
    QCOMPARE(gameSizeEntryFor(stored), sizeEntry);
    QCOMPARE(int(mappedGameSize(stored)), size);
    QCOMPARE(gameColoursEntryFor(stored), coloursEntry);
    QCOMPARE(int(mappedGameColours(stored)), colours);
}

void TestNewGame::entryTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");    // -1: no change
    QTest::addColumn<int>("colours"); // -1: no change
    // Each text belongs to one list only, so the function for the other list has to leave its
    // value alone.
    QTest::newRow("Four Markers") << "Four Markers" << 4 << -1;
    QTest::newRow("Six Markers") << "Six Markers" << 6 << -1;
    QTest::newRow("Six Colours") << "Six Colours" << -1 << 6;
    QTest::newRow("Eight Colours") << "Eight Colours" << -1 << 8;
    // These entries are matched with their exact letter case, unlike the masking trigger and the
    // test-mode code.
    QTest::newRow("other letter case") << "six markers" << -1 << -1;
    QTest::newRow("placeholder") << "[select]" << -1 << -1;
    QTest::newRow("empty") << "" << -1 << -1;
}

void TestNewGame::entryTexts() {
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(int, colours);
    // value_or turns an empty result into -1, which no entry stands for, so "no change" can be
    // compared as a plain number.
    QCOMPARE(int(gameSizeFromEntry(text.toStdString()).value_or(-1)), size);
    QCOMPARE(int(gameColoursFromEntry(text.toStdString()).value_or(-1)), colours);
}

void TestNewGame::maskingTrigger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("masks");
    // The trigger is the whole text with exactly one blank at its end, in any letter case. The
    // rows below vary the blank and the surroundings one at a time.
    QTest::newRow("capitals with the blank") << "FERNHILL " << true;
    QTest::newRow("lower case with the blank") << "fernhill " << true;
    QTest::newRow("mixed case with the blank") << "FernHill " << true;
    QTest::newRow("without the blank") << "fernhill" << false;
    QTest::newRow("two blanks") << "fernhill  " << false;
    QTest::newRow("leading blank") << " fernhill" << false;
    QTest::newRow("inside a longer name") << "fernhill road" << false;
    QTest::newRow("empty") << "" << false;
}

void TestNewGame::maskingTrigger() {
    QFETCH(QString, text);
    QFETCH(bool, masks);
    QCOMPARE(isMaskingTrigger(text.toStdString()), masks);
}

void TestNewGame::nameAtLoad_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("playerName");
    QTest::newRow("no name") << ""
                             << "[Type your name here] "
                             << "";
    // A stored test-mode code is treated like no name at all: the box shows the placeholder and
    // the player name stays empty, so loading cannot switch the mode on.
    QTest::newRow("test-mode code") << "KIWI"
                                    << "[Type your name here] "
                                    << "";
    QTest::newRow("test-mode code in lower case") << "kiwi"
                                                  << "[Type your name here] "
                                                  << "";
    QTest::newRow("test-mode code in mixed case") << "KiWi"
                                                  << "[Type your name here] "
                                                  << "";
    QTest::newRow("a name") << "Ann"
                            << "Ann"
                            << "Ann";
    // Nothing is trimmed: blanks on either side survive in the box and in the name.
    QTest::newRow("a name with blanks") << " Ann  "
                                        << " Ann  "
                                        << " Ann  ";
    // Only the bare code is special. One more blank makes it an ordinary name.
    QTest::newRow("code with a blank is a name") << "KIWI "
                                                 << "KIWI "
                                                 << "KIWI ";
}

void TestNewGame::nameAtLoad() {
    QFETCH(QString, stored);
    QFETCH(QString, boxText);
    QFETCH(QString, playerName);
    // Inside this method the plain name would find the test slot itself, so the function under
    // test needs the hb:: in front.
    const NameAtLoad n = hb::nameAtLoad(stored.toStdString());
    QCOMPARE(QString::fromStdString(n.boxText), boxText);
    QCOMPARE(QString::fromStdString(n.playerName), playerName);
}

void TestNewGame::playOutcome_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<QString>("playerName");
    QTest::addColumn<QString>("caption");
    const QString plain = "Huebreaker 2.0";
    QTest::newRow("empty") << "" << false << "" << plain;
    QTest::newRow("placeholder, no blank") << "[Type your name here]" << false << "" << plain;
    QTest::newRow("placeholder, one blank") << "[Type your name here] " << false << "" << plain;
    // The placeholder still counts as untouched with up to two blanks after it.
    QTest::newRow("placeholder, two blanks") << "[Type your name here]  " << false << "" << plain;
    // From the third blank on the text is taken as a name and kept with its blanks, also inside
    // the brackets of the caption.
    QTest::newRow("placeholder, three blanks is a name")
        << "[Type your name here]   " << false << "[Type your name here]   "
        << "Huebreaker 2.0  [[Type your name here]   ]";
    // Typed without masking, the code gives neither the mode nor a player of that name.
    QTest::newRow("code typed openly") << "KIWI" << false << "" << plain;
    QTest::newRow("code typed openly, lower case") << "kiwi" << false << "" << plain;
    QTest::newRow("code masked") << "KIWI" << true << "KIWI"
                                 << "Huebreaker 2.0 [Test Mode]";
    // Masked, the code is accepted in any letter case, but the player name always comes out in
    // capitals. The caption has one blank before the bracket here and two before a player's name.
    QTest::newRow("code masked, lower case") << "kiwi" << true << "KIWI"
                                             << "Huebreaker 2.0 [Test Mode]";
    QTest::newRow("code masked, mixed case") << "kIwI" << true << "KIWI"
                                             << "Huebreaker 2.0 [Test Mode]";
    // While the box is masked, any text other than the code is dropped: the player name is empty
    // and the caption plain.
    QTest::newRow("other masked text") << "Ann" << true << "" << plain;
    QTest::newRow("masked and empty") << "" << true << "" << plain;
    QTest::newRow("a name") << "Ann" << false << "Ann"
                            << "Huebreaker 2.0  [Ann]";
    QTest::newRow("a name with blanks kept") << "  Ann Lee " << false << "  Ann Lee "
                                             << "Huebreaker 2.0  [  Ann Lee ]";
}

void TestNewGame::playOutcome() {
    QFETCH(QString, text);
    QFETCH(bool, masked);
    QFETCH(QString, playerName);
    QFETCH(QString, caption);
    // The version is passed in, so the expected captions do not depend on the program's own
    // number. The hb:: is needed because the slot has the same name.
    const PlayOutcome o = hb::playOutcome(text.toStdString(), masked, "2.0");
    QCOMPARE(QString::fromStdString(o.playerName), playerName);
    QCOMPARE(QString::fromStdString(o.caption), caption);
}

QTEST_GUILESS_MAIN(TestNewGame)
#include "tst_NewGame.moc"

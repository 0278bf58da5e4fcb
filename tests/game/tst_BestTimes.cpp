// The best-time records: the game types, the replace rule and the texts of
// the results and best times windows.
#include "game/BestTimes.h"

#include <QTest>

using namespace hb;

// Registers both structs with Qt's meta-type system, which carries them through the data tables.
// The macro specialises a template at global scope, so it has to stay outside namespace hb.
Q_DECLARE_METATYPE(hb::BestTimeRecord)
Q_DECLARE_METATYPE(hb::WonGame)

namespace hb {
// QCOMPARE calls this to print both records when they differ. It sits in hb because the lookup
// goes by the namespace of the argument's type; moved elsewhere, it would not be found.
char* toString(const BestTimeRecord& r) {
    // The QByteArray from toUtf8 dies at the end of this statement, so its bytes are copied to the
    // heap. Qt Test owns the copy and frees it with delete[].
    return qstrdup(QString("{name \"%1\", %2:%3:%4, guesses %5, aids \"%6\"}")
                       .arg(QString::fromStdString(r.name))
                       .arg(r.hours)
                       .arg(r.minutes)
                       .arg(r.seconds)
                       .arg(r.guesses)
                       .arg(QString::fromStdString(r.gameAids))
                       .toUtf8()
                       .constData());
}
} // namespace hb

namespace {

BestTimeRecord record(const char* name, int h, int m, int s, int guesses, const char* aids) {
    return {name, std::int16_t(h), std::int16_t(m), std::int16_t(s), std::int16_t(guesses), aids};
}

// A win on four markers and six colours without aids unless changed.
WonGame win(int h, int m, int s, int guesses, const char* name = "Ann") {
    WonGame g;
    g.gameSize = 4;
    g.gameColours = 6;
    g.playerName = name;
    // The second aid is the ban on repeats, so a game without aids has preview false and
    // repetition true. The aids rows in offer_data expect "Off" for this pair alone.
    g.colourPreview = false;
    g.colourRepetition = true;
    g.hours = std::int16_t(h);
    g.minutes = std::int16_t(m);
    g.seconds = std::int16_t(s);
    g.guesses = std::int16_t(guesses);
    return g;
}

WonGame withType(WonGame g, int size, int colours) {
    g.gameSize = std::int16_t(size);
    g.gameColours = std::int16_t(colours);
    return g;
}

WonGame withAids(WonGame g, bool preview, bool repetition) {
    g.colourPreview = preview;
    g.colourRepetition = repetition;
    return g;
}

} // namespace

// A slot with a partner named with _data runs once for each row the partner adds. The two are tied
// by name alone, so they must be renamed together.
class TestBestTimes : public QObject {
    Q_OBJECT
private slots:
    void gameTypeIndex_data();
    void gameTypeIndex();
    void timeInWords_data();
    void timeInWords();
    void display_data();
    void display();
    void offer_data();
    void offer();
    void offerTouchesOnlyItsType();
    void kept_data();
    void kept();
    void clear_data();
    void clear();
    void resultsTexts();
};

void TestBestTimes::gameTypeIndex_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("4/6") << 4 << 6 << 0 << "Four Markers, Six Colours";
    QTest::newRow("4/8") << 4 << 8 << 1 << "Four Markers, Eight Colours";
    QTest::newRow("6/6") << 6 << 6 << 2 << "Six Markers, Six Colours";
    QTest::newRow("6/8") << 6 << 8 << 3 << "Six Markers, Eight Colours";
    // Pairs that are no game type fall back to 0 rather than to an invalid index. The pair is
    // judged as a whole: 6/7 gives 0, not the 2 that six markers alone might suggest.
    QTest::newRow("0/0 is no type") << 0 << 0 << 0 << "Four Markers, Six Colours";
    QTest::newRow("5/8 is no type") << 5 << 8 << 0 << "Four Markers, Six Colours";
    QTest::newRow("6/7 is no type") << 6 << 7 << 0 << "Four Markers, Six Colours";
}

void TestBestTimes::gameTypeIndex() {
    QFETCH(int, size);
    QFETCH(int, colours);
    QFETCH(int, index);
    QFETCH(QString, name);
    // The hb:: is required. Inside this class the unqualified name finds the test slot of the same
    // name, which takes no arguments and hides the function under test.
    const int i = hb::gameTypeIndex(size, colours);
    // A failed QCOMPARE leaves the function, so a wrong index is reported here before it can be
    // used to subscript gameTypeNames.
    QCOMPARE(i, index);
    QCOMPARE(QString(gameTypeNames[std::size_t(i)]), name);
}

// Units above the first non-zero one are left out, but everything below it is spelled out even at
// zero: 1:00:05 becomes "1 hour, 0 minutes, 5 seconds". The singular is used for exactly 1, so 0
// takes the plural.
void TestBestTimes::timeInWords_data() {
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");
    QTest::addColumn<QString>("words");
    QTest::newRow("0:00:00") << 0 << 0 << 0 << "0 seconds";
    QTest::newRow("0:00:01") << 0 << 0 << 1 << "1 second";
    QTest::newRow("0:00:59") << 0 << 0 << 59 << "59 seconds";
    QTest::newRow("0:01:01") << 0 << 1 << 1 << "1 minute, 1 second";
    QTest::newRow("0:02:00") << 0 << 2 << 0 << "2 minutes, 0 seconds";
    QTest::newRow("1:00:00") << 1 << 0 << 0 << "1 hour, 0 minutes, 0 seconds";
    QTest::newRow("1:00:05") << 1 << 0 << 5 << "1 hour, 0 minutes, 5 seconds";
    QTest::newRow("2:01:01") << 2 << 1 << 1 << "2 hours, 1 minute, 1 second";
    QTest::newRow("12:30:09") << 12 << 30 << 9 << "12 hours, 30 minutes, 9 seconds";
}

void TestBestTimes::timeInWords() {
    QFETCH(int, h);
    QFETCH(int, m);
    QFETCH(int, s);
    QFETCH(QString, words);
    QCOMPARE(QString::fromStdString(hb::timeInWords(h, m, s)), words);
}

// The placeholders are chosen field by field, not for the record as a whole, so later rows mix
// real values with "Not Set" or "No Time".
void TestBestTimes::display_data() {
    QTest::addColumn<BestTimeRecord>("r");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("guesses");
    QTest::addColumn<QString>("aids");
    QTest::addColumn<QString>("time");
    QTest::newRow("unset") << BestTimeRecord{} << "Not Set"
                           << "Not Set"
                           << "Not Set"
                           << "No Time";
    QTest::newRow("00:00:01") << record("Ann", 0, 0, 1, 3, "Off") << "Ann"
                              << "3"
                              << "Off"
                              << "00:00:01";
    QTest::newRow("00:05:07") << record("Ann", 0, 5, 7, 10, "On") << "Ann"
                              << "10"
                              << "On"
                              << "00:05:07";
    QTest::newRow("01:00:00") << record("Ann", 1, 0, 0, 4, "On") << "Ann"
                              << "4"
                              << "On"
                              << "01:00:00";
    QTest::newRow("12:30:09") << record("Ann", 12, 30, 9, 4, "On") << "Ann"
                              << "4"
                              << "On"
                              << "12:30:09";
    QTest::newRow("hours keep all digits") << record("Ann", 123, 4, 5, 4, "On") << "Ann"
                                           << "4"
                                           << "On"
                                           << "123:04:05";
    // A total of zero is how a record says it has no time, so this win cannot be told from an
    // unset time. Its name and guesses still show.
    QTest::newRow("a win at 0:00:00 shows no time") << record("Ann", 0, 0, 0, 2, "Off") << "Ann"
                                                    << "2"
                                                    << "Off"
                                                    << "No Time";
    QTest::newRow("no name, with a time") << record("", 0, 3, 0, 6, "Off") << "Not Set"
                                          << "6"
                                          << "Off"
                                          << "00:03:00";
    // The code stays as it is in these texts; resultsPlayerName, tested in resultsTexts, is what
    // turns it into "Test Mode".
    QTest::newRow("test-mode name kept") << record("KIWI", 0, 0, 9, 1, "Off") << "KIWI"
                                         << "1"
                                         << "Off"
                                         << "00:00:09";
}

void TestBestTimes::display() {
    QFETCH(BestTimeRecord, r);
    QFETCH(QString, name);
    QFETCH(QString, guesses);
    QFETCH(QString, aids);
    QFETCH(QString, time);
    const BestTimeDisplay d = bestTimeDisplay(r);
    QCOMPARE(QString::fromStdString(d.name), name);
    QCOMPARE(QString::fromStdString(d.guesses), guesses);
    QCOMPARE(QString::fromStdString(d.gameAids), aids);
    QCOMPARE(QString::fromStdString(d.gameTime), time);
}

void TestBestTimes::offer_data() {
    QTest::addColumn<int>("storedIndex");
    QTest::addColumn<BestTimeRecord>("stored");
    QTest::addColumn<WonGame>("game");
    QTest::addColumn<int>("replaced"); // -1: nothing changed
    QTest::addColumn<BestTimeRecord>("after");

    // The base for the comparisons is 300 seconds. A win in 299 replaces it, while 300 and 301 do
    // not. The guesses in those rows point the other way, to show that they play no part.
    const BestTimeRecord fiveMinutes = record("Bob", 0, 5, 0, 4, "Off");
    QTest::newRow("first win of a type")
        << 0 << BestTimeRecord{} << win(0, 42, 17, 7) << 0 << record("Ann", 0, 42, 17, 7, "Off");
    QTest::newRow("a tie keeps the older record") << 0 << fiveMinutes << win(0, 5, 0, 2) << -1 << fiveMinutes;
    QTest::newRow("slower with fewer guesses keeps it")
        << 0 << fiveMinutes << win(0, 5, 1, 1) << -1 << fiveMinutes;
    QTest::newRow("faster with more guesses replaces it")
        << 0 << fiveMinutes << win(0, 4, 59, 9) << 0 << record("Ann", 0, 4, 59, 9, "Off");
    QTest::newRow("0:00:00 replaces a set record")
        << 0 << fiveMinutes << win(0, 0, 0, 1) << 0 << record("Ann", 0, 0, 0, 1, "Off");
    // A stored time of zero counts as no record, so even 7,200 seconds beats it. Without this
    // special case no later win could replace a zero, as nothing is smaller.
    QTest::newRow("a slower win replaces 0:00:00")
        << 0 << record("Bob", 0, 0, 0, 1, "Off") << win(2, 0, 0, 10) << 0
        << record("Ann", 2, 0, 0, 10, "Off");
    QTest::newRow("unset record with a name still counts as unset")
        << 0 << record("Bob", 0, 0, 0, 5, "On") << win(0, 9, 9, 3) << 0 << record("Ann", 0, 9, 9, 3, "Off");
    QTest::newRow("no name recorded empty")
        << 0 << BestTimeRecord{} << win(0, 1, 0, 5, "") << 0 << record("", 0, 1, 0, 5, "Off");
    QTest::newRow("test mode recorded as the code")
        << 0 << BestTimeRecord{} << win(0, 1, 0, 5, "KIWI") << 0 << record("KIWI", 0, 1, 0, 5, "Off");
    // This and the next three rows cover the four pairs of flags. "Off" is recorded just for
    // preview off with repetition allowed; either aid alone gives "On", as do both together.
    QTest::newRow("aids: preview on, repetition allowed")
        << 0 << BestTimeRecord{} << withAids(win(0, 1, 0, 5), true, true) << 0
        << record("Ann", 0, 1, 0, 5, "On");
    QTest::newRow("aids: preview on, repetition banned")
        << 0 << BestTimeRecord{} << withAids(win(0, 1, 0, 5), true, false) << 0
        << record("Ann", 0, 1, 0, 5, "On");
    QTest::newRow("aids: preview off, repetition banned")
        << 0 << BestTimeRecord{} << withAids(win(0, 1, 0, 5), false, false) << 0
        << record("Ann", 0, 1, 0, 5, "On");
    QTest::newRow("aids: preview off, repetition allowed")
        << 0 << BestTimeRecord{} << withAids(win(0, 1, 0, 5), false, true) << 0
        << record("Ann", 0, 1, 0, 5, "Off");
    QTest::newRow("six markers, eight colours into record 3")
        << 3 << BestTimeRecord{} << withType(win(0, 3, 3, 6), 6, 8) << 3 << record("Ann", 0, 3, 3, 6, "Off");
    QTest::newRow("four markers, eight colours into record 1")
        << 1 << BestTimeRecord{} << withType(win(0, 3, 3, 6), 4, 8) << 1 << record("Ann", 0, 3, 3, 6, "Off");
    // Ten hours is 36,000 seconds: more than a 16-bit total could hold.
    QTest::newRow("ten hours beats eleven") << 0 << record("Bob", 11, 0, 0, 8, "Off") << win(10, 0, 0, 9) << 0
                                            << record("Ann", 10, 0, 0, 9, "Off");
    // 9:59:59 is 35,999 seconds, so the new 36,000 misses by a single second and the function
    // returns -1.
    QTest::newRow("ten hours loses to nine") << 0 << record("Bob", 9, 59, 59, 8, "Off") << win(10, 0, 0, 9)
                                             << -1 << record("Bob", 9, 59, 59, 8, "Off");
    QTest::newRow("ten hours first win") << 2 << BestTimeRecord{} << withType(win(10, 5, 6, 10), 6, 6) << 2
                                         << record("Ann", 10, 5, 6, 10, "Off");
}

void TestBestTimes::offer() {
    QFETCH(int, storedIndex);
    QFETCH(BestTimeRecord, stored);
    QFETCH(WonGame, game);
    QFETCH(int, replaced);
    QFETCH(BestTimeRecord, after);
    std::array<BestTimeRecord, 4> records{};
    records[std::size_t(storedIndex)] = stored;
    QCOMPARE(offerBestTime(records, game), replaced);
    QCOMPARE(records[std::size_t(storedIndex)], after);
}

void TestBestTimes::offerTouchesOnlyItsType() {
    std::array<BestTimeRecord, 4> records{};
    // The same slow record goes into every slot, and a 30-second win would beat its 3,600 seconds
    // in whichever slot it was tried. A write to a wrong slot therefore shows up.
    const BestTimeRecord slow = record("Bob", 1, 0, 0, 9, "On");
    records.fill(slow);
    QCOMPARE(offerBestTime(records, withType(win(0, 0, 30, 4), 6, 6)), 2);
    QCOMPARE(records[0], slow);
    QCOMPARE(records[1], slow);
    QCOMPARE(records[2], record("Ann", 0, 0, 30, 4, "Off"));
    QCOMPARE(records[3], slow);
}

// The rows describe a three-way merge. If this run left its record as read, the stored one wins
// unless it is unset; if only this run changed it, its own wins, cleared or not. If both changed
// it, the faster wins, a tie goes to the stored one, and an unset record loses to a set one.
void TestBestTimes::kept_data() {
    QTest::addColumn<BestTimeRecord>("asStored"); // what this run read
    QTest::addColumn<BestTimeRecord>("stored");   // what the store holds at the save
    QTest::addColumn<BestTimeRecord>("own");
    QTest::addColumn<BestTimeRecord>("kept");
    const BestTimeRecord old = record("Old", 0, 5, 0, 9, "On");
    const BestTimeRecord fast = record("Fast", 0, 1, 0, 6, "Off");
    const BestTimeRecord slow = record("Slow", 0, 2, 0, 3, "Off");
    const BestTimeRecord zero = record("Zero", 0, 0, 0, 4, "Off");
    const BestTimeRecord unset{};
    QTest::newRow("nobody changed it") << old << old << old << old;
    QTest::newRow("this run set it") << old << old << fast << fast;
    QTest::newRow("this run cleared it") << old << old << unset << unset;
    QTest::newRow("another copy set it") << old << fast << old << fast;
    QTest::newRow("another copy set one where there was none") << unset << fast << unset << fast;
    QTest::newRow("both set it, the other's faster") << old << fast << slow << fast;
    QTest::newRow("both set it, this run's faster") << old << slow << fast << fast;
    QTest::newRow("both set it in the same time: the stored one stays")
        << old << fast << record("Same", 0, 1, 0, 2, "On") << fast;
    QTest::newRow("both set it, the stored one in no time: replaced") << old << zero << slow << slow;
    // Clearing wins only while the store still holds what this run read. Here another copy has put
    // in a new time since then, so the clear does not wipe it.
    QTest::newRow("another copy set it, this run cleared it") << old << fast << unset << fast;
    QTest::newRow("gone from the store: this run's stays") << old << unset << old << old;
    QTest::newRow("gone from the store after this run set it") << old << unset << fast << fast;
}

// Two copies of the program save one after the other: the record each
// keeps for a game type.
void TestBestTimes::kept() {
    QFETCH(BestTimeRecord, asStored);
    QFETCH(BestTimeRecord, stored);
    QFETCH(BestTimeRecord, own);
    QFETCH(BestTimeRecord, kept);
    QCOMPARE(keptBestTime(asStored, stored, own), kept);
}

void TestBestTimes::clear_data() {
    QTest::addColumn<int>("index");
    // Valid slots are 0 to 3; -1 and 4 step just past each end.
    for (int i = -1; i <= 4; ++i)
        QTest::addRow("index %d", i) << i;
}

void TestBestTimes::clear() {
    QFETCH(int, index);
    std::array<BestTimeRecord, 4> records{};
    // The hours and guesses differ from slot to slot, so a record moved or copied into another
    // slot would be noticed as well as one wrongly cleared.
    for (int i = 0; i < 4; ++i)
        records[std::size_t(i)] = record("Ann", i, 1, 2, i + 1, "On");
    const auto before = records;
    clearBestTime(records, index);
    // For -1 and 4 the condition holds for no slot, so an index out of range must leave the whole
    // array as it was.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(records[std::size_t(i)], i == index ? BestTimeRecord{} : before[std::size_t(i)]);
}

void TestBestTimes::resultsTexts() {
    QCOMPARE(QString::fromStdString(resultsPlayerName("KIWI")), "Test Mode");
    QCOMPARE(QString::fromStdString(resultsPlayerName("")), "Unknown");
    // The code is matched exactly: another case is an ordinary name, and the blanks around " Ann "
    // are kept.
    QCOMPARE(QString::fromStdString(resultsPlayerName("kiwi")), "kiwi");
    QCOMPARE(QString::fromStdString(resultsPlayerName(" Ann ")), " Ann ");
    QCOMPARE(QString::fromStdString(previewStatusText(true)), "The 'Preview' Aid is On");
    QCOMPARE(QString::fromStdString(previewStatusText(false)), "The 'Preview' Aid is Off");
    // The argument says repeats are allowed, while the text names the aid that forbids them, so
    // true reads as "Off". previewStatusText has no such inversion.
    QCOMPARE(QString::fromStdString(colourRepetitionStatusText(true)),
             "The 'Disable Colour Repetition' Aid is Off");
    QCOMPARE(QString::fromStdString(colourRepetitionStatusText(false)),
             "The 'Disable Colour Repetition' Aid is On");
}

// A QCoreApplication is enough here, so the tests run without a display. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBestTimes)
#include "tst_BestTimes.moc"

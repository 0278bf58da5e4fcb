// The history's games as CSV: the byte order mark, the header, the fields,
// RFC 4180 quoting of player names, and names a spreadsheet would take for a
// formula kept as text, read back by Python's csv module.
#include "game/HistoryCsv.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace hb;

class TestHistoryCsv : public QObject {
    Q_OBJECT
private slots:
    void records();
    void playerNames_data();
    void playerNames();
    void readBackBySpreadsheetTools();
};

void TestHistoryCsv::records() {
    // The values follow the order of the fields up to the number of rows. The settings after it
    // keep their defaults, which the CSV shows as repeats 1 and preview 0.
    GameSummary timed{7, "2026-12-20T09:15:02Z", "2026-12-20T09:20:00Z", "Ann", 4, 6, true, 298, Outcome::won,
                      5};
    // The empty end and the missing seconds must give empty fields, while the row count of 0 is
    // written as a figure.
    GameSummary untimed{3, "2026-12-19T08:00:00Z", "", "Bob", 6, 8, false, std::nullopt, Outcome::abandoned,
                        0};
    // Both settings are the opposite of their defaults, so a swap of the two columns would show:
    // 0,1 here against 1,0 for the other game.
    untimed.repeats = false;
    untimed.preview = true;
    // Bytes: QString would drop the byte order mark.
    const char* const header =
        "\xEF\xBB\xBFid,started,ended,player,positions,colours,timed,seconds,outcome,rows,"
        "repeats,preview,code,guesses\r\n";
    // Without the games in full: no code, no guesses.
    QCOMPARE(QByteArray::fromStdString(historyCsv({timed, untimed})),
             QByteArray(header) + "7,2026-12-20T09:15:02Z,2026-12-20T09:20:00Z,Ann,4,6,1,298,won,5,1,0,,\r\n"
                                  "3,2026-12-19T08:00:00Z,,Bob,6,8,0,,abandoned,0,0,1,,\r\n");
    // The won game in full, the other not found; the abandoned one in full
    // has rows but no end, so no code.
    auto won = [](GameId id) -> std::optional<GameRecord> {
        // For game 3 the lookup finds nothing. Its line must still be written, with the last two
        // fields empty.
        if (id != 7)
            return std::nullopt;
        GameRecord r;
        r.id = 7;
        // A guess is written as guess, blacks and whites, with a space between guesses: the first
        // becomes 1122:1:0. Row number and seconds are left out. The rows column still says 5, as
        // it comes from the summary and not from these three entries.
        r.rows = {{1, "1122", 1, 0, 10}, {2, "3456", 0, 2, 20}, {3, "3516", 4, 0, 30}};
        // The code column is filled from the end of the record, so a record without an end has
        // none to show.
        r.end = GameEnd{Outcome::won, "2026-12-20T09:20:00Z", 298, "3516"};
        return r;
    };
    QCOMPARE(QByteArray::fromStdString(historyCsv({timed, untimed}, won)),
             QByteArray(header) + "7,2026-12-20T09:15:02Z,2026-12-20T09:20:00Z,Ann,4,6,1,298,won,5,1,0,3516,"
                                  "1122:1:0 3456:0:2 3516:4:0\r\n"
                                  "3,2026-12-19T08:00:00Z,,Bob,6,8,0,,abandoned,0,0,1,,\r\n");
    auto open = [](GameId id) -> std::optional<GameRecord> {
        // The end stays unset, as for a game whose code must not be given away.
        GameRecord r;
        r.id = id;
        r.rows = {{1, "123456", 0, 0, std::nullopt}};
        return r;
    };
    QCOMPARE(QByteArray::fromStdString(historyCsv({untimed}, open)),
             QByteArray(header) + "3,2026-12-19T08:00:00Z,,Bob,6,8,0,,abandoned,0,0,1,,123456:0:0\r\n");
    // No games still give the byte order mark and the header line.
    QCOMPARE(QByteArray::fromStdString(historyCsv({})), QByteArray(header));
}

void TestHistoryCsv::playerNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Ann Lee"
                           << "Ann Lee";
    // An empty name leaves nothing between the commas, not a pair of quotes.
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("comma") << "Lee, Ann"
                           << "\"Lee, Ann\"";
    // The whole field is put in quotes and each quote inside is written twice.
    QTest::newRow("quotes doubled") << "Ann \"Ace\" Lee"
                                    << "\"Ann \"\"Ace\"\" Lee\"";
    QTest::newRow("line break") << "Ann\r\nLee"
                                << "\"Ann\r\nLee\"";
    QTest::newRow("UTF-8 kept") << "Zoë 山田"
                                << "Zoë 山田";
    // A spreadsheet takes these for formulas: an apostrophe makes them text.
    QTest::newRow("equals") << "=HYPERLINK(\"http://x\")"
                            << "\"'=HYPERLINK(\"\"http://x\"\")\"";
    // There is no comma or quote in this name. The first character alone brings both the
    // apostrophe and the quotes around the field.
    QTest::newRow("plus") << "+1+1"
                          << "\"'+1+1\"";
    QTest::newRow("minus") << "-2+3"
                           << "\"'-2+3\"";
    QTest::newRow("at") << "@SUM(A1)"
                        << "\"'@SUM(A1)\"";
    QTest::newRow("tab") << "\t=1"
                         << "\"'\t=1\"";
    QTest::newRow("carriage return") << "\r=1"
                                     << "\"'\r=1\"";
    // The same characters after the first position change nothing, and the field stays unquoted.
    QTest::newRow("formula characters later on") << "Ann=1+@2"
                                                 << "Ann=1+@2";
}

void TestHistoryCsv::playerNames() {
    QFETCH(QString, name);
    GameSummary g{1, "s", "e", name.toStdString(), 4, 6, false, std::nullopt, Outcome::lost, 10};
    const QString csv = QString::fromStdString(historyCsv({g}));
    QFETCH(QString, field);
    // The header holds no line break, so the first one found is its end, even when the name has
    // one too. Adding 2 steps over the CR and LF.
    QCOMPARE(csv.mid(csv.indexOf("\r\n") + 2), "1,s,e," + field + ",4,6,0,,lost,10,1,0,,\r\n");
}

void TestHistoryCsv::readBackBySpreadsheetTools() {
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    // The first six names begin with a formula character and get an apostrophe; the last two come
    // back unchanged.
    const QStringList names = {"=1+1", "+1", "-1", "@A1", "\t=1", "\r=1", "Zoë", "Lee, \"Ace\""};
    std::vector<GameSummary> games;
    for (const QString& name : names)
        games.push_back({1, "s", "e", name.toStdString(), 4, 6, false, std::nullopt, Outcome::lost, 10});
    QTemporaryDir dir;
    QFile file(dir.filePath("games.csv"));
    // Opened without the Text flag, so that no platform translates the line ends.
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string csv = historyCsv(games);
    file.write(csv.data(), qint64(csv.size()));
    // Closing writes out what is buffered before Python opens the file.
    file.close();
    // Read as UTF-8 with its byte order mark; each name comes back whole,
    // the dangerous ones behind an apostrophe.
    QProcess p;
    // newline='' leaves line breaks inside quotes to the csv module, which the name with a
    // carriage return needs. utf-8-sig takes off the byte order mark, which would otherwise stick
    // to the first column's name. repr prints control characters as escapes, so each name stays on
    // one line of output.
    p.start(python, {"-c",
                     "import csv, sys\n"
                     "raw = open(sys.argv[1], 'rb').read()\n"
                     "print('bom' if raw.startswith(b'\\xef\\xbb\\xbf') else 'no bom')\n"
                     "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                     "    for record in csv.DictReader(f):\n"
                     "        print(repr(record['player']))\n",
                     file.fileName()});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    // The last print ends in a line break, which would give an empty entry at the end.
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // repr puts a text in double quotes when it holds an apostrophe and no double quote, which is
    // why the changed names look different from the last two.
    QCOMPARE(lines, (QStringList{"bom", "\"'=1+1\"", "\"'+1\"", "\"'-1\"", "\"'@A1\"", "\"'\\t=1\"",
                                 "\"'\\r=1\"", "'Zoë'", "'Lee, \"Ace\"'"}));
}

// No application object is made; waitForFinished() needs no event loop.
QTEST_APPLESS_MAIN(TestHistoryCsv)
#include "tst_HistoryCsv.moc"

// The history's games as CSV: the header, the fields, and RFC 4180 quoting
// of player names.
#include "game/HistoryCsv.h"

#include <QTest>

using namespace hb;

// Checks the text that historyCsv makes of a list of summaries: a header, then one record per
// game, each line ended by CR LF.
class TestHistoryCsv : public QObject {
    Q_OBJECT
private slots:
    void records();
    void playerNames_data();
    void playerNames();
};

void TestHistoryCsv::records() {
    // The 298 seconds match the two times: 09:15:02 to 09:20:00 is 4 minutes 58.
    GameSummary timed{7, "2026-12-20T09:15:02Z", "2026-12-20T09:20:00Z", "Ann", 4, 6, true, 298, Outcome::won,
                      5};
    // Without a time the seconds field stays empty between its commas, and false is written as 0.
    GameSummary untimed{3, "2026-12-19T08:00:00Z", "", "Bob", 6, 8, false, std::nullopt, Outcome::abandoned,
                        0};
    QCOMPARE(QString::fromStdString(historyCsv({timed, untimed})),
             "id,started,ended,player,positions,colours,timed,seconds,outcome,rows\r\n"
             "7,2026-12-20T09:15:02Z,2026-12-20T09:20:00Z,Ann,4,6,1,298,won,5\r\n"
             "3,2026-12-19T08:00:00Z,,Bob,6,8,0,,abandoned,0\r\n");
    // An empty list still gives the header line.
    QCOMPARE(QString::fromStdString(historyCsv({})),
             "id,started,ended,player,positions,colours,timed,seconds,outcome,rows\r\n");
}

void TestHistoryCsv::playerNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Ann Lee"
                           << "Ann Lee";
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("comma") << "Lee, Ann"
                           << "\"Lee, Ann\"";
    // Quotes inside a name are doubled and the whole field is then quoted.
    QTest::newRow("quotes doubled") << "Ann \"Ace\" Lee"
                                    << "\"Ann \"\"Ace\"\" Lee\"";
    QTest::newRow("line break") << "Ann\r\nLee"
                                << "\"Ann\r\nLee\"";
    QTest::newRow("UTF-8 kept") << "Zoë 山田"
                                << "Zoë 山田";
}

void TestHistoryCsv::playerNames() {
    QFETCH(QString, name);
    GameSummary g{1, "s", "e", name.toStdString(), 4, 6, false, std::nullopt, Outcome::lost, 10};
    const QString csv = QString::fromStdString(historyCsv({g}));
    QFETCH(QString, field);
    // Drops the header by cutting after the first CR LF. A line break in the name comes later, so
    // it does not disturb the cut.
    QCOMPARE(csv.mid(csv.indexOf("\r\n") + 2), "1,s,e," + field + ",4,6,0,,lost,10\r\n");
}

QTEST_APPLESS_MAIN(TestHistoryCsv)
#include "tst_HistoryCsv.moc"

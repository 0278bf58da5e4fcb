// The colour preview aid: which code box a check uncovers.
#include "PlayFixture.h"

#include <QFile>
#include <QTest>

using namespace hb;
using namespace hb::test;

namespace {

// The code boxes shown, as a string of 0/1 for positions 0..5.
QString shownCode(const GameSession& m) {
    QString s;
    for (bool shown : m.board().codeShown)
        s += shown ? '1' : '0';
    return s;
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT

private slots:
    void init() { resetModule(); }

    void uncoveredAfterEachRow_data();
    void uncoveredAfterEachRow();
    void otherSizesUncoverNothing_data();
    void otherSizesUncoverNothing();
    void winOnRowThreeShowsTheWholeCode();
    void theHelpNamesTheRowsThatUncover_data();
    void theHelpNamesTheRowsThatUncover();
};

// A lost game with the aid on or off: after each row, the code boxes shown.
void TestPreview::uncoveredAfterEachRow_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("aid");
    QTest::addColumn<QStringList>("afterRow"); // rows 1..10

    QTest::newRow("four markers, aid on")
        << 4 << true << QStringList{"000000", "000000", "100000", "100000", "100000",
                                    "110000", "110000", "110000", "111000", "111100"};
    QTest::newRow("six markers, aid on")
        << 6 << true << QStringList{"000000", "100000", "100000", "110000", "110000",
                                    "111000", "111000", "111100", "111110", "111111"};
    QTest::newRow("four markers, aid off")
        << 4 << false << QStringList{"000000", "000000", "000000", "000000", "000000",
                                     "000000", "000000", "000000", "000000", "111100"};
}

void TestPreview::uncoveredAfterEachRow() {
    QFETCH(int, size);
    QFETCH(bool, aid);
    QFETCH(QStringList, afterRow);
    resetModule(size, 6);
    theModule.colourPreview = aid;
    GameHarness g;
    g.start({1, 2, 3, 4, 5, 1});
    for (int r = 1; r <= 10; ++r) {
        g.guess(std::vector<int>(static_cast<std::size_t>(size), 0));
        QVERIFY2(shownCode(g.session) == afterRow[r - 1],
                 qPrintable(QString("after row %1: %2").arg(r).arg(shownCode(g.session))));
    }
}

// Sizes other than 4 and 6 match no line of the preview table.
void TestPreview::otherSizesUncoverNothing_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("row");
    QTest::newRow("size 5, row 2") << 5 << 2;
    QTest::newRow("size 5, row 3") << 5 << 3;
    QTest::newRow("size 0, row 9") << 0 << 9;
    QTest::newRow("size 8, row 6") << 8 << 6;
}

void TestPreview::otherSizesUncoverNothing() {
    QFETCH(int, size);
    QFETCH(int, row);
    resetModule(size, 6);
    theModule.currentRow = static_cast<std::int16_t>(row);
    GameHarness g;
    SessionTestAccess::generatePreview(g.session);
    QCOMPARE(shownCode(g.session), QString("000000"));
}

void TestPreview::winOnRowThreeShowsTheWholeCode() {
    theModule.colourPreview = true;
    GameHarness g;
    g.start({1, 2, 3, 4});
    for (int r = 1; r <= 2; ++r) {
        g.guess({0, 0, 0, 0});
    }
    QCOMPARE(shownCode(g.session), QString("000000"));
    QCOMPARE(g.guess({1, 2, 3, 4}), CheckOutcome::won);
    QCOMPARE(shownCode(g.session), QString("111100"));
}

// The help document tells the player after which rows the aid uncovers a
// position; those rows are read off a lost game here.
void TestPreview::theHelpNamesTheRowsThatUncover_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("sizeName");
    QTest::newRow("four markers") << 4 << "four-marker";
    QTest::newRow("six markers") << 6 << "six-marker";
}

void TestPreview::theHelpNamesTheRowsThatUncover() {
    QFETCH(int, size);
    QFETCH(QString, sizeName);
    resetModule(size, 6);
    theModule.colourPreview = true;
    GameHarness g;
    g.start({1, 2, 3, 4, 5, 1});
    QStringList rows;
    QString before = shownCode(g.session);
    for (int r = 1; r <= 9; ++r) { // row 10 ends the game and shows the whole code
        g.guess(std::vector<int>(static_cast<std::size_t>(size), 0));
        if (shownCode(g.session) != before)
            rows << QString::number(r);
        before = shownCode(g.session);
    }
    QVERIFY(rows.size() >= 2);
    const QString last = rows.takeLast();
    const QString expected =
        QString("in a %1 game after rows %2 and %3").arg(sizeName, rows.join(", "), last);

    QFile help(QStringLiteral(HB_HELP_DOCUMENT));
    QVERIFY(help.open(QIODevice::ReadOnly));
    // The document wraps its lines anywhere: compared with single spaces.
    const QString text = QString::fromUtf8(help.readAll()).simplified();
    QVERIFY2(text.contains(expected), qPrintable("the help does not say: " + expected));
}

QTEST_GUILESS_MAIN(TestPreview)
#include "tst_Preview.moc"

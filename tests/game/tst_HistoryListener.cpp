// The game history as a listener of the game session: what a played game
// leaves in the history, from Start Game to its end or the program's.
#include "PlayFixture.h"
#include "game/HistoryListener.h"
#include "game/HistoryRecorder.h"
#include "game/TestMode.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

namespace {

// One line per record: "game <player> <positions>/<colours> repeats=.
// preview=. timed=. test=.", "row <n> <guess> <blacks> <whites> <seconds|->",
// "end <outcome> <seconds|-> <code>".
QStringList recordsText(const FakeHistoryStore& store) {
    // A game or row without a time is told apart from one at second 0: "-" against "0".
    const auto secondsText = [](const std::optional<int>& s) { return s ? QString::number(*s) : "-"; };
    QStringList lines;
    for (const FakeHistoryStore::Game& g : store.games_) {
        const GameStart& s = g.start;
        // An empty name is written as '' so that the line keeps its number of words and the gap
        // can be seen.
        lines << QString("game %1 %2/%3 repeats=%4 preview=%5 timed=%6 test=%7")
                     .arg(QString::fromStdString(s.player).isEmpty() ? "''"
                                                                     : QString::fromStdString(s.player))
                     .arg(s.positions)
                     .arg(s.colours)
                     .arg(int(s.repeats))
                     .arg(int(s.preview))
                     .arg(int(s.timed))
                     .arg(int(s.testMode));
        for (const CheckedRow& r : g.rows)
            lines << QString("row %1 %2 %3 %4 %5")
                         .arg(r.row)
                         .arg(QString::fromStdString(r.guess))
                         .arg(r.blacks)
                         .arg(r.whites)
                         .arg(secondsText(r.seconds));
        // A game without an end gives no such line, which shows that it is still open.
        if (g.end)
            lines << QString("end %1 %2 %3")
                         .arg(outcomeText(g.end->outcome), secondsText(g.end->seconds),
                              QString::fromStdString(g.end->code));
    }
    return lines;
}

// Palette indices from a text of digits: "0123".
std::vector<int> indices(const QString& digits) {
    std::vector<int> out;
    // digitValue() gives -1 for anything that is not a digit, so the steps must hold digits alone.
    for (QChar c : digits)
        out.push_back(c.digitValue());
    return out;
}

// Plays a list of steps on the session. The listener hands what happens to the recorder, which
// writes it to the store, where recordsText() reads it. The members are built in the order
// declared and destroyed in reverse: the fakes come before the recorder made from them, and the
// listener, made last, goes first.
struct Recording {
    FakeServices fakes;
    FakeHistoryStore store;
    FakeUtcClock utc;
    HistoryRecorder history{store, fakes.questions, utc};
    HistoryListener listener{fakes.session, history};

    // Steps, each one word: "start:0123" (Start Game with that hidden code),
    // "guess:0152" (fill the live row and check), "tick:5" (five seconds of
    // game time), "quit", "exit" (the program ends), "unload" (the main
    // window's close box).
    void play(const QStringList& steps) {
        GameSession& s = fakes.session;
        for (const QString& step : steps) {
            // The text before the colon is the step and the text after it the argument, which is
            // empty for a step such as "quit".
            const QString word = step.section(':', 0, 0);
            const QString arg = step.section(':', 1);
            if (word == "start") {
                // Numbers left from an earlier start would be drawn first and change the hidden
                // code of this one.
                fakes.random.script.clear();
                // Each random number lies in the middle of its colour's share of 0 to 1, so
                // rounding cannot move it to a neighbour. With six colours, index 3 gives 3.5 / 6
                // = 0.583, and 0.583 * 6 = 3.5 falls in colour 3. The number of colours must
                // therefore be set before the step.
                for (int k : indices(arg))
                    fakes.random.script.push_back((static_cast<float>(k) + 0.5f) /
                                                  static_cast<float>(theModule.gameColours));
                s.startGame();
            } else if (word == "guess") {
                // Asked for again at each guess, since a check moves the game on to another row.
                const int row = activeRow(s);
                const std::vector<int> guess = indices(arg);
                for (int k = 0; k < static_cast<int>(guess.size()); ++k)
                    s.putColour(row, k, guess[static_cast<std::size_t>(k)]);
                // Checked after the loop, when every position of the guess has its colour.
                s.check();
            } else if (word == "tick") {
                // The clock must change before each tick, because the timer adds one second for a
                // change it finds and nothing for a tick alone.
                for (int i = 0; i < arg.toInt(); ++i) {
                    fakes.clock.advanceSecond();
                    s.gameTimerTick();
                }
            } else if (word == "quit") {
                s.quitGame();
            } else if (word == "exit") {
                s.endProgram();
            } else if (word == "unload") {
                s.unloadMainWindow();
            } else {
                // QFAIL returns from play() and not from the test that called it. The remaining
                // steps are dropped, and the caller goes on to its own checks.
                QFAIL(qPrintable("no such step: " + step));
            }
        }
    }
};

} // namespace

class TestHistoryListener : public QObject {
    Q_OBJECT
private slots:
    void aPlayedGameIsRecorded_data();
    void aPlayedGameIsRecorded();
    void theGameIsToldWithItsSettings();
    void aFaultLeavesTheGameGoingOn();
};

void TestHistoryListener::aPlayedGameIsRecorded_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("records");

    const QString testName = QString::fromStdString(std::string(build::testModeCode));

    // The steps use palette indices from 0 and the records digits from 1, so 0123 is kept as 1234.
    // The guess 1025 becomes 2136: the 3 is in its place, 2 and 1 are in the wrong ones, which
    // makes 1 black and 2 whites. The rows carry the game time at their check, 3 and then 3 + 4 =
    // 7.
    QTest::newRow("won on row 2, timed")
        << 4 << true << "Ann" << QStringList{"start:0123", "tick:3", "guess:1025", "tick:4", "guess:0123"}
        << QStringList{"game Ann 4/6 repeats=1 preview=0 timed=1 test=0", "row 1 2136 1 2 3",
                       "row 2 1234 4 0 7", "end won 7 1234"};
    // The tenth wrong row ends the game by itself, with no step for it. Rows and end have no
    // seconds, as the game is untimed.
    QTest::newRow("lost after ten rows, untimed")
        << 4 << false << ""
        << QStringList{"start:5555", "guess:0000", "guess:0000", "guess:0000", "guess:0000", "guess:0000",
                       "guess:0000", "guess:0000", "guess:0000", "guess:0000", "guess:0000"}
        << QStringList{"game '' 4/6 repeats=1 preview=0 timed=0 test=0",
                       "row 1 1111 0 0 -",
                       "row 2 1111 0 0 -",
                       "row 3 1111 0 0 -",
                       "row 4 1111 0 0 -",
                       "row 5 1111 0 0 -",
                       "row 6 1111 0 0 -",
                       "row 7 1111 0 0 -",
                       "row 8 1111 0 0 -",
                       "row 9 1111 0 0 -",
                       "row 10 1111 0 0 -",
                       "end lost - 6666"};
    // The guess is the code backwards: no digit is in its place and all six are present, so 0
    // blacks and 6 whites. The row is checked before the ticks and has 0 seconds, while the end
    // has 2.
    QTest::newRow("quit after a row, six positions")
        << 6 << true << "Bo" << QStringList{"start:543210", "guess:012345", "tick:2", "quit"}
        << QStringList{"game Bo 6/6 repeats=1 preview=0 timed=1 test=0", "row 1 123456 0 6 0",
                       "end quit 2 654321"};
    // Against 1122 the guess 1212 has its first and last digits in place, and the middle two are
    // exchanged: 2 blacks and 2 whites.
    QTest::newRow("in progress at Exit: abandoned")
        << 4 << true << "Ann" << QStringList{"start:0011", "tick:9", "guess:0101", "exit"}
        << QStringList{"game Ann 4/6 repeats=1 preview=0 timed=1 test=0", "row 1 1212 2 2 9",
                       "end abandoned 9 1122"};
    // No row was checked, yet the game gets its end and its code.
    QTest::newRow("in progress at the close box: abandoned")
        << 4 << false << "Ann" << QStringList{"start:0011", "unload"}
        << QStringList{"game Ann 4/6 repeats=1 preview=0 timed=0 test=0", "end abandoned - 1122"};
    // The quit has already ended the game, so the exit must not add a second end or turn it into
    // an abandoned one.
    QTest::newRow("ended before Exit: nothing more")
        << 4 << false << "Ann" << QStringList{"start:0011", "quit", "exit"}
        << QStringList{"game Ann 4/6 repeats=1 preview=0 timed=0 test=0", "end quit - 1122"};
    // The second game gets a record of its own after the first one's end. Its guess 4441 against
    // 4444 has 3 blacks and no white, because the fourth 4 of the code has no partner left.
    QTest::newRow("two games, the first won")
        << 4 << false << "Ann" << QStringList{"start:0123", "guess:0123", "start:3333", "guess:3330", "quit"}
        << QStringList{
               "game Ann 4/6 repeats=1 preview=0 timed=0 test=0", "row 1 1234 4 0 -", "end won - 1234",
               "game Ann 4/6 repeats=1 preview=0 timed=0 test=0", "row 1 4441 3 0 -", "end quit - 4444"};
    // The test mode's name is kept out of the history; `test_mode` tells the game.
    QTest::newRow("test mode") << 4 << true << testName << QStringList{"start:0123", "guess:0123"}
                               << QStringList{"game '' 4/6 repeats=1 preview=0 timed=1 test=1",
                                              "row 1 1234 4 0 0", "end won 0 1234"};
    QTest::newRow("no game, Exit") << 4 << true << "Ann" << QStringList{"exit"} << QStringList{};
}

void TestHistoryListener::aPlayedGameIsRecorded() {
    QFETCH(int, size);
    QFETCH(bool, timed);
    QFETCH(QString, player);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, records);
    // Comes before the settings below, which it would otherwise overwrite. The settings in turn
    // come before the steps, as a game takes them over when it starts.
    resetModule(size, 6);
    theModule.timedGame = timed;
    theModule.playerName = player.toStdString();
    Recording r;
    r.play(steps);
    QCOMPARE(recordsText(r.store), records);
    for (const FakeHistoryStore::Game& g : r.store.games_)
        QCOMPARE(g.start.palette, paletteText(defaultPalette));
    QVERIFY(r.fakes.questions.asked.size() <= 1); // at most a loss message, never a history error
}

// The settings a game starts with, as the history keeps them.
void TestHistoryListener::theGameIsToldWithItsSettings() {
    resetModule(6, 8);
    theModule.colourPreview = true;
    theModule.colourRepetition = false;
    theModule.timedGame = true;
    theModule.playerName = "Cy";
    Recording r;
    r.play({"start:76543210"});
    // QCOMPARE leaves the test when it fails, so the first game is not read from an empty list.
    QCOMPARE(r.store.games_.size(), std::size_t(1));
    const GameStart& s = r.store.games_[0].start;
    QCOMPARE(s.player, "Cy");
    QCOMPARE(s.positions, 6);
    QCOMPARE(s.colours, 8);
    QVERIFY(!s.repeats);
    QVERIFY(s.preview);
    QVERIFY(s.timed);
    // The time is the first reading of the fake clock, taken when the game started.
    QCOMPARE(s.started, "2026-12-20T09:00:00Z");
    // The code is never written while the game runs.
    QVERIFY(!r.store.games_[0].end);
}

// A history that cannot be written stops recording; the game is played on.
void TestHistoryListener::aFaultLeavesTheGameGoingOn() {
    resetModule(4, 6);
    Recording r;
    // The writes are counted from 0: the game is number 0 and its first row number 1, where the
    // fault begins.
    r.store.failWrites = HistoryFault::unwritable;
    r.store.failFrom = 1; // the game row is written, its first row is not
    // The first guess is a wrong row and the second the right one, so two rows and an end all meet
    // the fault.
    r.play({"start:0123", "guess:0000", "guess:0123"});
    // The last event of the session is the win, so the fault did not stop the game.
    QCOMPARE(r.fakes.events.log.back(), "gameWon");
    // Several events fail, but the player is told once.
    QCOMPARE(r.fakes.questions.asked.size(), std::size_t(1));
    QCOMPARE(r.fakes.questions.asked[0].title, "History Error");
    // What was written before the fault stays. Neither the rows nor the end reached the store.
    QCOMPARE(recordsText(r.store), QStringList{"game '' 4/6 repeats=1 preview=0 timed=0 test=0"});
}

QTEST_GUILESS_MAIN(TestHistoryListener)
#include "tst_HistoryListener.moc"

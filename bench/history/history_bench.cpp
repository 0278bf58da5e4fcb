// Measures the game history on a generated history: opening it on its worker
// (and the longest the window's thread went without running a 1 ms timer
// meanwhile), the statistics of a choice, the statistics window shown, a
// page of the list read, one checked row recorded, and the peak resident
// memory of a run with this history against the same run with an empty one.
// Prints median and worst figures in milliseconds, and exits non-zero when a
// worst figure passes its bar.
//
//   history_bench [--games N] [--runs N] [--file PATH]
//   history_bench --memory PATH     one run for the memory figure: prints VmHWM
#include "bench/SilentQuestions.h"
#include "dialogs/statisticsForm.h"
#include "game/HistoryRecorder.h"
#include "game/HistoryStatistics.h"
#include "game/PlayerQuestions.h"
#include "toolkit/GuessChartModule.h"
#include "toolkit/QtUtcClock.h"
#include "toolkit/SqliteHistoryStore.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QTreeView>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace hb;

namespace {

using bench::SilentQuestions;

// Set by row() when a figure misses its bar and never cleared, so one miss is enough for main() to
// return 1 after the whole table has been printed.
bool failed = false;

struct Figures {
    double median = 0, worst = 0;
};

// Runs must be at least 1, because both figures index into the sorted times; main() clamps its
// option for this. The median is the element at size / 2: the 11th of 21 times, or the third of 4,
// with no averaging of the middle two.
template <class F> Figures measure(int runs, F&& work) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

// A bar of 0: a figure shown for information.
void row(const char* what, Figures f, double bar) {
    if (bar <= 0) {
        std::printf("| %-52s | %8.2f | %8.2f | %6s | %-4s |\n", what, f.median, f.worst, "-", "-");
        return;
    }
    std::printf("| %-52s | %8.2f | %8.2f | %6.0f | %-4s |\n", what, f.median, f.worst, bar,
                f.worst < bar ? "pass" : "FAIL");
    // A worst figure equal to the bar counts as a miss, as in the printed column: with a bar of
    // 50, 49.99 passes and 50.00 fails.
    failed = failed || f.worst >= bar;
}

// Games over four years by ten players (one without a name), every type,
// a win in about two of three, the rest lost, quit or abandoned; about one
// game in fifty in test mode.
bool generate(const QString& file, int games) {
    {
        SqliteHistoryStore store(file);
        if (store.open({})->fault != HistoryFault::none)
            return false;
    }
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "generate");
        db.setDatabaseName(file);
        if (!db.open())
            return false;
        QSqlQuery q(db);
        q.exec("PRAGMA synchronous = OFF");
        q.exec("BEGIN");
        QSqlQuery game(db), check(db);
        game.prepare(
            "INSERT INTO games (id, started, ended, player, positions, colours, repeats, preview, timed, "
            "seconds, outcome, test_mode, code, palette) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        check.prepare("INSERT INTO rows (game_id, row, guess, blacks, whites, seconds) VALUES (?,?,?,?,?,?)");
        const QStringList players = {"", "Ann", "Bob", "Cat", "Dan", "Eve", "Fay", "Gus", "Hal", "Ivy"};
        const char* outcomes[] = {"won", "lost", "quit", "abandoned"};
        std::mt19937 rng(14);
        QDateTime when(QDate(2022, 1, 1), QTime(9, 0), QTimeZone::utc());
        ok = true;
        for (int id = 1; ok && id <= games; ++id) {
            const int type = int(rng() % 4);
            const int positions = type < 2 ? 4 : 6, colours = type % 2 ? 8 : 6;
            const unsigned roll = rng() % 100;
            const int outcome = roll < 66 ? 0 : roll < 86 ? 1 : roll < 96 ? 2 : 3;
            const int rows = outcome == 1 ? 10 : 1 + int(rng() % 10);
            const bool timed = rng() % 3 != 0;
            const int seconds = rows * (10 + int(rng() % 50));
            const QString started = when.toString(Qt::ISODate);
            when = when.addSecs(600 + rng() % 1200);
            game.addBindValue(id);
            game.addBindValue(started);
            game.addBindValue(when.toString(Qt::ISODate));
            game.addBindValue(players[int(rng() % 10)]);
            game.addBindValue(positions);
            game.addBindValue(colours);
            game.addBindValue(1);
            game.addBindValue(0);
            game.addBindValue(timed ? 1 : 0);
            game.addBindValue(timed ? QVariant(seconds) : QVariant(QMetaType(QMetaType::Int)));
            game.addBindValue(outcomes[outcome]);
            game.addBindValue(rng() % 50 == 0 ? 1 : 0);
            game.addBindValue(QString(positions, '3'));
            game.addBindValue("#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF");
            ok = game.exec();
            for (int r = 1; ok && r <= rows; ++r) {
                check.addBindValue(id);
                check.addBindValue(r);
                check.addBindValue(QString(positions, '1'));
                const bool winning = r == rows && outcome == 0;
                check.addBindValue(winning ? positions : 1);
                check.addBindValue(winning ? 0 : 1);
                check.addBindValue(timed ? QVariant(seconds * r / rows)
                                         : QVariant(QMetaType(QMetaType::Int)));
                ok = check.exec();
            }
        }
        if (!ok)
            std::fprintf(stderr, "generate: %s %s\n", qPrintable(game.lastError().text()),
                         qPrintable(check.lastError().text()));
        ok = ok && q.exec("COMMIT") && q.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        db.close();
    }
    QSqlDatabase::removeDatabase("generate");
    return ok;
}

// Opens the history on its worker; the event loop runs meanwhile, and the
// longest it went without running a 1 ms timer is `longestWaitMs`.
void openOnWorker(HistoryRecorder& recorder, SqliteHistoryStore& store, double& longestWaitMs) {
    QEventLoop loop;
    const int subscription = recorder.subscribe([&] { loop.quit(); });
    QElapsedTimer since;
    longestWaitMs = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestWaitMs = std::max(longestWaitMs, double(since.nsecsElapsed()) / 1e6);
        since.start();
    });
    since.start();
    tick.start();
    recorder.open();
    if (store.busy())
        loop.exec();
    recorder.unsubscribe(subscription);
}

// The peak resident memory of this process, in KiB, from /proc.
long peakResidentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// One run as a player meets the history: opened, the statistics window
// shown with its chart and scrolled down ten pages, a game played.
int memoryRun(const QString& file) {
    SqliteHistoryStore store(file, SqliteHistoryStore::defaultBusyTimeoutMs,
                             SqliteHistoryStore::Opening::onWorker);
    SilentQuestions questions;
    QtUtcClock clock;
    HistoryRecorder recorder(store, questions, clock);
    double wait = 0;
    openOnWorker(recorder, store, wait);
    GuessChartModule charts({HB_CHARTS_MODULE_DIR});
    {
        StatisticsForm form(recorder, questions, charts.maker());
        form.show();
        QApplication::processEvents();
        auto* list = form.findChild<QTreeView*>("historyList");
        for (int page = 0; page < 10; ++page) {
            list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
            QApplication::processEvents();
        }
        GameStart start;
        start.player = "Bench";
        recorder.startGame(start);
        recorder.recordRow({1, "1234", 1, 1, 10});
        recorder.endGame(Outcome::lost, 100, "1234");
        QApplication::processEvents();
    }
    std::printf("VmHWM %ld\n", peakResidentKiB());
    return 0;
}

// The peak resident memory of a memory run on `file`, in KiB.
long memoryOf(const QString& file) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--memory", file});
    if (!child.waitForFinished(600000))
        return -1;
    const QByteArray out = child.readAllStandardOutput();
    const qsizetype at = out.indexOf("VmHWM ");
    return at < 0 ? -1 : out.mid(at + 6).trimmed().toLong();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Huebreaker");
    int games = 100000, runs = 21;
    QString file;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--games")
            games = args[i + 1].toInt();
        else if (args[i] == "--runs")
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == "--file")
            file = args[i + 1];
    }
    if (args.size() == 3 && args[1] == "--memory")
        return memoryRun(args[2]);
    QTemporaryDir dir;
    if (file.isEmpty())
        file = dir.filePath("history.sqlite");
    if (!QFile::exists(file)) {
        QElapsedTimer t;
        t.start();
        if (!generate(file, games)) {
            std::fprintf(stderr, "history_bench: could not generate %s\n", qPrintable(file));
            return 2;
        }
        std::printf("generated %d games in %.1f s, %.1f MiB\n", games, t.elapsed() / 1000.0,
                    QFileInfo(file).size() / 1048576.0);
    }

    const long emptyKiB = memoryOf(dir.filePath("empty/history.sqlite"));
    const long fullKiB = memoryOf(file);

    SqliteHistoryStore store(file, SqliteHistoryStore::defaultBusyTimeoutMs,
                             SqliteHistoryStore::Opening::onWorker);
    SilentQuestions questions;
    QtUtcClock clock;
    HistoryRecorder recorder(store, questions, clock);
    QElapsedTimer opening;
    opening.start();
    double longestWait = 0;
    openOnWorker(recorder, store, longestWait);
    const double openMs = double(opening.nsecsElapsed()) / 1e6;

    std::printf("\n| %-52s | %8s | %8s | %6s | %-4s |\n", "Figure (ms)", "median", "worst", "bar", "");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(10, '-').c_str(),
                std::string(10, '-').c_str(), std::string(8, '-').c_str(), std::string(6, '-').c_str());
    std::printf("| %-52s | %8.2f | %8s | %6s | %-4s |\n", "opening on its worker (quick_check included)",
                openMs, "-", "-", "-");
    row("window's thread: longest wait while it opens", {longestWait, longestWait}, 16);
    struct Choice {
        const char* name;
        HistoryChoice choice;
    };
    const Choice choices[] = {
        {"statistics: all game types, all players", {}},
        {"statistics: Four Markers, Six Colours", {0, {}}},
        {"statistics: Six Markers, Eight Colours", {3, {}}},
        {"statistics: player Ann", {{}, "Ann"}},
        {"statistics: player Ann, Four Markers, Eight Colours", {1, "Ann"}},
    };
    int played = 0;
    for (const Choice& c : choices)
        row(c.name, measure(runs, [&] { recorder.statistics(c.choice); }), 50);
    row("trend: all game types, all players", measure(runs, [&] { recorder.trend({}); }), 50);
    row("trend: player Ann, Four Markers, Eight Colours",
        measure(runs,
                [&] {
                    recorder.trend({1, "Ann"});
                }),
        50);
    {
        // The date ranges as the window counts them, from the day of the
        // newest generated game (the games this run recorded are of today):
        // each is read from the file, oldest first.
        // A file kept from an earlier run holds that run's games too.
        QDateTime now = QDateTime::currentDateTime();
        std::optional<GamePlace> after;
        for (bool found = false; !found;) {
            const std::vector<GameSummary> page = recorder.gamesBefore({}, after, 200);
            for (const GameSummary& g : page)
                if (!found && g.id <= games) {
                    now = QDateTime::fromString(QString::fromStdString(g.started), Qt::ISODate);
                    found = true;
                }
            if (page.empty())
                break;
            after = placeOf(page.back());
        }
        const Choice ranges[] = {
            {"statistics and trend: aids None", {{}, {}, Aids::none}},
            {"statistics and trend: Last 7 Days", {{}, {}, Aids::any, rangeStart(1, now)}},
            {"statistics and trend: Last 30 Days", {{}, {}, Aids::any, rangeStart(2, now)}},
            {"statistics and trend: This Year", {{}, {}, Aids::any, rangeStart(3, now)}},
            {"statistics and trend: player Ann, This Year", {{}, "Ann", Aids::any, rangeStart(3, now)}},
            // About the newer half of the games: the generated games begin
            // 20 minutes apart on average.
            {"statistics and trend: the newer half of the history",
             {{},
              {},
              Aids::any,
              QDateTime(QDate(2022, 1, 1), QTime(9, 0), QTimeZone::utc())
                  .addSecs(qint64(games) / 2 * 1200)
                  .toString(Qt::ISODate)
                  .toStdString()}},
        };
        for (const Choice& c : ranges) {
            // The figures and the trend as the window asks for them, the
            // range's first moment a second later each time: the store keeps
            // the last range it read, and each run reads its own.
            int run = 0;
            row(c.name,
                measure(runs,
                        [&] {
                            HistoryChoice choice = c.choice;
                            if (choice.since)
                                choice.since =
                                    QDateTime::fromString(QString::fromStdString(*choice.since), Qt::ISODate)
                                        .addSecs(++run)
                                        .toString(Qt::ISODate)
                                        .toStdString();
                            recorder.statistics(choice);
                            recorder.trend(choice);
                        }),
                50);
            std::printf("|   %-50s | %8d | %8s | %6s | %-4s |\n", "games counted",
                        recorder.statistics(c.choice).played, "-", "-", "-");
        }
        // The list sorted by a heading: the first page, and the page after
        // the 10,000th game (as far as 50 pages scrolled), for each column.
        const std::pair<const char*, ListColumn> columns[] = {{"player", ListColumn::player},
                                                              {"game type", ListColumn::gameType},
                                                              {"outcome", ListColumn::outcome},
                                                              {"rows", ListColumn::rows},
                                                              {"time", ListColumn::time}};
        for (const auto& [name, column] : columns) {
            const ListOrder order{column, true};
            const std::string first = std::string("list sorted by ") + name + ": first page";
            row(first.c_str(), measure(runs, [&] { recorder.gamesSorted({}, order, std::nullopt, 200); }),
                16);
            std::optional<GameSummary> after;
            for (int page = 0; page < 50; ++page)
                after = recorder.gamesSorted({}, order, after, 200).back();
            const std::string later = std::string("list sorted by ") + name + ": page after game 10,000";
            row(later.c_str(), measure(runs, [&] { recorder.gamesSorted({}, order, after, 200); }), 16);
        }
    }
    played = recorder.statistics({}).played;

    {
        // The window's chart from this build's charts' module, as the
        // program draws it; the first window pays for loading the module.
        GuessChartModule charts({HB_CHARTS_MODULE_DIR});
        int shown = 0;
        const Figures window = measure(std::max(5, runs / 3), [&] {
            StatisticsForm form(recorder, questions, charts.maker());
            form.show();
            QApplication::processEvents();
            form.repaint();
            shown += form.isVisible();
        });
        if (!charts.error().isEmpty()) {
            std::fprintf(stderr, "history_bench: no chart: %s\n", qPrintable(charts.error()));
            return 2;
        }
        row("statistics window shown (all games)", window, 200);
        StatisticsForm form(recorder, questions, charts.maker());
        form.show();
        QApplication::processEvents();
        auto* mode = form.findChild<QComboBox*>("statisticsMode");
        auto* list = form.findChild<QTreeView*>("historyList");
        row("statistics window: the list's next page read",
            measure(runs,
                    [&] {
                        list->model()->fetchMore({});
                        QApplication::processEvents();
                    }),
            16);
        row("statistics window: another game type chosen",
            measure(runs,
                    [&] {
                        mode->setCurrentIndex(mode->currentIndex() % 4 + 1);
                        emit mode->activated(mode->currentIndex());
                        form.repaint();
                    }),
            0);
    }

    GameStart start;
    start.player = "Bench";
    start.timed = true;
    start.palette = "#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF";
    std::vector<double> checks, ends;
    for (int game = 0; game < runs * 2; ++game) {
        recorder.startGame(start);
        for (int r = 1; r <= 10; ++r) {
            QElapsedTimer t;
            t.start();
            recorder.recordRow({r, "1234", 1, 1, r * 10});
            checks.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        QElapsedTimer t;
        t.start();
        recorder.endGame(Outcome::lost, 100, "1234");
        ends.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(checks.begin(), checks.end());
    std::sort(ends.begin(), ends.end());
    const Figures check{checks[checks.size() / 2], checks.back()};
    row("recording a game's end (checkpoint included)", {ends[ends.size() / 2], ends.back()}, 0);
    row("recording a check", check, 5);
    std::printf("\n%d games in the history (%d counted for all types and players), %.1f MiB\n", games, played,
                QFileInfo(file).size() / 1048576.0);
    const double extraMiB = double(fullKiB - emptyKiB) / 1024.0;
    std::printf("peak resident memory: %.1f MiB with an empty history, %.1f MiB with this one: %+.1f MiB "
                "(bar +10): %s\n",
                emptyKiB / 1024.0, fullKiB / 1024.0, extraMiB,
                emptyKiB > 0 && fullKiB > 0 && extraMiB <= 10 ? "pass" : "FAIL");
    failed = failed || emptyKiB <= 0 || fullKiB <= 0 || extraMiB > 10;
    return failed ? 1 : 0;
}

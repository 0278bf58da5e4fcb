// Measures the game history on a generated history: the statistics of a
// choice (read and computed), the statistics window shown, and one checked
// row recorded. Prints median and worst figures in milliseconds, and exits
// non-zero when a worst figure passes its bar.
//
//   history_bench [--games N] [--runs N] [--file PATH]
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
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace hb;

namespace {

using bench::SilentQuestions;

bool failed = false;

struct Figures {
    double median = 0, worst = 0;
};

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
                check.addBindValue(r == rows && outcome == 0 ? positions : 1);
                check.addBindValue(1);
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

    SqliteHistoryStore store(file);
    SilentQuestions questions;
    QtUtcClock clock;
    HistoryRecorder recorder(store, questions, clock);
    QElapsedTimer opening;
    opening.start();
    recorder.open();
    const double openMs = double(opening.nsecsElapsed()) / 1e6;

    std::printf("\n| %-52s | %8s | %8s | %6s | %-4s |\n", "Figure (ms)", "median", "worst", "bar", "");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(10, '-').c_str(),
                std::string(10, '-').c_str(), std::string(8, '-').c_str(), std::string(6, '-').c_str());
    std::printf("| %-52s | %8.2f | %8s | %6s | %-4s |\n", "opening the history (quick_check included)",
                openMs, "-", "-", "-");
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
        row(c.name, measure(runs, [&] { computeStatistics(recorder.games(c.choice)); }), 50);
    played = computeStatistics(recorder.games({})).played;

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
    std::printf("\n%d games in the history (%d counted for all types and players)\n", games, played);
    return failed ? 1 : 0;
}

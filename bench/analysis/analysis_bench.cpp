// Measures the analysis window on two ten-row games of each type: from the
// window's construction to its first paint, to its last row filled in and
// to its closing line, and the longest the event loop went without running
// a 5 ms timer meanwhile. Prints the worst of the runs in milliseconds, and
// exits non-zero when a first paint takes longer than 500 ms.
//
//   analysis_bench [--runs N]
#include "bench/SilentQuestions.h"
#include "dialogs/analysisForm.h"
#include "game/GameAnalysis.h"
#include "game/HistoryRecorder.h"
#include "game/Module.h"
#include "game/PlayerQuestions.h"
#include "game/Solver.h"
#include "toolkit/QtUtcClock.h"
#include "toolkit/SqliteHistoryStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <random>

using namespace hb;

namespace {

using bench::SilentQuestions;

// Notes the first paint of a widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QElapsedTimer& clock) : clock_(clock) {}
    qint64 firstPaint = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && firstPaint < 0)
            firstPaint = clock_.elapsed();
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

std::string text(solver::GameType type, solver::Code code) {
    std::string t;
    for (int c : solver::toColours(type, code))
        t += char('1' + c);
    return t;
}

// A lost game of ten random guesses against a random code; or, when
// `repeated`, of one random guess played ten times: every row then has as
// many codes left as the first, the solver's slowest case.
GameId recordGame(HistoryRecorder& recorder, solver::GameType type, std::mt19937& random, bool repeated) {
    std::vector<solver::Code> codes;
    for (solver::Code c = 0; c < solver::guessCount(type); ++c)
        if (solver::canBeCode(type, c))
            codes.push_back(c);
    const solver::Code code = codes[random() % codes.size()];
    GameStart start;
    start.player = "Bench";
    start.positions = type.positions;
    start.colours = type.colours;
    start.repeats = type.repeats;
    start.palette = "#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF";
    recorder.startGame(start);
    const GameId id = *recorder.gameInProgress();
    solver::Code guess = 0;
    for (int row = 1; row <= 10; ++row) {
        if (row == 1 || !repeated)
            guess = random() % solver::guessCount(type);
        if (guess == code)
            guess = (guess + 1) % solver::guessCount(type);
        const solver::Marks marks = *solver::mark(type, code, guess);
        recorder.recordRow({row, text(type, guess), marks.blacks, marks.whites, std::nullopt});
    }
    recorder.endGame(Outcome::lost, std::nullopt, text(type, code));
    return id;
}

struct Figures {
    qint64 painted = 0, rowsFilled = 0, closingLine = 0, longestStall = 0;
};

Figures measure(HistoryRecorder& recorder, GameId id) {
    Figures f;
    QElapsedTimer clock;
    PaintWatch watch(clock);
    qint64 lastTick = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        f.longestStall = std::max(f.longestStall, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    clock.start();
    const Module settings; // colour symbols off, as a first run has them
    AnalysisForm form(recorder, id, settings);
    form.installEventFilter(&watch);
    form.show();
    tick.start();
    auto* lastRow = form.findChild<QLabel*>("analysisAfter(10)");
    while (!form.finished()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (f.rowsFilled == 0 && !lastRow->text().isEmpty())
            f.rowsFilled = clock.elapsed();
    }
    f.closingLine = clock.elapsed();
    f.painted = watch.firstPaint;
    f.longestStall = std::max(f.longestStall, clock.elapsed() - lastTick);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int runs = 3;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
    QTemporaryDir dir;
    SqliteHistoryStore store(dir.filePath("history.sqlite"));
    SilentQuestions questions;
    QtUtcClock clock;
    HistoryRecorder recorder(store, questions, clock);
    std::mt19937 random(20261220);
    bool ok = true;
    for (const solver::GameType type : {solver::GameType{4, 6, true},
                                        {4, 6, false},
                                        {4, 8, true},
                                        {4, 8, false},
                                        {6, 6, true},
                                        {6, 6, false},
                                        {6, 8, true},
                                        {6, 8, false}})
        for (const bool repeated : {false, true}) {
            const GameId id = recordGame(recorder, type, random, repeated);
            Figures worst;
            for (int r = 0; r < runs; ++r) {
                const Figures f = measure(recorder, id);
                worst.painted = std::max(worst.painted, f.painted);
                worst.rowsFilled = std::max(worst.rowsFilled, f.rowsFilled);
                worst.closingLine = std::max(worst.closingLine, f.closingLine);
                worst.longestStall = std::max(worst.longestStall, f.longestStall);
            }
            ok = ok && worst.painted >= 0 && worst.painted <= 500;
            std::printf("%dx%d %s, %s: shown %lld ms, ten rows filled %lld ms, closing line %lld ms, longest "
                        "event-loop wait "
                        "%lld ms\n",
                        type.positions, type.colours, type.repeats ? "repeats" : "no repeats",
                        repeated ? "one guess ten times" : "ten random guesses", worst.painted,
                        worst.rowsFilled, worst.closingLine, worst.longestStall);
        }
    return ok ? 0 : 1;
}

#pragma once
#include "game/GameAnalysis.h"
#include "game/HistoryRecords.h"

#include <QDialog>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

class QFrame;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPushButton;
class QThread;

namespace hb {

class ColourBox;
class HistoryReader;
struct Module;

// One ended game of the history gone through row by row against the solver:
// per row the guess and its marks as on the board, the codes possible before
// and after it, whether it could have been the code, and the solver's guess
// there with what it would have left; then the closing line. The game is
// read from the history at once and the window shows its rows; the solver's
// work runs on a thread of its own and fills each row in as it comes, so the
// window never waits on it.
class AnalysisForm : public QDialog {
    Q_OBJECT
public:
    // Draws the colours with symbols while `module` says the player has
    // chosen them.
    AnalysisForm(HistoryReader& history, GameId game, const Module& module, QWidget* parent = nullptr);
    ~AnalysisForm() override;

    // True once every row and the closing line are shown.
    bool finished() const { return finished_; }

signals:
    // The closing line is shown.
    void analysed();

private:
    struct Line {
        QLabel* row = nullptr;
        std::array<ColourBox*, 6> guess{};
        ColourBox* markPanel = nullptr;
        std::array<ColourBox*, 6> marks{};
        QLabel* before = nullptr;
        QLabel* after = nullptr;
        QLabel* couldBe = nullptr;
        std::array<ColourBox*, 6> suggestion{};
        QLabel* leaves = nullptr;
    };

    void buildControls();
    void buildTitle(QFrame* frame);
    void buildHeadings(QFrame* frame);
    void buildLine(QFrame* frame, int row);
    void buildSummary(QFrame* frame);
    void showGame();
    void showTitle(const GameRecord& game);
    void showCheckedRow(const CheckedRow& row, const std::optional<solver::GameType>& type);
    void startWork();
    void showRow(std::size_t index, const RowAnalysis& row);
    void showSummary(std::optional<int> solverRows);
    void showColours(std::array<ColourBox*, 6>& boxes, const std::vector<int>& colours, const QString& what);

    // The verdict of each row, and the solver's game played on from a row
    // the player selects (a click on the row, or Up and Down).
    struct VerdictCells {
        QLabel* bits = nullptr;
        QLabel* rowsLeft = nullptr;
        QLabel* verdict = nullptr;
    };
    void buildVerdictControls(QFrame* frame);
    void showVerdict(const RowAnalysis& row);
    bool canPlayOnFrom(int row) const;
    void selectRow(int row);
    void startPlayOn(int row);
    void showPlayOn(int row, const std::vector<PlayedOnRow>& rows);
    void hidePlayOn();
    void growBy(int twips);
    void moveSelection(int step);
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<VerdictCells, 10> verdicts_{};
    QFrame* frame_ = nullptr;
    QFrame* selection_ = nullptr;
    QPushButton* playOn_ = nullptr;
    QFrame* playOnPanel_ = nullptr;
    QThread* playOnWorker_ = nullptr;
    int selected_ = 0;   // the selected row, 0 for none
    int pendingRow_ = 0; // a row to play on from once the worker is free
    int grown_ = 0;      // twips the window grew by to hold a game played on

    const Module& module_;
    std::optional<GameRecord> game_;
    std::array<ColourValue, 8> palette_{};
    std::vector<RowAnalysis> done_;
    std::array<Line, 10> lines_{};
    std::array<ColourBox*, 6> code_{};
    QLabel* title_ = nullptr;
    QLabel* progress_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* close_ = nullptr;
    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stop_;
    bool finished_ = false;
};

} // namespace hb

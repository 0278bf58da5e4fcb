#pragma once
#include "game/HistoryRecords.h"
#include "game/HistoryStatistics.h"
#include "game/HistoryTrend.h"
#include "toolkit/GuessChart.h"

#include <QDateTime>
#include <QDialog>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeView;

namespace hb {

class HistoryReader;
class HistoryListModel;
class Questions;

// Asks where to save a file: the parent window and a suggested path in,
// the chosen path out, empty when cancelled.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
// The desktop's save file dialog.
QString chooseSaveFile(QWidget* parent, const QString& suggested);
// The local date and time now, for the date ranges.
using LocalNow = std::function<QDateTime()>;

// The first moment of a date range of the statistics window ("All Time",
// "Last 7 Days", "Last 30 Days", "This Year", by their index), as the history
// writes `started`; nothing for all time. The days are the local calendar's,
// today included.
std::optional<std::string> rangeStart(int range, const QDateTime& now);
// The records of the games shown: the fewest rows of a win, the fastest won
// timed game, the longest winning streak with the days it began and ended.
QString recordsText(const HistoryStatistics& statistics);
// The trend chart in words, for a screen reader: where its lines begin and
// end, and how low and high they go.
QString trendInWords(const std::vector<TrendPoint>& points);

// The statistics of the game history for a choice of game type, player, aids
// and dates:
// the figures, a chart of the rows won games took, a chart of how the games
// went (win rate and rows over the last 20 games), the list of games, and an
// export of that list as CSV. It follows the history while it is open.
class StatisticsForm : public QDialog {
    Q_OBJECT
public:
    // The charts are made by `makeChart`.
    StatisticsForm(HistoryReader& history, Questions& questions, ChartMakers makeChart,
                   SaveFileChooser chooseFile = chooseSaveFile, LocalNow now = QDateTime::currentDateTime);
    ~StatisticsForm() override;

    // What the window shows now.
    HistoryChoice choice() const;
    // Reads the history again for the choice shown.
    void refresh();

signals:
    // Analyse... was pressed on a game of the list.
    void analyseRequested(qint64 gameId);

private:
    void buildControls();
    QComboBox* addFilter(QFrame* frame, const QString& title, const char* frameName, const char* listName,
                         int left, int top);
    void buildFilters(QFrame* frame);
    void buildFigures(QFrame* frame);
    void buildCharts(QFrame* frame);
    void buildHistoryList(QFrame* frame);
    void buildButtons(QFrame* frame);
    void fillPlayers();
    void exportClicked();
    void analyseClicked();
    void deleteClicked();
    void updateAnalyse();

    HistoryReader& history_;
    Questions& questions_;
    ChartMakers makeChart_;
    SaveFileChooser chooseFile_;
    LocalNow now_;
    int subscription_ = 0;
    QComboBox* mode_ = nullptr;
    QComboBox* player_ = nullptr;
    QComboBox* aids_ = nullptr;
    QComboBox* dates_ = nullptr;
    QLabel* values_[7] = {};
    QLabel* records_ = nullptr;
    GuessChart* chart_ = nullptr; // a child widget
    TrendChart* trend_ = nullptr; // a child widget
    HistoryListModel* model_ = nullptr;
    QTreeView* list_ = nullptr;
    QPushButton* analyse_ = nullptr;
    QPushButton* delete_ = nullptr;
};

} // namespace hb

#pragma once
#include "game/HistoryRecords.h"

#include <QAbstractTableModel>
#include <vector>

namespace hb {

class HistoryReader;

// The games of the statistics window's list, newest first: date and time
// in the locale's short format, player, game type, outcome, rows and time. The
// games are read from the history a page at a time as the list is scrolled
// to them (canFetchMore, fetchMore), and texts are made when a row is drawn,
// so a history of any length lists at once and costs what is shown.
class HistoryListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { date, player, gameType, outcome, rows, time, columns };
    // The game id of a row, for Analyse.
    static constexpr int gameIdRole = Qt::UserRole;
    // Games read at a time.
    static constexpr std::size_t pageSize = 200;

    HistoryListModel(HistoryReader& history, QObject* parent = nullptr);
    // Lists the games of `choice` from the newest, read anew.
    void setChoice(const HistoryChoice& choice);
    // The games read so far.
    const std::vector<GameSummary>& games() const { return games_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Lists the games by a column, read anew; newest first (the date,
    // descending) is the history's own order and the quickest.
    void sort(int column, Qt::SortOrder order) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    HistoryReader& history_;
    HistoryChoice choice_;
    ListOrder order_;
    std::vector<GameSummary> games_;
    bool more_ = false;
};

} // namespace hb

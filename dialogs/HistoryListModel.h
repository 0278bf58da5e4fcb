#pragma once
#include "game/HistoryRecords.h"

#include <QAbstractTableModel>
#include <vector>

namespace hb {

// The games of the statistics window's list, newest first: date and time
// in the locale's short format, game type, outcome, rows and time. Texts are
// made when a row is drawn, so a history of any length lists at once.
class HistoryListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { date, gameType, outcome, rows, time, columns };
    // The game id of a row, for Analyse.
    static constexpr int gameIdRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;
    void setGames(std::vector<GameSummary> games);
    const std::vector<GameSummary>& games() const { return games_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<GameSummary> games_;
};

} // namespace hb

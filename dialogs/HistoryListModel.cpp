#include "HistoryListModel.h"

#include "game/BestTimes.h"
#include "game/HistoryStatistics.h"
#include "toolkit/Translations.h"

#include <QDateTime>
#include <QLocale>

namespace hb {

namespace {

QString outcomeCaption(Outcome outcome) {
    switch (outcome) {
    case Outcome::won: return HistoryListModel::tr("Won");
    case Outcome::lost: return HistoryListModel::tr("Lost");
    case Outcome::quit: return HistoryListModel::tr("Quit");
    case Outcome::abandoned: return HistoryListModel::tr("Abandoned");
    }
    return {};
}

QString startedText(const std::string& started) {
    const QDateTime utc = QDateTime::fromString(QString::fromStdString(started), Qt::ISODate);
    return utc.isValid() ? QLocale().toString(utc.toLocalTime(), QLocale::ShortFormat)
                         : QString::fromStdString(started);
}

} // namespace

void HistoryListModel::setGames(std::vector<GameSummary> games) {
    beginResetModel();
    games_ = std::move(games);
    endResetModel();
}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(games_.size());
}

int HistoryListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Column::columns;
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const GameSummary& game = games_[static_cast<std::size_t>(index.row())];
    if (role == gameIdRole)
        return QVariant::fromValue<qlonglong>(game.id);
    if (role == Qt::TextAlignmentRole && index.column() >= rows)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case date: return startedText(game.started);
    case gameType: return coreText(gameTypeNames[std::size_t(gameTypeIndex(game.positions, game.colours))]);
    case outcome: return outcomeCaption(game.outcome);
    case rows: return game.rows;
    case time: return QString::fromStdString(gameTimeText(game.timed ? game.seconds : std::nullopt));
    default: return {};
    }
}

QVariant HistoryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section >= rows)
        return int(Qt::AlignCenter);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const headings[] = {QT_TR_NOOP("Date"), QT_TR_NOOP("Game Type"), QT_TR_NOOP("Outcome"),
                                           QT_TR_NOOP("Rows"), QT_TR_NOOP("Time")};
    return section >= 0 && section < Column::columns ? tr(headings[section]) : QVariant();
}

} // namespace hb

/*
 * Feeds a table view with the games of the history, read in pages and kept in games_. A new choice
 * or sort order empties the list, sets more_ and reads the first page; after that the view asks
 * canFetchMore and calls fetchMore, which continues from the last game held. The texts are made in
 * data when the view asks for a cell, so games_ holds only the records. The column order is shared
 * by Column, the sort table and the headings, which must change together.
 */
#include "HistoryListModel.h"

#include "game/BestTimes.h"
#include "game/HistoryReader.h"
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
    // A start time that does not parse as an ISO date is shown as it was stored, so a damaged
    // record still has something in its date column.
    const QDateTime utc = QDateTime::fromString(QString::fromStdString(started), Qt::ISODate);
    return utc.isValid() ? QLocale().toString(utc.toLocalTime(), QLocale::ShortFormat)
                         : QString::fromStdString(started);
}

} // namespace

HistoryListModel::HistoryListModel(HistoryReader& history, QObject* parent)
    : QAbstractTableModel(parent), history_(history) {}

void HistoryListModel::sort(int column, Qt::SortOrder order) {
    // Views pass column -1 for "no sorting"; the order in force then stays.
    if (column < 0 || column >= Column::columns)
        return;
    // In the order of Column.
    static constexpr ListColumn byColumn[] = {ListColumn::date,    ListColumn::player, ListColumn::gameType,
                                              ListColumn::outcome, ListColumn::rows,   ListColumn::time};
    order_ = {byColumn[column], order == Qt::DescendingOrder};
    setChoice(choice_);
}

void HistoryListModel::setChoice(const HistoryChoice& choice) {
    beginResetModel();
    choice_ = choice;
    games_.clear();
    games_.shrink_to_fit();
    // Has to be set before the fetchMore below, which returns at once while it is false.
    more_ = true;
    endResetModel();
    // The first page at once: the list shows the newest games as it opens.
    fetchMore({});
}

bool HistoryListModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && more_;
}

void HistoryListModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !more_)
        return;
    const std::optional<GamePlace> after =
        games_.empty() ? std::nullopt : std::optional(placeOf(games_.back()));
    std::vector<GameSummary> page =
        order_ == ListOrder{}
            ? history_.gamesBefore(choice_, after, pageSize)
            : history_.gamesSorted(choice_, order_,
                                   games_.empty() ? std::nullopt : std::optional(games_.back()), pageSize);
    // A full page means there may be more, a short one is the end. With exactly 400 games the
    // third read comes back empty and clears the flag.
    more_ = page.size() == pageSize;
    if (page.empty())
        return;
    // The row numbers must be announced before games_ grows. With 200 games held and a page of 50
    // they are 200 to 249; an empty page has returned above, as its last row would come before its
    // first.
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    games_.insert(games_.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    endInsertRows();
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
    // The best times window's words for a game without a name.
    case player: return game.player.empty() ? coreText("Not Set") : QString::fromStdString(game.player);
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
    // The headings are only marked for translation here and translated by tr at each call, so they
    // follow the language in force. Their order is that of Column.
    static const char* const headings[] = {QT_TR_NOOP("Date"),    QT_TR_NOOP("Player"), QT_TR_NOOP("Game Type"),
                                           QT_TR_NOOP("Outcome"), QT_TR_NOOP("Rows"),   QT_TR_NOOP("Time")};
    return section >= 0 && section < Column::columns ? tr(headings[section]) : QVariant();
}

} // namespace hb

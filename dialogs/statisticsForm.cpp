#include "statisticsForm.h"

#include "HistoryListModel.h"
#include "game/BestTimes.h"
#include "game/ChartScale.h"
#include "game/HistoryCsv.h"
#include "game/HistoryReader.h"
#include "game/HistoryStatistics.h"
#include "game/PlayerQuestions.h"
#include "toolkit/DialogWindow.h"
#include "toolkit/Look.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translations.h"
#include "toolkit/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimeZone>
#include <QTreeView>
#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace hb {

namespace {

// Twips.
constexpr int margin = 240;
// The figures, then the two charts side by side.
constexpr int figureCaptionWidth = 1665, figureValueWidth = 960;
constexpr int figuresWidth = figureCaptionWidth + figureValueWidth;
constexpr int chartWidth = 5850, trendWidth = 4950;
constexpr int frameWidth = margin + figuresWidth + margin + chartWidth + 120 + trendWidth + margin;
// The second line of choices (aids, dates) moves what lies below it down.
constexpr int filtersLine = 945;
// So does the line of records above the list.
constexpr int recordsLine = 405;
constexpr int frameHeight = 7860 + filtersLine + recordsLine;

const char* const figureCaptions[] = {QT_TRANSLATE_NOOP("hb::StatisticsForm", "Played"),
                                      QT_TRANSLATE_NOOP("hb::StatisticsForm", "Won"),
                                      QT_TRANSLATE_NOOP("hb::StatisticsForm", "Win %"),
                                      QT_TRANSLATE_NOOP("hb::StatisticsForm", "Current Streak"),
                                      QT_TRANSLATE_NOOP("hb::StatisticsForm", "Best Streak"),
                                      QT_TRANSLATE_NOOP("hb::StatisticsForm", "Average Guesses"),
                                      QT_TRANSLATE_NOOP("hb::StatisticsForm", "Average Time")};
const char* const figureNames[] = {"playedValue",        "wonValue",        "winPercentValue",
                                   "currentStreakValue", "bestStreakValue", "averageGuessesValue",
                                   "averageTimeValue"};
const char* const captionNames[] = {"playedLabel",        "wonLabel",        "winPercentLabel",
                                    "currentStreakLabel", "bestStreakLabel", "averageGuessesLabel",
                                    "averageTimeLabel"};

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip, int left,
                    int width) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(arialFont(8.25, true));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    b->setGeometry(pxRect(left, frameHeight - 150 - 375, width, 375));
    return b;
}

// The bars' axis with room above the tallest bar for its value.
AxisScale barScale(int tallest) {
    return roundScale(tallest + std::max(1, tallest / 8));
}

// The chart in words, for a screen reader: the won games by the rows they
// took, the rows no game took left out, then the games lost.
QString chartInWords(const std::vector<int>& bars) {
    const Wording& words = shownWording();
    const auto number = [&words](int n) { return QString::fromStdString(words.number(n)); };
    QStringList parts;
    for (std::size_t r = 1; r < bars.size(); ++r) {
        if (bars[r - 1] == 0)
            continue;
        const QString rows =
            QString::fromStdString(words.counted(HB_TEXT_N("game", "%n rows"), "%n row", long(r)));
        parts << (parts.isEmpty() ? StatisticsForm::tr("Games won in %1: %2")
                                  : StatisticsForm::tr("in %1: %2"))
                     .arg(rows, number(bars[r - 1]));
    }
    if (parts.isEmpty())
        parts << StatisticsForm::tr("No games won");
    parts << StatisticsForm::tr("games lost: %1").arg(number(bars.empty() ? 0 : bars.back()));
    return parts.join(QStringLiteral("; "));
}

// Replaces (or makes) `path` with exactly `bytes`, or leaves it as it was:
// the reason why not, or the empty text. QSaveFile's write only fills its
// buffer, its commit reports neither a failed flush of that buffer (a full
// disk) nor a failed sync, and a write cut short by a file size limit has no
// reason in Qt's words: on Unix the bytes go to the file here, each write
// and the sync checked, before the commit.
QString writeWholeFile(const QString& path, const std::string& bytes) {
    // Only a regular file is replaced. QSaveFile follows a link and renames
    // its new file over what the link leads to, whatever that is: a FIFO, a
    // socket, or a device (as root, /dev/zero itself).
    if (const QFileInfo target(path); target.exists() && !target.isFile())
        return StatisticsForm::tr("not a regular file");
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    auto failed = [&out](const QString& reason) {
        out.cancelWriting();
        return reason;
    };
#ifdef Q_OS_UNIX
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(out.handle(), next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return failed(qt_error_string(written < 0 ? errno : ENOSPC));
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(out.handle()) != 0)
        return failed(qt_error_string(errno));
#else
    if (out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !out.flush() ||
        out.error() != QFileDevice::NoError)
        return failed(out.errorString());
#endif
    return out.commit() ? QString() : out.errorString();
}

} // namespace

QString trendInWords(const std::vector<TrendPoint>& points) {
    if (points.empty())
        return StatisticsForm::tr("No games played");
    const QLocale locale;
    const auto percentOf = [](const TrendPoint& p) { return 100.0 * p.wins / std::max(1, p.games); };
    // Whole percents, and rows to a tenth, as the figures show them.
    const auto percentText = [&](double v) { return locale.toString(qRound(v)); };
    const auto rowsText = [&](double v) { return locale.toString(v, 'f', 1); };
    double low = 100, high = 0;
    for (const TrendPoint& p : points) {
        low = std::min(low, percentOf(p));
        high = std::max(high, percentOf(p));
    }
    QString words = StatisticsForm::tr("Win % over the last 20 games, from game %1 to game %2: %3 at first, "
                                       "%4 at last, lowest %5, highest %6")
                        .arg(locale.toString(points.front().game), locale.toString(points.back().game),
                             percentText(percentOf(points.front())), percentText(percentOf(points.back())),
                             percentText(low), percentText(high));
    std::vector<double> rows;
    for (const TrendPoint& p : points)
        if (p.wins > 0)
            rows.push_back(double(p.rowsOfWins) / p.wins);
    if (rows.empty())
        return words + "; " + StatisticsForm::tr("average rows: no games won");
    const auto [fewest, most] = std::minmax_element(rows.begin(), rows.end());
    return words + "; " +
           StatisticsForm::tr("average rows of won games: %1 at first, %2 at last, lowest %3, highest %4")
               .arg(rowsText(rows.front()), rowsText(rows.back()), rowsText(*fewest), rowsText(*most));
}

std::optional<std::string> rangeStart(int range, const QDateTime& now) {
    const QDate today = now.date();
    QDate first;
    switch (range) {
    case 1: first = today.addDays(-6); break;
    case 2: first = today.addDays(-29); break;
    case 3: first = QDate(today.year(), 1, 1); break;
    default: return std::nullopt;
    }
    const QDateTime start = first.startOfDay(now.timeZone()).toUTC();
    return start.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")).toStdString();
}

QString recordsText(const HistoryStatistics& s) {
    // Dates as the history list writes them.
    const QLocale locale;
    const auto day = [&](const std::string& started) {
        const QDateTime utc = QDateTime::fromString(QString::fromStdString(started), Qt::ISODate);
        return utc.isValid() ? locale.toString(utc.toLocalTime().date(), QLocale::ShortFormat)
                             : QString::fromStdString(started);
    };
    const QString fewest = s.fewestRows ? locale.toString(*s.fewestRows) : QStringLiteral("-");
    const QString fastest = QString::fromStdString(gameTimeText(s.fastestSeconds));
    const QString streak = s.bestStreak > 0 ? StatisticsForm::tr("%1, %2 to %3")
                                                  .arg(locale.toString(s.bestStreak), day(s.bestStreakFirst),
                                                       day(s.bestStreakLast))
                                            : QStringLiteral("-");
    return StatisticsForm::tr("Fewest rows: %1    Fastest time: %2    Longest winning streak: %3")
        .arg(fewest, fastest, streak);
}

QString chooseSaveFile(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, StatisticsForm::tr("Export Games"), suggested,
                                        StatisticsForm::tr("CSV files (*.csv);;All files (*)"));
}

StatisticsForm::StatisticsForm(HistoryReader& history, Questions& questions, ChartMakers makeChart,
                               SaveFileChooser chooseFile, LocalNow now)
    : QDialog(nullptr), history_(history), questions_(questions), makeChart_(std::move(makeChart)),
      chooseFile_(std::move(chooseFile)), now_(std::move(now)) {
    setObjectName("statisticsForm");
    setUpDialogWindow(this, tr("Statistics"), DialogFrame::dialog, frameWidth + 2 * 120,
                      frameHeight + 2 * 120);
    buildControls();
    fillPlayers();
    refresh();
    fitTextsAndGrow(this);
    subscription_ = history_.subscribe([this] {
        fillPlayers();
        refresh();
    });
}

StatisticsForm::~StatisticsForm() {
    // The callback holds a pointer to this form, so it must not outlive it. The history in turn
    // has to outlive the form.
    history_.unsubscribe(subscription_);
}

void StatisticsForm::buildControls() {
    auto* frame = new QFrame(this);
    frame->setObjectName("statisticsFrame");
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(pxRect(120, 120, frameWidth, frameHeight));

    buildFilters(frame);
    buildFigures(frame);
    buildCharts(frame);
    buildHistoryList(frame);
    buildButtons(frame);
}

// A framed list that chooses which games the window counts.
QComboBox* StatisticsForm::addFilter(QFrame* frame, const QString& title, const char* frameName,
                                     const char* listName, int left, int top) {
    const int half = (frameWidth - 3 * margin) / 2;
    auto* filterFrame = new QGroupBox(title, frame);
    filterFrame->setObjectName(frameName);
    filterFrame->setGeometry(pxRect(left, top, half, 825));
    auto* list = new QComboBox(filterFrame);
    list->setObjectName(listName);
    list->setFont(arialFont(8.25, true));
    list->setGeometry(pxRect(240, 330, half - 480, 345));
    connect(list, &QComboBox::activated, this, &StatisticsForm::refresh);
    return list;
}

void StatisticsForm::buildFilters(QFrame* frame) {
    const int right = 2 * margin + (frameWidth - 3 * margin) / 2;
    mode_ = addFilter(frame, tr("Choose Game Type:"), "statisticsModeFrame", "statisticsMode", margin, 120);
    mode_->addItem(tr("All Game Types"));
    for (const char* name : gameTypeNames)
        mode_->addItem(coreText(name));

    player_ = addFilter(frame, tr("Choose Player:"), "statisticsPlayerFrame", "statisticsPlayer", right, 120);

    aids_ = addFilter(frame, tr("Aids"), "statisticsAidsFrame", "statisticsAids", margin, 120 + filtersLine);
    // In the order of Aids.
    aids_->addItems({tr("Any"), tr("None"), tr("Preview Only"), tr("No Repeats Only"), tr("Both")});

    dates_ =
        addFilter(frame, tr("Dates"), "statisticsDatesFrame", "statisticsDates", right, 120 + filtersLine);
    // In the order of rangeStart's ranges.
    dates_->addItems({tr("All Time"), tr("Last 7 Days"), tr("Last 30 Days"), tr("This Year")});
}

// The figures, one line each, left of the chart; the records below them.
void StatisticsForm::buildFigures(QFrame* frame) {
    const QColor darkRed(128, 0, 0);
    const int figuresTop = 1110 + filtersLine, line = 405;
    for (int i = 0; i < 7; ++i) {
        QLabel* caption = placedLabel(frame, captionNames[i], tr(figureCaptions[i]),
                                      {margin, figuresTop + i * line, figureCaptionWidth, 285},
                                      Qt::AlignLeft | Qt::AlignVCenter, arialFont(8.25, true));
        values_[i] = placedLabel(frame, figureNames[i], "-",
                                 {margin + figureCaptionWidth, figuresTop + i * line, figureValueWidth, 285},
                                 Qt::AlignRight | Qt::AlignVCenter, arialFont(8.25, true));
        setTextColour(values_[i], darkRed);
        caption->setBuddy(values_[i]);
    }

    QLabel* recordsCaption =
        placedLabel(frame, "recordsLabel", tr("Records:"), {margin, 4170 + filtersLine, 1065, 285},
                    Qt::AlignLeft | Qt::AlignVCenter, arialFont(8.25, true));
    records_ = colouredLabel(frame, "recordsValue", "-", arialFont(8.25, true), darkRed);
    records_->setGeometry(pxRect(margin + 1065, 4170 + filtersLine, frameWidth - 2 * margin - 1065, 285));
    recordsCaption->setBuddy(records_);
}

// The bars of won games by rows and the trend of the last games, side by
// side right of the figures.
void StatisticsForm::buildCharts(QFrame* frame) {
    const int chartLeft = margin + figureCaptionWidth + figureValueWidth + margin;
    GuessChartLook look;
    look.title = tr("Rows of won games, and games lost");
    for (int r = 1; r <= 10; ++r)
        look.categories << shownNumber(r);
    //: The chart's last bar, under the rows 1 to 10: as short as they are.
    look.categories << tr("Lost");
    look.setName = tr("Games");
    look.barColour = QColor(0, 0, 160);
    // Apart from the won games' blue for every kind of colour vision.
    look.lastBarColour = QColor(204, 85, 0);
    look.titleFont = arialFont(8.25, true);
    look.axisFont = arialFont(8);
    look.valueFont = arialFont(8, true);
    chart_ = makeChart_.bars(frame, look);
    QWidget* view = chart_->widget();
    view->setObjectName("guessChart");
    // A screen reader reads the chart by its title and its bars in words.
    view->setAccessibleName(look.title);
    view->setGeometry(pxRect(chartLeft, 1050 + filtersLine, chartWidth, 3000));

    TrendChartLook trendLook;
    trendLook.title = tr("Last 20 games: win % and average rows");
    trendLook.percentName = tr("Win %");
    trendLook.rowsName = tr("Average rows of won games");
    trendLook.percentColour = QColor(0, 0, 160);
    trendLook.rowsColour = QColor(204, 85, 0);
    trendLook.gamesAxisTitle = tr("Games");
    trendLook.titleFont = look.titleFont;
    trendLook.axisFont = look.axisFont;
    trend_ = makeChart_.trend(frame, trendLook);
    QWidget* trendView = trend_->widget();
    trendView->setObjectName("trendChart");
    trendView->setAccessibleName(trendLook.title);
    trendView->setGeometry(pxRect(chartLeft + chartWidth + 120, 1050 + filtersLine, trendWidth, 3000));
}

// The games of the history, as the choice above counts them.
void StatisticsForm::buildHistoryList(QFrame* frame) {
    model_ = new HistoryListModel(history_, this);
    list_ = new QTreeView(frame);
    list_->setObjectName("historyList");
    list_->setModel(model_);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true); // keeps a long history quick to list
    // A click on a heading sorts by that column; newest first to begin with.
    list_->header()->setSortIndicator(HistoryListModel::date, Qt::DescendingOrder);
    list_->setSortingEnabled(true);
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setFont(arialFont(8.25));
    list_->header()->setFont(arialFont(8.25, true));
    list_->header()->setStretchLastSection(true);
    list_->setGeometry(pxRect(margin, 4170 + filtersLine + recordsLine, frameWidth - 2 * margin, 3000));
    const int columnTwips[] = {1950, 1500, 2400, 1125, 675};
    // A longer heading in another language widens its column.
    for (int c = 0; c < 5; ++c)
        list_->setColumnWidth(c, translationActive()
                                     ? std::max(px(columnTwips[c]), list_->header()->sectionSizeHint(c))
                                     : px(columnTwips[c]));
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StatisticsForm::updateAnalyse);
    connect(list_, &QTreeView::activated, this, &StatisticsForm::analyseClicked);
}

void StatisticsForm::buildButtons(QFrame* frame) {
    auto* exportButton = button(frame, "exportButton", tr("Export..."),
                                tr("Save the games listed as a CSV file."), margin, 1455);
    connect(exportButton, &QPushButton::clicked, this, &StatisticsForm::exportClicked);
    analyse_ = button(frame, "analyseButton", tr("Analyse..."),
                      tr("Go through the selected game row by row."), margin + 1455 + 180, 1455);
    connect(analyse_, &QPushButton::clicked, this, &StatisticsForm::analyseClicked);
    delete_ = button(frame, "deleteButton", tr("Delete..."),
                     tr("Delete the selected games from the history."), margin + 2 * (1455 + 180), 1455);
    connect(delete_, &QPushButton::clicked, this, &StatisticsForm::deleteClicked);
    auto* close =
        button(frame, "closeButton", tr("Close"), tr("Close this window."), frameWidth - margin - 1215, 1215);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &StatisticsForm::close);
}

HistoryChoice StatisticsForm::choice() const {
    HistoryChoice c;
    if (mode_->currentIndex() > 0)
        c.gameType = mode_->currentIndex() - 1;
    if (const QVariant name = player_->currentData(); name.isValid())
        c.player = name.toString().toStdString();
    c.aids = static_cast<Aids>(std::max(0, aids_->currentIndex()));
    c.since = rangeStart(dates_->currentIndex(), now_());
    return c;
}

void StatisticsForm::fillPlayers() {
    // The entries carry the names; the text of a game without a name is the
    // best times window's "Not Set".
    const QVariant chosen = player_->currentData();
    player_->clear();
    player_->addItem(tr("All Players"));
    for (const std::string& name : history_.players())
        player_->addItem(name.empty() ? coreText("Not Set") : QString::fromStdString(name),
                         QString::fromStdString(name));
    const int again = chosen.isValid() ? player_->findData(chosen) : 0;
    player_->setCurrentIndex(std::max(0, again));
}

void StatisticsForm::refresh() {
    const HistoryChoice chosen = choice();
    const HistoryStatistics figures = history_.statistics(chosen);
    const StatisticsTexts t = statisticsTexts(figures, shownWording());
    const std::string* texts[] = {
        &t.played, &t.won, &t.winPercent, &t.currentStreak, &t.bestStreak, &t.averageGuesses, &t.averageTime};
    for (int i = 0; i < 7; ++i)
        values_[i]->setText(QString::fromStdString(*texts[i]));
    records_->setText(recordsText(figures));
    const std::vector<int> bars(figures.bars.begin(), figures.bars.end());
    const AxisScale scale = barScale(*std::max_element(bars.begin(), bars.end()));
    chart_->setBars(bars, scale.top, scale.ticks());
    chart_->widget()->setAccessibleDescription(chartInWords(bars));
    const std::vector<TrendPoint> points = history_.trend(chosen);
    std::vector<QPointF> percent, rows;
    for (const TrendPoint& p : points) {
        percent.emplace_back(p.game, 100.0 * p.wins / std::max(1, p.games));
        // No average without a won game in the window.
        if (p.wins > 0)
            rows.emplace_back(p.game, double(p.rowsOfWins) / p.wins);
    }
    // The games' axis ends at the last game, its ticks on round numbers.
    const int shown = points.empty() ? 1 : points.back().game;
    trend_->setLines(percent, rows, shown, roundScale(shown, 4).step);
    trend_->widget()->setAccessibleDescription(trendInWords(points));
    model_->setChoice(chosen);
    updateAnalyse();
}

void StatisticsForm::updateAnalyse() {
    const bool selected = list_->selectionModel()->hasSelection();
    analyse_->setEnabled(selected);
    delete_->setEnabled(selected);
}

void StatisticsForm::deleteClicked() {
    std::vector<GameId> ids;
    for (const QModelIndex& row : list_->selectionModel()->selectedRows())
        ids.push_back(row.data(HistoryListModel::gameIdRole).toLongLong());
    if (ids.empty())
        return;
    const QString question = ids.size() == 1 ? tr("Delete the selected game from the history?")
                                             : tr("Delete the %n selected games from the history?", nullptr,
                                                  static_cast<int>(ids.size()));
    const QString text = question + u'\n' + tr("This cannot be undone.");
    if (questions_.messageBox(text.toStdString(), styleYesNo, tr("Statistics").toStdString()) != answerYes)
        return;
    if (!history_.deleteGames(ids)) {
        questions_.messageBox(tr("The games could not be deleted from the history.").toStdString(), styleOk,
                              tr("Statistics").toStdString());
        return;
    }
    // The history tells its listeners, this window among them, which shows
    // the games and figures without the deleted ones.
}

void StatisticsForm::analyseClicked() {
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    // Passes the game's id and not its row, since the same game moves to another row when the
    // choice changes.
    emit analyseRequested(rows.first().data(HistoryListModel::gameIdRole).toLongLong());
}

void StatisticsForm::exportClicked() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = chooseFile_(this, QDir(folder).filePath("Huebreaker games.csv"));
    if (file.isEmpty())
        return;
    // Every game of the choice, not only those the list has read.
    const std::string csv =
        historyCsv(history_.games(choice()), [this](GameId id) { return history_.game(id); });
    const QString failure = writeWholeFile(file, csv);
    if (!failure.isEmpty())
        questions_.messageBox(tr("The games could not be written to\n%1\n(%2).")
                                  .arg(QDir::toNativeSeparators(file), failure)
                                  .toStdString(),
                              styleOk, tr("Statistics").toStdString());
}

} // namespace hb

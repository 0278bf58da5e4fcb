#include "statisticsForm.h"

#include "HistoryListModel.h"
#include "game/BestTimes.h"
#include "game/HistoryCsv.h"
#include "game/HistoryReader.h"
#include "game/HistoryStatistics.h"
#include "game/PlayerQuestions.h"
#include "toolkit/DialogWindow.h"
#include "toolkit/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTreeView>
#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace hb {

namespace {

// Twips.
constexpr int frameWidth = 9600;
constexpr int frameHeight = 7860;
constexpr int margin = 240;

const char* const figureCaptions[] = {
    "Played", "Won", "Win %", "Current Streak", "Best Streak", "Average Guesses", "Average Time"};
const char* const figureNames[] = {"playedValue",        "wonValue",        "winPercentValue",
                                   "currentStreakValue", "bestStreakValue", "averageGuessesValue",
                                   "averageTimeValue"};
const char* const captionNames[] = {"playedLabel",        "wonLabel",        "winPercentLabel",
                                    "currentStreakLabel", "bestStreakLabel", "averageGuessesLabel",
                                    "averageTimeLabel"};

QPushButton* button(QWidget* parent, const char* name, const char* caption, const char* tip, int left,
                    int width) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(arialFont(8.25, true));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    b->setGeometry(pxRect(left, frameHeight - 150 - 375, width, 375));
    return b;
}

// An axis top with room above the tallest bar for its value, on whole
// numbers: up to five ticks a step of a whole count.
int axisTop(int tallest) {
    const int wanted = tallest + std::max(1, tallest / 8);
    if (wanted <= 5)
        return wanted;
    const int step = (wanted + 4) / 5;
    return step * 5;
}

// Replaces (or makes) `path` with exactly `bytes`, or leaves it as it was:
// the reason why not, or the empty text. QSaveFile's write only fills its
// buffer, its commit reports neither a failed flush of that buffer (a full
// disk) nor a failed sync, and a write cut short by a file size limit has no
// reason in Qt's words: on Unix the bytes go to the file here, each write
// and the sync checked, before the commit.
QString writeWholeFile(const QString& path, const std::string& bytes) {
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

QString chooseSaveFile(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export Games"), suggested,
                                        QStringLiteral("CSV files (*.csv);;All files (*)"));
}

StatisticsForm::StatisticsForm(HistoryReader& history, Questions& questions, GuessChartMaker makeChart,
                               SaveFileChooser chooseFile)
    : QDialog(nullptr), history_(history), questions_(questions), makeChart_(std::move(makeChart)),
      chooseFile_(std::move(chooseFile)) {
    setObjectName("statisticsForm");
    setUpDialogWindow(this, "Statistics", DialogFrame::dialog, frameWidth + 2 * 120, frameHeight + 2 * 120);
    buildControls();
    fillPlayers();
    refresh();
    subscription_ = history_.subscribe([this] {
        fillPlayers();
        refresh();
    });
}

StatisticsForm::~StatisticsForm() {
    history_.unsubscribe(subscription_);
}

void StatisticsForm::buildControls() {
    auto* frame = new QFrame(this);
    frame->setObjectName("statisticsFrame");
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(pxRect(120, 120, frameWidth, frameHeight));

    const int half = (frameWidth - 3 * margin) / 2;
    auto* modeFrame = new QGroupBox("Choose Game Type:", frame);
    modeFrame->setObjectName("statisticsModeFrame");
    modeFrame->setGeometry(pxRect(margin, 120, half, 825));
    mode_ = new QComboBox(modeFrame);
    mode_->setObjectName("statisticsMode");
    mode_->setFont(arialFont(8.25, true));
    mode_->setGeometry(pxRect(240, 330, half - 480, 345));
    mode_->addItem("All Game Types");
    for (const char* name : gameTypeNames)
        mode_->addItem(name);
    connect(mode_, &QComboBox::activated, this, &StatisticsForm::refresh);

    auto* playerFrame = new QGroupBox("Choose Player:", frame);
    playerFrame->setObjectName("statisticsPlayerFrame");
    playerFrame->setGeometry(pxRect(2 * margin + half, 120, half, 825));
    player_ = new QComboBox(playerFrame);
    player_->setObjectName("statisticsPlayer");
    player_->setFont(arialFont(8.25, true));
    player_->setGeometry(pxRect(240, 330, half - 480, 345));
    connect(player_, &QComboBox::activated, this, &StatisticsForm::refresh);

    // The figures, one line each, left of the chart.
    const QColor darkRed(128, 0, 0);
    const int figuresTop = 1110, line = 405, captionWidth = 1665, valueWidth = 960;
    for (int i = 0; i < 7; ++i) {
        auto* caption = new QLabel(figureCaptions[i], frame);
        caption->setObjectName(captionNames[i]);
        caption->setFont(arialFont(8.25, true));
        caption->setGeometry(pxRect(margin, figuresTop + i * line, captionWidth, 285));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        values_[i] = colouredLabel(frame, figureNames[i], "-", arialFont(8.25, true), darkRed);
        values_[i]->setGeometry(pxRect(margin + captionWidth, figuresTop + i * line, valueWidth, 285));
        values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setBuddy(values_[i]);
    }

    GuessChartLook look;
    look.title = "Rows of won games, and games lost";
    for (int r = 1; r <= 10; ++r)
        look.categories << QString::number(r);
    look.categories << "Lost";
    look.setName = "Games";
    look.barColour = QColor(0, 0, 160);
    look.titleFont = arialFont(8.25, true);
    look.axisFont = arialFont(8);
    look.valueFont = arialFont(8, true);
    chart_ = makeChart_(frame, look);
    QWidget* view = chart_->widget();
    view->setObjectName("guessChart");
    const int chartLeft = margin + captionWidth + valueWidth + margin;
    view->setGeometry(pxRect(chartLeft, 1050, frameWidth - margin - chartLeft, 3000));

    model_ = new HistoryListModel(this);
    list_ = new QTreeView(frame);
    list_->setObjectName("historyList");
    list_->setModel(model_);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true); // keeps a long history quick to list
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setFont(arialFont(8.25));
    list_->header()->setFont(arialFont(8.25, true));
    list_->header()->setStretchLastSection(true);
    list_->setGeometry(pxRect(margin, 4170, frameWidth - 2 * margin, 3000));
    const int columnTwips[] = {2250, 2850, 1350, 900};
    for (int c = 0; c < 4; ++c)
        list_->setColumnWidth(c, px(columnTwips[c]));
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StatisticsForm::updateAnalyse);
    connect(list_, &QTreeView::activated, this, &StatisticsForm::analyseClicked);

    auto* exportButton =
        button(frame, "exportButton", "Export...", "Save the games listed as a CSV file.", margin, 1455);
    connect(exportButton, &QPushButton::clicked, this, &StatisticsForm::exportClicked);
    analyse_ = button(frame, "analyseButton", "Analyse...", "Go through the selected game row by row.",
                      margin + 1455 + 180, 1455);
    connect(analyse_, &QPushButton::clicked, this, &StatisticsForm::analyseClicked);
    auto* close =
        button(frame, "closeButton", "Close", "Close this window.", frameWidth - margin - 1215, 1215);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &StatisticsForm::close);
}

HistoryChoice StatisticsForm::choice() const {
    HistoryChoice c;
    if (mode_->currentIndex() > 0)
        c.gameType = mode_->currentIndex() - 1;
    if (const QVariant name = player_->currentData(); name.isValid())
        c.player = name.toString().toStdString();
    return c;
}

void StatisticsForm::fillPlayers() {
    // The entries carry the names; the text of a game without a name is the
    // best times window's "Not Set".
    const QVariant chosen = player_->currentData();
    player_->clear();
    player_->addItem("All Players");
    for (const std::string& name : history_.players())
        player_->addItem(name.empty() ? QStringLiteral("Not Set") : QString::fromStdString(name),
                         QString::fromStdString(name));
    const int again = chosen.isValid() ? player_->findData(chosen) : 0;
    player_->setCurrentIndex(std::max(0, again));
}

void StatisticsForm::refresh() {
    std::vector<GameSummary> games = history_.games(choice());
    const HistoryStatistics figures = computeStatistics(games);
    const StatisticsTexts t = statisticsTexts(figures);
    const std::string* texts[] = {
        &t.played, &t.won, &t.winPercent, &t.currentStreak, &t.bestStreak, &t.averageGuesses, &t.averageTime};
    for (int i = 0; i < 7; ++i)
        values_[i]->setText(QString::fromStdString(*texts[i]));
    const std::vector<int> bars(figures.bars.begin(), figures.bars.end());
    const int top = axisTop(*std::max_element(bars.begin(), bars.end()));
    chart_->setBars(bars, top, top <= 5 ? top + 1 : 6);
    model_->setGames(std::move(games));
    updateAnalyse();
}

void StatisticsForm::updateAnalyse() {
    analyse_->setEnabled(list_->selectionModel()->hasSelection());
}

void StatisticsForm::analyseClicked() {
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    emit analyseRequested(rows.first().data(HistoryListModel::gameIdRole).toLongLong());
}

void StatisticsForm::exportClicked() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = chooseFile_(this, QDir(folder).filePath("Huebreaker games.csv"));
    if (file.isEmpty())
        return;
    const std::string csv = historyCsv(model_->games());
    const QString failure = writeWholeFile(file, csv);
    if (!failure.isEmpty())
        questions_.messageBox("The games could not be written to\n" +
                                  QDir::toNativeSeparators(file).toStdString() + "\n(" +
                                  failure.toStdString() + ").",
                              styleOk, "Statistics");
}

} // namespace hb

#include "analysisForm.h"

#include "toolkit/DialogWindow.h"
#include "game/BestTimes.h"
#include "game/HistoryReader.h"
#include "game/Module.h"
#include "game/Palette.h"
#include "toolkit/ColourBox.h"
#include "toolkit/ColourSymbols.h"
#include "toolkit/Twips.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QThread>

namespace hb {

namespace {

// Twips.
constexpr int frameWidth = 11520;
constexpr int frameHeight = 7230;
constexpr int margin = 180;
constexpr int headerTop = 780;
constexpr int firstLineTop = 1080;
constexpr int lineHeight = 390;
constexpr int analysisBoxSize = 270;
constexpr int boxStep = 315;
constexpr int markSize = 135;
constexpr int markStep = 165;
constexpr int markInset = 30;
constexpr int markPanelWidth = 2 * markInset + 3 * markStep - 30;
constexpr int markPanelHeight = 2 * markInset + 2 * markStep - 30;
constexpr ColourValue markPanelColour = 0x808080;
constexpr int labelHeight = 285;

// The columns' left edges and widths.
enum Column {
    rowColumn,
    guessColumn,
    marksColumn,
    beforeColumn,
    afterColumn,
    couldBeColumn,
    suggestionColumn,
    leavesColumn,
    columnCount
};
constexpr int columnLeft[columnCount] = {margin, 660, 2640, 3840, 4800, 5760, 7440, 9420};
constexpr int columnWidth[columnCount] = {420, 1920, 1140, 900, 900, 1620, 1920, 1920};
const char* const columnCaptions[columnCount] = {
    "Row", "Guess", "Marks", "Before", "After", "Could Be the Code", "Solver's Guess", "It Leaves"};

int lineTop(int row) {
    return firstLineTop + (row - 1) * lineHeight;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(arialFont(8.25, bold));
    l->setAlignment(align);
    l->setGeometry(pxRect(left, top, width, labelHeight));
    return l;
}

ColourBox* box(QWidget* parent, const QString& name, int left, int top, int size) {
    auto* b = new ColourBox(parent);
    b->setObjectName(name);
    b->setGeometry(pxRect(left, top, size, size));
    b->hide();
    return b;
}

// The colours the game was played in, from "#RRGGBB,..."; the default
// palette for a text no game writes.
std::array<ColourValue, 8> paletteOf(const std::string& text) {
    const QStringList parts = QString::fromStdString(text).split(',');
    std::array<ColourValue, 8> colours = defaultColourValues;
    if (parts.size() != 8)
        return colours;
    for (int i = 0; i < 8; ++i) {
        const QColor c = QColor::fromString(parts[i].trimmed());
        if (!c.isValid() || !parts[i].trimmed().startsWith('#'))
            return defaultColourValues;
        colours[static_cast<std::size_t>(i)] = rgbColour(c.red(), c.green(), c.blue());
    }
    return colours;
}

QString typeText(const GameRecord& game) {
    const int index = gameTypeIndex(game.start.positions, game.start.colours);
    QString text = QString::fromLatin1(gameTypeNames[static_cast<std::size_t>(index)]);
    text += game.start.repeats ? ", colours may repeat" : ", no colour repeated";
    return text;
}

QString leavesText(const RowAnalysis& row) {
    if (row.suggestion.empty())
        return QStringLiteral("-");
    const QString largest = QStringLiteral("largest %1").arg(row.suggestionLargest);
    return row.suggestionLeaves ? QStringLiteral("%1 (%2)").arg(*row.suggestionLeaves).arg(largest) : largest;
}

} // namespace

AnalysisForm::AnalysisForm(HistoryReader& history, GameId game, QWidget* parent)
    : QDialog(parent), game_(history.game(game)), stop_(std::make_shared<std::atomic<bool>>(false)) {
    setObjectName("analysisForm");
    setUpDialogWindow(this, "Game Analysis", DialogFrame::dialog, frameWidth + 2 * 120,
                      frameHeight + 2 * 120);
    buildControls();
    showGame();
    startWork();
}

AnalysisForm::~AnalysisForm() {
    // The worker stops before its next suggestion: at most the one under
    // way is waited for.
    stop_->store(true);
    if (worker_) {
        worker_->wait();
        delete worker_;
    }
}

void AnalysisForm::buildControls() {
    auto* frame = new QFrame(this);
    frame->setObjectName("analysisFrame");
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(pxRect(120, 120, frameWidth, frameHeight));

    title_ = label(frame, "analysisGame", QString(), margin, 120, 0, Qt::AlignLeft | Qt::AlignVCenter, true);
    title_->setGeometry(pxRect(margin, 120, frameWidth - 2 * margin - 6 * boxStep - 720, 2 * labelHeight));
    title_->setWordWrap(true);
    auto* codeCaption = label(frame, "analysisCodeLabel", "Code:", frameWidth - margin - 6 * boxStep - 660,
                              240, 600, Qt::AlignRight | Qt::AlignVCenter, true);
    for (int p = 0; p < 6; ++p)
        code_[static_cast<std::size_t>(p)] = box(frame, QStringLiteral("analysisCode(%1)").arg(p),
                                                 frameWidth - margin - (6 - p) * boxStep, 240, analysisBoxSize);
    codeCaption->setBuddy(code_[0]);

    for (int c = 0; c < columnCount; ++c)
        label(frame, QStringLiteral("analysisHeading(%1)").arg(c), columnCaptions[c], columnLeft[c],
              headerTop, columnWidth[c], Qt::AlignLeft | Qt::AlignVCenter, true);
    auto* rule = new QFrame(frame);
    rule->setObjectName("analysisRule");
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(pxRect(margin, headerTop + labelHeight + 15, frameWidth - 2 * margin, 30));

    for (int row = 1; row <= 10; ++row) {
        Line& line = lines_[static_cast<std::size_t>(row - 1)];
        const int top = lineTop(row);
        const int boxTop = top + (labelHeight - analysisBoxSize) / 2;
        line.row = label(frame, QStringLiteral("analysisRow(%1)").arg(row), QString::number(row),
                         columnLeft[rowColumn], top, columnWidth[rowColumn]);
        line.row->hide(); // until the game shows it was played
        line.markPanel = new ColourBox(frame);
        line.markPanel->setObjectName(QStringLiteral("analysisMarks(%1)").arg(row));
        line.markPanel->setColour(markPanelColour);
        line.markPanel->setGeometry(pxRect(columnLeft[marksColumn], top + (labelHeight - markPanelHeight) / 2,
                                           markPanelWidth, markPanelHeight));
        line.markPanel->hide();
        for (int p = 0; p < 6; ++p) {
            line.guess[static_cast<std::size_t>(p)] =
                box(frame, QStringLiteral("analysisGuess%1(%2)").arg(row).arg(p),
                    columnLeft[guessColumn] + p * boxStep, boxTop, analysisBoxSize);
            // Marks in two rows of three, as on the board, on a panel of
            // their own so that a white mark stands out from none.
            ColourBox* mark = box(line.markPanel, QStringLiteral("analysisMark%1(%2)").arg(row).arg(p),
                                  markInset + (p % 3) * markStep, markInset + (p / 3) * markStep, markSize);
            line.marks[static_cast<std::size_t>(p)] = mark;
            line.suggestion[static_cast<std::size_t>(p)] =
                box(frame, QStringLiteral("analysisSuggestion%1(%2)").arg(row).arg(p),
                    columnLeft[suggestionColumn] + p * boxStep, boxTop, analysisBoxSize);
        }
        line.before = label(frame, QStringLiteral("analysisBefore(%1)").arg(row), QString(),
                            columnLeft[beforeColumn], top, columnWidth[beforeColumn]);
        line.after = label(frame, QStringLiteral("analysisAfter(%1)").arg(row), QString(),
                           columnLeft[afterColumn], top, columnWidth[afterColumn]);
        line.couldBe = label(frame, QStringLiteral("analysisCouldBe(%1)").arg(row), QString(),
                             columnLeft[couldBeColumn], top, columnWidth[couldBeColumn]);
        line.leaves = label(frame, QStringLiteral("analysisLeaves(%1)").arg(row), QString(),
                            columnLeft[leavesColumn], top, columnWidth[leavesColumn]);
        line.before->setAccessibleName(QStringLiteral("Row %1, codes possible before").arg(row));
        line.after->setAccessibleName(QStringLiteral("Row %1, codes possible after").arg(row));
        line.couldBe->setAccessibleName(QStringLiteral("Row %1, could be the code").arg(row));
        line.leaves->setAccessibleName(QStringLiteral("Row %1, what the solver's guess leaves").arg(row));
    }

    const int summaryTop = lineTop(11) + 60;
    summary_ = new QLabel(frame);
    summary_->setObjectName("analysisSummary");
    summary_->setFont(arialFont(8.25, true));
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_->setGeometry(pxRect(margin, summaryTop, frameWidth - 2 * margin, 3 * labelHeight));
    summary_->setAccessibleName(QStringLiteral("Summary"));

    const int buttonTop = frameHeight - 150 - 375;
    progress_ =
        label(frame, "analysisProgress", QString(), margin, buttonTop + 45, frameWidth - 3 * margin - 1215);
    close_ = new QPushButton("&Close", frame);
    close_->setObjectName("closeButton");
    close_->setFont(arialFont(8.25, true));
    close_->setToolTip("Close this window.");
    close_->setAccessibleDescription(close_->toolTip());
    close_->setGeometry(pxRect(frameWidth - margin - 1215, buttonTop, 1215, 375));
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &AnalysisForm::close);
}

void AnalysisForm::showColours(std::array<ColourBox*, 6>& boxes, const std::vector<int>& colours,
                               const QString& what) {
    for (std::size_t p = 0; p < boxes.size(); ++p) {
        ColourBox* b = boxes[p];
        if (p >= colours.size() || colours[p] < 0 || colours[p] > 7) {
            b->hide();
            continue;
        }
        const int position = colours[p];
        b->setColour(palette_[static_cast<std::size_t>(position)]);
        b->setSymbol(theModule.colourSymbols ? position : noColourSymbol);
        b->setAccessibleName(
            QStringLiteral("%1 position %2: colour %3").arg(what).arg(p + 1).arg(position + 1));
        b->show();
    }
}

void AnalysisForm::showGame() {
    if (!game_) {
        title_->setText(QStringLiteral("Game not found"));
        summary_->setText(QStringLiteral("This game is not in the history."));
        finished_ = true;
        return;
    }
    const GameRecord& game = *game_;
    palette_ = paletteOf(game.start.palette);
    // When it started, in the local time as the statistics list it.
    const QString started = QString::fromStdString(game.start.started);
    const QDateTime when = QDateTime::fromString(started, Qt::ISODate);
    QString title = when.isValid() ? QLocale().toString(when.toLocalTime(), QLocale::ShortFormat) : started;
    if (!game.start.player.empty())
        title += QStringLiteral(", ") + QString::fromStdString(game.start.player);
    title += QStringLiteral("\n") + typeText(game);
    if (game.start.testMode)
        title += QStringLiteral(" (test mode)");
    title_->setText(title);

    const auto type = analysisType(game);
    if (type && game.end)
        if (const auto code = colourPositions(*type, game.end->code))
            showColours(code_, *code, QStringLiteral("Code"));

    // The rows as the board showed them, before any figure is worked out;
    // the row numbers of rows never played stay hidden.
    std::array<bool, 10> held{};
    for (const CheckedRow& row : game.rows) {
        if (row.row < 1 || row.row > 10)
            continue;
        Line& line = lines_[static_cast<std::size_t>(row.row - 1)];
        held[static_cast<std::size_t>(row.row - 1)] = true;
        line.row->show();
        line.markPanel->show();
        const auto colours = type ? colourPositions(*type, row.guess) : std::nullopt;
        if (colours)
            showColours(line.guess, *colours, QStringLiteral("Row %1 guess").arg(row.row));
        // Four marks stand two by two, six three by two, as on the board.
        const int across = game.start.positions == 4 ? 2 : 3;
        line.markPanel->resize(pxSize(2 * markInset + across * markStep - 30, markPanelHeight));
        // Marks no game gives (the history may hold any integer) are shown
        // as none, and never counted with.
        const bool marksRead = marksFit(game.start.positions, row.blacks, row.whites);
        const int blacks = marksRead ? row.blacks : 0;
        const int marked = marksRead ? row.blacks + row.whites : 0;
        for (int k = 0; k < 6; ++k) {
            ColourBox* mark = line.marks[static_cast<std::size_t>(k)];
            const bool shown = k < game.start.positions;
            mark->move(pxPoint(markInset + (k % across) * markStep, markInset + (k / across) * markStep));
            mark->setColour(k < blacks ? blackMark : k < marked ? whiteMark : markPanelColour);
            mark->setFramed(k < marked);
            mark->setVisible(shown);
        }
        line.row->setAccessibleDescription(
            marksRead ? QStringLiteral("%1 black, %2 white").arg(row.blacks).arg(row.whites)
                      : QStringLiteral("marks not readable"));
        line.before->setText(QStringLiteral("..."));
    }
    int played = 0;
    for (const CheckedRow& row : game.rows)
        played = std::max(played, row.row);
    if (game.outcome() == Outcome::lost)
        played = 10;
    for (int n = 1; n <= played; ++n) {
        Line& line = lines_[static_cast<std::size_t>(n - 1)];
        if (!held[static_cast<std::size_t>(n - 1)]) {
            line.row->show();
            line.couldBe->setText(QStringLiteral("Not in the history"));
        }
    }
}

void AnalysisForm::startWork() {
    if (!game_)
        return;
    const std::size_t rows = game_->rows.size();
    progress_->setText(rows > 0 ? QStringLiteral("Analysing row 1 of %1...").arg(rows)
                                : QStringLiteral("Playing the code with the solver..."));
    // The worker owns a copy of the game: the history's connection stays on
    // this thread.
    worker_ = QThread::create([this, game = *game_, stop = stop_] {
        for (std::size_t i = 0; i < game.rows.size() && !stop->load(); ++i) {
            const RowAnalysis row = analyseRow(game, i);
            QMetaObject::invokeMethod(
                this, [this, i, row] { showRow(i, row); }, Qt::QueuedConnection);
        }
        if (stop->load())
            return;
        const std::optional<int> solver = solverRows(game, [&stop] { return stop->load(); });
        QMetaObject::invokeMethod(
            this, [this, solver] { showSummary(solver); }, Qt::QueuedConnection);
    });
    worker_->setObjectName("analysisWorker");
    worker_->start(QThread::LowPriority);
}

void AnalysisForm::showRow(std::size_t index, const RowAnalysis& row) {
    done_.push_back(row);
    const std::size_t rows = game_->rows.size();
    progress_->setText(index + 1 < rows ? QStringLiteral("Analysing row %1 of %2...").arg(index + 2).arg(rows)
                                        : QStringLiteral("Playing the code with the solver..."));
    if (row.row < 1 || row.row > 10)
        return;
    Line& line = lines_[static_cast<std::size_t>(row.row - 1)];
    if (!row.readable) {
        line.before->setText(QStringLiteral("-"));
        line.couldBe->setText(QStringLiteral("Not readable"));
        return;
    }
    line.before->setNum(static_cast<int>(row.possibleBefore));
    line.after->setNum(static_cast<int>(row.possibleAfter));
    line.couldBe->setText(row.couldBeCode ? QStringLiteral("Yes") : QStringLiteral("No"));
    showColours(line.suggestion, row.suggestion, QStringLiteral("Row %1 solver's guess").arg(row.row));
    line.leaves->setText(leavesText(row));
}

void AnalysisForm::showSummary(std::optional<int> solverRows) {
    summary_->setText(QString::fromStdString(analysisSummary(*game_, done_, solverRows)));
    progress_->clear();
    finished_ = true;
    emit analysed();
}

} // namespace hb

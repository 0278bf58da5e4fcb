/*
 * Shows one recorded game row by row and works out on a second thread how good each guess was. The
 * constructor builds the controls, fills in what the record holds and starts the worker, which
 * posts each finished row to showRow and at the end the solver's own result to showSummary.
 * Controls are touched only on the window's thread; a worker has its own copy of the game.
 * Selecting a row allows playing on from it: another worker plays the game out, and its rows are
 * laid on a panel over the lines below. The destructor waits for both workers.
 */
#include "analysisForm.h"
#include "CodeBoxes.h"

#include "game/BestTimes.h"
#include "game/HistoryReader.h"
#include "game/Module.h"
#include "game/Palette.h"
#include "toolkit/ColourBox.h"
#include "toolkit/ColourSymbols.h"
#include "toolkit/DialogWindow.h"
#include "toolkit/Look.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translations.h"
#include "toolkit/Twips.h"

#include <QDateTime>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>

namespace hb {

namespace {

// Twips.
constexpr int frameWidth = 15480; // the verdict's columns included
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
// The step of 165 includes a gap of 30 after each mark of 135, and the last mark needs none, so 30
// is taken off: 60 + 495 - 30 = 525 wide for three marks across. The height for two rows is
// likewise 360, which leaves 30 free in a line of 390.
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
// Indexed by Column like the widths and captions, so the three tables must keep its order. Six
// boxes side by side take 5 * 315 + 270 = 1845 twips, within the 1920 of the guess and suggestion
// columns.
constexpr int columnLeft[columnCount] = {margin, 660, 2640, 3840, 4800, 5760, 7440, 9420};
constexpr int columnWidth[columnCount] = {420, 1920, 1140, 900, 900, 1620, 1920, 1920};
const char* const columnCaptions[columnCount] = {QT_TRANSLATE_NOOP("hb::AnalysisForm", "Row"),
                                                 QT_TRANSLATE_NOOP("hb::AnalysisForm", "Guess"),
                                                 QT_TRANSLATE_NOOP("hb::AnalysisForm", "Marks"),
                                                 QT_TRANSLATE_NOOP("hb::AnalysisForm", "Before"),
                                                 QT_TRANSLATE_NOOP("hb::AnalysisForm", "After"),
                                                 QT_TRANSLATE_NOOP("hb::AnalysisForm", "Could Be the Code"),
                                                 QT_TRANSLATE_NOOP("hb::AnalysisForm", "Solver's Guess"),
                                                 QT_TRANSLATE_NOOP("hb::AnalysisForm", "It Leaves")};

// Rows count from 1: row 1 is at 1080 and row 10 at 4590. Row 11 gives 4980, the end of the table,
// from which the closing line is placed and the window's growth is measured.
int lineTop(int row) {
    return firstLineTop + (row - 1) * lineHeight;
}

// A cell of the table: one line high, in the table's face.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false) {
    return placedLabel(parent, name, text, {left, top, width, labelHeight}, align, arialFont(8.25, bold));
}

// The colours the game was played in, from "#RRGGBB,..."; the default
// palette for a text no game writes.
std::array<ColourValue, 8> paletteOf(const std::string& text) {
    const QStringList parts = QString::fromStdString(text).split(',');
    std::array<ColourValue, 8> colours = defaultColourValues;
    // One missing or unreadable entry gives up the whole text: a mixture of recorded and default
    // colours could show two positions alike.
    if (parts.size() != 8)
        return colours;
    for (int i = 0; i < 8; ++i) {
        const QColor c = QColor::fromString(parts[i].trimmed());
        // QColor also reads colour names such as "red", so the leading # is asked for separately.
        if (!c.isValid() || !parts[i].trimmed().startsWith('#'))
            return defaultColourValues;
        colours[static_cast<std::size_t>(i)] = rgbColour(c.red(), c.green(), c.blue());
    }
    return colours;
}

// A colour of the game's palette by name, as the board names it: the name in
// play when the colour is in play at that position, else the name the
// default palette or the player's own palette gives it there; the position
// when no palette holds it.
QString colourName(const Module& m, const std::array<ColourValue, 8>& palette, int position) {
    const auto p = static_cast<std::size_t>(position);
    const ColourValue colour = palette[p];
    if (m.gameColourValues[p] == colour && !m.gameColourNames[p].empty())
        return QString::fromStdString(m.gameColourNames[p]);
    if (defaultColourValues[p] == colour)
        return QString::fromLatin1(defaultColourNames[p]);
    if (m.customColours[p] == colour && !m.customNames[p].empty())
        return QString::fromStdString(m.customNames[p]);
    // Positions are stored from 0 and shown from 1: position 2 reads "colour 3".
    return AnalysisForm::tr("colour %1").arg(shownNumber(position + 1));
}

QString typeText(const GameRecord& game) {
    const int index = gameTypeIndex(game.start.positions, game.start.colours);
    QString text = coreText(gameTypeNames[static_cast<std::size_t>(index)]);
    text += game.start.repeats ? AnalysisForm::tr(", colours may repeat")
                               : AnalysisForm::tr(", no colour repeated");
    return text;
}

// Reads, for example, "12 (largest 5)", or only "largest 5" when the row has no figure for what
// the suggestion leaves. A row without a suggestion gets a dash.
QString leavesText(const RowAnalysis& row) {
    if (row.suggestion.empty())
        return QStringLiteral("-");
    const QString largest = AnalysisForm::tr("largest %1").arg(shownNumber(row.suggestionLargest));
    return row.suggestionLeaves
               ? QStringLiteral("%1 (%2)").arg(shownNumber(*row.suggestionLeaves)).arg(largest)
               : largest;
}

// The verdict's columns, right of the solver's: the bits the row gained
// beside the solver's, the rows still needed after it, and the word.
enum VerdictColumn { bitsColumn, rowsLeftColumn, verdictColumn, verdictColumnCount };
// The last column ends at 13920 + 1380 = 15300, one margin short of the frame's width, so a wider
// column here needs a larger frameWidth too.
constexpr int verdictLeft[verdictColumnCount] = {11340, 12960, 13920};
constexpr int verdictWidth[verdictColumnCount] = {1560, 900, 1380};
const char* const verdictCaptions[verdictColumnCount] = {
    QT_TRANSLATE_NOOP("hb::AnalysisForm", "Bits (Solver's)"),
    QT_TRANSLATE_NOOP("hb::AnalysisForm", "Rows Left"), QT_TRANSLATE_NOOP("hb::AnalysisForm", "Verdict")};

// A row's band across the window: where a click selects it.
QRect rowBand(int row) {
    // The band begins half the space between two lines above the label, (390 - 285) / 2 = 52
    // twips. Row 1 covers 1028 to 1418 and row 2 goes on from 1418, so no click between two rows
    // is lost.
    return pxRect(margin, lineTop(row) - (lineHeight - labelHeight) / 2, frameWidth - 2 * margin, lineHeight);
}

// Figures as the player's language writes them; the program's own English
// writes them as it always has, whatever the desktop's locale.
QLocale shownLocale() {
    return translationActive() ? QLocale() : QLocale::c();
}

// Two decimals each, the row's own bits first: "1.58 (2.00)". The brackets are left out when the
// solver's figure is absent.
QString bitsCell(const RowAnalysis& row) {
    const QLocale locale = shownLocale();
    const QString bits = locale.toString(row.bits, 'f', 2);
    return row.suggestionBits
               ? QStringLiteral("%1 (%2)").arg(bits, locale.toString(*row.suggestionBits, 'f', 2))
               : bits;
}

} // namespace

AnalysisForm::AnalysisForm(HistoryReader& history, GameId game, const Module& module, QWidget* parent)
    : QDialog(parent), module_(module), game_(history.game(game)),
      stop_(std::make_shared<std::atomic<bool>>(false)) {
    setObjectName("analysisForm");
    // The frame stands 120 twips in from each edge of the window, hence twice 120 on both
    // measures.
    setUpDialogWindow(this, tr("Game Analysis"), DialogFrame::dialog, frameWidth + 2 * 120,
                      frameHeight + 2 * 120);
    // The order matters: showGame writes into controls that buildControls creates, the fitting
    // needs the texts showGame sets, and the worker starts when all of them exist.
    buildControls();
    showGame();
    fitTextsAndGrow(this);
    startWork();
}

AnalysisForm::~AnalysisForm() {
    // The worker stops before its next suggestion: at most the one under
    // way is waited for.
    stop_->store(true);
    // Null when the game was not found. Results still queued for this window are dropped with it,
    // so none can reach it after the wait.
    if (worker_) {
        worker_->wait();
        delete worker_;
    }
    // playOnFrom is given no stop flag, so this wait lasts until the game under way is played out.
    // The queued call that would delete the worker can no longer run, which leaves the deletion to
    // this place.
    if (playOnWorker_) {
        playOnWorker_->wait();
        delete playOnWorker_;
    }
}

void AnalysisForm::buildControls() {
    auto* frame = new QFrame(this);
    frame->setObjectName("analysisFrame");
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(pxRect(120, 120, frameWidth, frameHeight));

    buildTitle(frame);
    buildHeadings(frame);
    for (int row = 1; row <= 10; ++row)
        buildLine(frame, row);
    buildSummary(frame);
    // Comes last because it shortens progress_ and puts a filter on close_, both made by
    // buildSummary.
    buildVerdictControls(frame);
}

// The game's title and its code, across the top.
void AnalysisForm::buildTitle(QFrame* frame) {
    title_ = label(frame, "analysisGame", QString(), margin, 120, 0, Qt::AlignLeft | Qt::AlignVCenter, true);
    // Two lines high, for the title and the type below it. The width of 12510 ends 60 twips before
    // the code's caption, which begins at 12750.
    title_->setGeometry(pxRect(margin, 120, frameWidth - 2 * margin - 6 * boxStep - 720, 2 * labelHeight));
    title_->setWordWrap(true);
    auto* codeCaption =
        label(frame, "analysisCodeLabel", tr("Code:"), frameWidth - margin - 6 * boxStep - 660, 240, 600,
              Qt::AlignRight | Qt::AlignVCenter, true);
    // Room is kept for six boxes whatever the game: the first stands at 13410 and the last at
    // 14985. A code of four fills the first four and the others stay hidden.
    for (int p = 0; p < 6; ++p)
        code_[static_cast<std::size_t>(p)] =
            addHiddenBox(frame, QStringLiteral("analysisCode(%1)").arg(p),
                         frameWidth - margin - (6 - p) * boxStep, 240, analysisBoxSize);
    codeCaption->setBuddy(code_[0]);
}

void AnalysisForm::buildHeadings(QFrame* frame) {
    for (int c = 0; c < columnCount; ++c)
        label(frame, QStringLiteral("analysisHeading(%1)").arg(c), tr(columnCaptions[c]), columnLeft[c],
              headerTop, columnWidth[c], Qt::AlignLeft | Qt::AlignVCenter, true);
    auto* rule = new QFrame(frame);
    rule->setObjectName("analysisRule");
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(pxRect(margin, headerTop + labelHeight + 15, frameWidth - 2 * margin, 30));
}

// The controls of a played row, hidden until the game shows it was played.
void AnalysisForm::buildLine(QFrame* frame, int row) {
    Line& line = lines_[static_cast<std::size_t>(row - 1)];
    const int top = lineTop(row);
    const int boxTop = top + (labelHeight - analysisBoxSize) / 2;
    line.row = label(frame, QStringLiteral("analysisRow(%1)").arg(row), QString::number(row),
                     columnLeft[rowColumn], top, columnWidth[rowColumn]);
    line.row->hide(); // until the game shows it was played
    // The marks are children of this panel, so they appear only while it is shown and their places
    // are counted from its corner. It is built for three marks across; showCheckedRow narrows it
    // for a game of four positions.
    line.markPanel = new ColourBox(frame);
    line.markPanel->setObjectName(QStringLiteral("analysisMarks(%1)").arg(row));
    line.markPanel->setColour(markPanelColour);
    // The panel is taller than the label, 360 against 285, so the offset is negative and centres
    // it on the line by letting it reach past the text on both sides.
    line.markPanel->setGeometry(pxRect(columnLeft[marksColumn], top + (labelHeight - markPanelHeight) / 2,
                                       markPanelWidth, markPanelHeight));
    line.markPanel->hide();
    for (int p = 0; p < 6; ++p) {
        line.guess[static_cast<std::size_t>(p)] =
            addHiddenBox(frame, QStringLiteral("analysisGuess%1(%2)").arg(row).arg(p),
                         columnLeft[guessColumn] + p * boxStep, boxTop, analysisBoxSize);
        // Marks in two rows of three, as on the board, on a panel of
        // their own so that a white mark stands out from none.
        line.marks[static_cast<std::size_t>(p)] =
            addHiddenBox(line.markPanel, QStringLiteral("analysisMark%1(%2)").arg(row).arg(p),
                         markInset + (p % 3) * markStep, markInset + (p / 3) * markStep, markSize);
        line.suggestion[static_cast<std::size_t>(p)] =
            addHiddenBox(frame, QStringLiteral("analysisSuggestion%1(%2)").arg(row).arg(p),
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
    line.before->setAccessibleName(tr("Row %1, codes possible before").arg(shownNumber(row)));
    line.after->setAccessibleName(tr("Row %1, codes possible after").arg(shownNumber(row)));
    line.couldBe->setAccessibleName(tr("Row %1, could be the code").arg(shownNumber(row)));
    line.leaves->setAccessibleName(tr("Row %1, what the solver's guess leaves").arg(shownNumber(row)));
    // Shown when the row has something to say: a row never played
    // shows nothing, to the eye or to a screen reader.
    for (QLabel* figure : {line.before, line.after, line.couldBe, line.leaves})
        figure->hide();
}

// The closing line, the progress and Close, below the rows.
void AnalysisForm::buildSummary(QFrame* frame) {
    // The closing line begins at 5040 and has room for three lines of text, to 5895, well above
    // the buttons at 6705.
    const int summaryTop = lineTop(11) + 60;
    summary_ = new QLabel(frame);
    summary_->setObjectName("analysisSummary");
    summary_->setFont(arialFont(8.25, true));
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_->setGeometry(pxRect(margin, summaryTop, frameWidth - 2 * margin, 3 * labelHeight));
    summary_->setAccessibleName(tr("Summary"));

    const int buttonTop = frameHeight - 150 - 375;
    // Ends one margin before Close. buildVerdictControls shortens it once more to make room for
    // its own button.
    progress_ =
        label(frame, "analysisProgress", QString(), margin, buttonTop + 45, frameWidth - 3 * margin - 1215);
    close_ = new QPushButton(tr("&Close"), frame);
    close_->setObjectName("closeButton");
    close_->setFont(arialFont(8.25, true));
    close_->setToolTip(tr("Close this window."));
    close_->setAccessibleDescription(close_->toolTip());
    close_->setGeometry(pxRect(frameWidth - margin - 1215, buttonTop, 1215, 375));
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &AnalysisForm::close);
}

void AnalysisForm::showColours(std::array<ColourBox*, 6>& boxes, const std::vector<int>& colours,
                               const QString& what) {
    for (std::size_t p = 0; p < boxes.size(); ++p) {
        ColourBox* b = boxes[p];
        // Hides the boxes beyond the end of the list, such as the last two in a game of four
        // positions, and those whose number is outside the palette's eight entries. An empty list
        // thus hides all six, which is how a row without a suggestion is shown.
        if (p >= colours.size() || colours[p] < 0 || colours[p] > 7) {
            b->hide();
            continue;
        }
        const int position = colours[p];
        showCodeColour(b, palette_[static_cast<std::size_t>(position)],
                       module_.colourSymbols ? position : noColourSymbol,
                       tr("%1 position %2: %3")
                           .arg(what, shownNumber(long(p) + 1), colourName(module_, palette_, position)));
    }
}

void AnalysisForm::showGame() {
    if (!game_) {
        title_->setText(tr("Game not found"));
        summary_->setText(tr("This game is not in the history."));
        // startWork starts nothing for a missing game, so showSummary will never come to set this;
        // the analysis counts as finished at once.
        finished_ = true;
        return;
    }
    const GameRecord& game = *game_;
    // Must come before the first showColours, which takes each colour and its name from palette_.
    palette_ = paletteOf(game.start.palette);
    showTitle(game);

    // Empty for a type that cannot be analysed. The code and the guesses then stay hidden, while
    // titles, row numbers and marks are still shown.
    const auto type = analysisType(game);
    if (type && game.end)
        if (const auto code = colourPositions(*type, game.end->code))
            showColours(code_, *code, tr("Code"));

    // The rows as the board showed them, before any figure is worked out;
    // the row numbers of rows never played stay hidden.
    std::array<bool, 10> held{};
    for (const CheckedRow& row : game.rows) {
        // lines_ and held have ten entries, so a row with another number in the history is passed
        // over.
        if (row.row < 1 || row.row > 10)
            continue;
        held[static_cast<std::size_t>(row.row - 1)] = true;
        showCheckedRow(row, type);
    }
    int played = 0;
    for (const CheckedRow& row : game.rows)
        played = std::max(played, row.row);
    // A lost game used all ten rows, so rows missing from its record are counted as played too. If
    // rows 1 to 7 and 9 are recorded, rows 8 and 10 are marked as not in the history; in a game
    // that was not lost, only row 8 is.
    if (game.outcome() == Outcome::lost)
        played = 10;
    for (int n = 1; n <= played; ++n) {
        Line& line = lines_[static_cast<std::size_t>(n - 1)];
        if (!held[static_cast<std::size_t>(n - 1)]) {
            line.row->show();
            line.couldBe->setText(tr("Not in the history"));
            line.couldBe->show();
        }
    }
}

// When the game started, in the local time as the statistics list it, who
// played it and its type.
void AnalysisForm::showTitle(const GameRecord& game) {
    const QString started = QString::fromStdString(game.start.started);
    const QDateTime when = QDateTime::fromString(started, Qt::ISODate);
    QString title = when.isValid() ? QLocale().toString(when.toLocalTime(), QLocale::ShortFormat) : started;
    if (!game.start.player.empty())
        title += QStringLiteral(", ") + QString::fromStdString(game.start.player);
    // The type goes on the second line of the title's two-line label.
    title += QStringLiteral("\n") + typeText(game);
    if (game.start.testMode)
        title += tr(" (test mode)");
    title_->setText(title);
}

// A row of the history (numbered 1 to 10) as the board showed it: its guess
// and its marks.
void AnalysisForm::showCheckedRow(const CheckedRow& row, const std::optional<solver::GameType>& type) {
    // The caller has made sure that game_ is set and that the row's number is between 1 and 10.
    const int positions = game_->start.positions;
    Line& line = lines_[static_cast<std::size_t>(row.row - 1)];
    line.row->show();
    line.markPanel->show();
    const auto colours = type ? colourPositions(*type, row.guess) : std::nullopt;
    if (colours)
        showColours(line.guess, *colours, tr("Row %1 guess").arg(shownNumber(row.row)));
    // Four marks stand two by two, six three by two, as on the board.
    const int across = positions == 4 ? 2 : 3;
    line.markPanel->resize(pxSize(2 * markInset + across * markStep - 30, markPanelHeight));
    // Marks no game gives (the history may hold any integer) are shown
    // as none, and never counted with.
    const bool marksRead = marksFit(positions, row.blacks, row.whites);
    const int blacks = marksRead ? row.blacks : 0;
    const int marked = marksRead ? row.blacks + row.whites : 0;
    // Blacks come first, then whites, then places in the panel's own colour. With one black and
    // two whites in a game of four, mark 0 is black, 1 and 2 are white, 3 blends into the panel
    // without a frame, and 4 and 5 are hidden.
    for (int k = 0; k < 6; ++k) {
        ColourBox* mark = line.marks[static_cast<std::size_t>(k)];
        const bool shown = k < positions;
        // buildLine placed the marks three across, so they are placed anew: with two across, mark
        // 2 goes from the end of the first line to the start of the second.
        mark->move(pxPoint(markInset + (k % across) * markStep, markInset + (k / across) * markStep));
        mark->setColour(k < blacks ? blackMark : k < marked ? whiteMark : markPanelColour);
        mark->setFramed(k < marked);
        mark->setVisible(shown);
    }
    line.row->setAccessibleDescription(
        marksRead ? tr("%1 black, %2 white").arg(shownNumber(row.blacks), shownNumber(row.whites))
                  : tr("marks not readable"));
    // Stands in for the figure until showRow replaces it; the row's other figures stay hidden
    // until then.
    line.before->setText(QStringLiteral("..."));
    line.before->show();
}

void AnalysisForm::startWork() {
    if (!game_)
        return;
    const std::size_t rows = game_->rows.size();
    progress_->setText(rows > 0 ? tr("Analysing row 1 of %1...").arg(shownNumber(long(rows)))
                                : tr("Playing the code with the solver..."));
    // The worker owns a copy of the game: the history's connection stays on
    // this thread.
    worker_ = QThread::create([this, game = *game_, stop = stop_] {
        // The flag is read before each row, so closing the window does not wait for the rest of
        // the game.
        for (std::size_t i = 0; i < game.rows.size() && !stop->load(); ++i) {
            const RowAnalysis row = analyseRow(game, i);
            // Runs showRow on the window's thread with its own copy of the result. Calls queued
            // from one thread arrive in the order they were posted, so the rows reach done_ in the
            // game's order and showSummary comes after the last of them.
            QMetaObject::invokeMethod(
                this, [this, i, row] { showRow(i, row); }, Qt::QueuedConnection);
        }
        if (stop->load())
            return;
        // The solver's own game is the last step and can be long, so it is given the stop flag to
        // ask as it plays.
        const std::optional<int> solver = solverRows(game, [&stop] { return stop->load(); });
        QMetaObject::invokeMethod(
            this, [this, solver] { showSummary(solver); }, Qt::QueuedConnection);
    });
    worker_->setObjectName("analysisWorker");
    worker_->start(QThread::LowPriority);
}

void AnalysisForm::showRow(std::size_t index, const RowAnalysis& row) {
    // Kept even when the row cannot be shown below, since the summary is made from the results of
    // all rows.
    done_.push_back(row);
    const std::size_t rows = game_->rows.size();
    // The index counts from 0 and the text names the row now being worked on, hence the 2: when
    // index 0 of five rows is done, it says row 2 of 5. After the last row only the solver's own
    // game remains.
    progress_->setText(
        index + 1 < rows
            ? tr("Analysing row %1 of %2...").arg(shownNumber(long(index) + 2), shownNumber(long(rows)))
            : tr("Playing the code with the solver..."));
    if (row.row < 1 || row.row > 10)
        return;
    Line& line = lines_[static_cast<std::size_t>(row.row - 1)];
    line.before->show();
    line.couldBe->show();
    // An unreadable row ends here: its columns for the codes left after it and for the solver's
    // guess stay hidden, and it gets no verdict.
    if (!row.readable) {
        line.before->setText(QStringLiteral("-"));
        line.couldBe->setText(tr("Not readable"));
        return;
    }
    line.before->setText(shownNumber(static_cast<int>(row.possibleBefore)));
    line.after->setText(shownNumber(static_cast<int>(row.possibleAfter)));
    line.couldBe->setText(row.couldBeCode ? tr("Yes") : tr("No"));
    showColours(line.suggestion, row.suggestion, tr("Row %1 solver's guess").arg(shownNumber(row.row)));
    line.leaves->setText(leavesText(row));
    line.after->show();
    line.leaves->show();
    showVerdict(row);
    // The row's texts arrive after the window was fitted to its headings.
    fitTextsAndGrow(this);
}

void AnalysisForm::showSummary(std::optional<int> solverRows) {
    // All rows are in done_ by now, because this call was queued behind theirs.
    summary_->setText(QString::fromStdString(analysisSummary(*game_, done_, solverRows, shownWording())));
    fitTextsAndGrow(this);
    progress_->clear();
    finished_ = true;
    // Sent last, so that whoever listens finds the texts in place and finished_ set.
    emit analysed();
}

} // namespace hb

namespace hb {

void AnalysisForm::buildVerdictControls(QFrame* frame) {
    frame_ = frame;
    // The headings are numbered on from those of the first table, 8 to 10, which keeps their
    // object names distinct.
    for (int c = 0; c < verdictColumnCount; ++c)
        label(frame, QStringLiteral("analysisHeading(%1)").arg(columnCount + c), tr(verdictCaptions[c]),
              verdictLeft[c], headerTop, verdictWidth[c], Qt::AlignLeft | Qt::AlignVCenter, true);
    for (int row = 1; row <= 10; ++row) {
        VerdictCells& cells = verdicts_[static_cast<std::size_t>(row - 1)];
        const int top = lineTop(row);
        cells.bits = label(frame, QStringLiteral("analysisBits(%1)").arg(row), QString(),
                           verdictLeft[bitsColumn], top, verdictWidth[bitsColumn]);
        cells.rowsLeft = label(frame, QStringLiteral("analysisRowsLeft(%1)").arg(row), QString(),
                               verdictLeft[rowsLeftColumn], top, verdictWidth[rowsLeftColumn]);
        cells.verdict = label(frame, QStringLiteral("analysisVerdict(%1)").arg(row), QString(),
                              verdictLeft[verdictColumn], top, verdictWidth[verdictColumn]);
        cells.bits->setAccessibleName(tr("Row %1, bits gained and the solver's").arg(shownNumber(row)));
        cells.rowsLeft->setAccessibleName(tr("Row %1, rows still needed").arg(shownNumber(row)));
        cells.verdict->setAccessibleName(tr("Row %1, verdict").arg(shownNumber(row)));
    }

    selection_ = new QFrame(frame);
    selection_->setObjectName("analysisSelection");
    selection_->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The selection frame lies over the row it marks; without this it would take the clicks meant
    // for what is under it.
    selection_->setAttribute(Qt::WA_TransparentForMouseEvents);
    selection_->hide();

    const int buttonTop = frameHeight - 150 - 375;
    const int playOnWidth = 1815;
    playOn_ = new QPushButton(tr("Play on from here"), frame);
    playOn_->setObjectName("playOnButton");
    playOn_->setFont(arialFont(8.25, true));
    playOn_->setCheckable(true);
    playOn_->setEnabled(false);
    playOn_->setToolTip(tr("Show below the selected row how the solver would play on from it."));
    playOn_->setAccessibleDescription(playOn_->toolTip());
    // Stands one margin left of Close: 12090 to 13905, with Close from 14085. The progress text is
    // cut to end at 11910, one margin before this button.
    playOn_->setGeometry(pxRect(frameWidth - 2 * margin - 1215 - playOnWidth, buttonTop, playOnWidth, 375));
    progress_->resize(pxSize(frameWidth - 4 * margin - 1215 - playOnWidth, labelHeight));
    playOn_->installEventFilter(this);
    close_->installEventFilter(this);
    // toggled is also sent when the code unchecks the button, so setChecked(false) anywhere in
    // this class takes the panel away as well.
    connect(playOn_, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            startPlayOn(selected_);
        else
            hidePlayOn();
    });
}

void AnalysisForm::showVerdict(const RowAnalysis& row) {
    if (row.row < 1 || row.row > 10 || !row.readable)
        return;
    VerdictCells& cells = verdicts_[static_cast<std::size_t>(row.row - 1)];
    // A row after which no code is possible has no meaningful gain, so a dash takes the place of
    // the figures.
    cells.bits->setText(row.possibleAfter > 0 ? bitsCell(row) : QStringLiteral("-"));
    cells.rowsLeft->setText(row.rowsToGo ? shownLocale().toString(*row.rowsToGo, 'f', 2)
                                         : QStringLiteral("-"));
    cells.verdict->setText(coreText(verdictText(row.verdict)));
    if (row.row == selected_)
        selectRow(selected_); // the button may now have a game to play on
}

// A row the solver can play on from: held, readable, not the code, and the
// game's code known.
bool AnalysisForm::canPlayOnFrom(int row) const {
    if (!game_ || !game_->end || row < 1 || row > 10)
        return false;
    const auto type = analysisType(*game_);
    if (!type || !colourPositions(*type, game_->end->code))
        return false;
    // The first row with this number decides, and startPlayOn looks for the row in the same way.
    // In a game of four positions a row with four blacks is refused, as the code has already been
    // found.
    for (const CheckedRow& r : game_->rows)
        if (r.row == row)
            return r.blacks < type->positions && colourPositions(*type, r.guess) &&
                   r.blacks + r.whites <= type->positions && r.blacks >= 0 && r.whites >= 0;
    return false;
}

void AnalysisForm::selectRow(int row) {
    // The row's number label is visible only for a played row in a window that is shown, so rows
    // never played cannot be selected. A label covered by the play-on panel still counts as
    // visible.
    if (row < 1 || row > 10 || !lines_[static_cast<std::size_t>(row - 1)].row->isVisible())
        return;
    // Has to be worked out before selected_ is overwritten. Selecting the same row again only
    // refreshes its frame and the button, and does not play the game a second time.
    const bool moved = row != selected_;
    selected_ = row;
    const QRect band = rowBand(row);
    selection_->setGeometry(band.adjusted(-4, 0, 4, 0));
    selection_->show();
    selection_->raise();
    playOn_->setEnabled(canPlayOnFrom(row));
    if (!moved)
        return;
    // With the button down, the panel follows the selection. The old panel stays until the new
    // rows arrive; a row that cannot be played on from releases the button, which removes it.
    if (playOn_->isChecked()) {
        if (playOn_->isEnabled())
            startPlayOn(row);
        else
            playOn_->setChecked(false);
    }
}

void AnalysisForm::startPlayOn(int row) {
    if (!canPlayOnFrom(row))
        return;
    if (playOnWorker_) { // one game at a time: this one once that one is done
        // Only the latest wish is kept: if row 3 is being played and rows 5 and 7 are selected
        // meanwhile, row 7 comes next and row 5 is never played.
        pendingRow_ = row;
        return;
    }
    std::size_t index = 0;
    // The search needs no end test, since canPlayOnFrom has just found a row with this number.
    while (game_->rows[index].row != row)
        ++index;
    progress_->setText(tr("Playing on from row %1...").arg(shownNumber(row)));
    playOnWorker_ = QThread::create([this, game = *game_, index, row] {
        const std::vector<PlayedOnRow> rows = playOnFrom(game, index);
        // The rows are handed over by value and the rest happens on the window's thread, where
        // playOnWorker_ and pendingRow_ are read and written without a lock.
        QMetaObject::invokeMethod(
            this,
            [this, row, rows] {
                // The thread may still be on its way out when this call runs, and a QThread must
                // not be destroyed before it has finished.
                playOnWorker_->wait();
                delete playOnWorker_;
                // Cleared before a waiting row is started, or startPlayOn would take the worker
                // for a running one and only put the row back in the queue.
                playOnWorker_ = nullptr;
                if (pendingRow_ != 0) {
                    const int next = std::exchange(pendingRow_, 0);
                    // The waiting row can be the one just played, when the button was released and
                    // pressed again in the meantime. Its result is at hand and is used below.
                    if (next != row) {
                        startPlayOn(next);
                        return;
                    }
                }
                // While the analysis is still running, the text is left for the next showRow to
                // replace.
                if (finished_)
                    progress_->clear();
                // The player may have released the button or moved on while the solver was
                // playing; the rows then belong to no selection and are dropped.
                if (playOn_->isChecked() && row == selected_)
                    showPlayOn(row, rows);
            },
            Qt::QueuedConnection);
    });
    playOnWorker_->setObjectName("analysisPlayOnWorker");
    playOnWorker_->start(QThread::LowPriority);
}

// The solver's rows stand on a panel below the selected row, over the rows
// the player played after it, numbered on from it; the window grows when
// they reach past the tenth row.
void AnalysisForm::showPlayOn(int row, const std::vector<PlayedOnRow>& rows) {
    // Removes an earlier panel and its extra height first, so that the new one is measured from
    // the window's own size.
    hidePlayOn();
    if (rows.empty()) { // a code the game could not have hidden: nothing to play
        playOn_->setChecked(false);
        return;
    }
    int played = 0;
    for (const CheckedRow& r : game_->rows)
        played = std::max(played, r.row);
    // The panel must cover all the rows played later, even if the solver needs fewer. From row 3
    // of a game of seven rows, a solver done in two still gets a panel of four lines, over rows 4
    // to 7.
    const int count = std::max(static_cast<int>(rows.size()), played - row);
    const int top = lineTop(row + 1) - (lineHeight - labelHeight) / 2;
    playOnPanel_ = new QFrame(frame_);
    playOnPanel_->setObjectName("analysisPlayOn");
    playOnPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without a filled background the player's rows would show through between the solver's.
    playOnPanel_->setAutoFillBackground(true);
    // Keeps a click on the panel from reaching the window, where it would select the covered row
    // below.
    playOnPanel_->setAttribute(Qt::WA_NoMousePropagation);
    // The panel's left edge is at 120, so its children stand at the column's left less the margin
    // plus 60. A guess at 540 inside the panel is at 660 in the frame, in line with the guesses
    // above.
    playOnPanel_->setGeometry(pxRect(margin - 60, top, frameWidth - 2 * margin + 120, count * lineHeight));
    const int across = game_->start.positions == 4 ? 2 : 3;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PlayedOnRow& r = rows[i];
        const int n = row + 1 + static_cast<int>(i);
        const int lineTopHere = static_cast<int>(i) * lineHeight + (lineHeight - labelHeight) / 2;
        const int boxTop = lineTopHere + (labelHeight - analysisBoxSize) / 2;
        label(playOnPanel_, QStringLiteral("analysisPlayOnRow(%1)").arg(n), QString::number(n), 60,
              lineTopHere, columnWidth[rowColumn]);
        std::array<ColourBox*, 6> guess{};
        for (int p = 0; p < 6; ++p)
            guess[static_cast<std::size_t>(p)] =
                addHiddenBox(playOnPanel_, QStringLiteral("analysisPlayOnGuess%1(%2)").arg(n).arg(p),
                             columnLeft[guessColumn] - margin + 60 + p * boxStep, boxTop, analysisBoxSize);
        showColours(guess, r.guess, tr("Row %1 solver's guess played on").arg(shownNumber(n)));
        auto* marks = new ColourBox(playOnPanel_);
        marks->setObjectName(QStringLiteral("analysisPlayOnMarks(%1)").arg(n));
        marks->setColour(markPanelColour);
        marks->setGeometry(pxRect(columnLeft[marksColumn] - margin + 60,
                                  lineTopHere + (labelHeight - markPanelHeight) / 2,
                                  2 * markInset + across * markStep - 30, markPanelHeight));
        // Only as many marks as the game has positions are made, since this panel is built anew
        // for each result. The unused places are shown in the panel's colour.
        for (int k = 0; k < game_->start.positions; ++k) {
            ColourBox* mark = addHiddenBox(marks, QStringLiteral("analysisPlayOnMark%1(%2)").arg(n).arg(k),
                                           markInset + (k % across) * markStep,
                                           markInset + (k / across) * markStep, markSize);
            mark->setColour(k < r.blacks ? blackMark : k < r.blacks + r.whites ? whiteMark : markPanelColour);
            mark->setFramed(k < r.blacks + r.whites);
            mark->show();
        }
        marks->setAccessibleName(tr("Row %1: %2 black, %3 white")
                                     .arg(shownNumber(n), shownNumber(r.blacks), shownNumber(r.whites)));
        label(playOnPanel_, QStringLiteral("analysisPlayOnAfter(%1)").arg(n),
              shownNumber(static_cast<long long>(r.possibleAfter)), columnLeft[afterColumn] - margin + 60,
              lineTopHere, columnWidth[afterColumn]);
        label(playOnPanel_, QStringLiteral("analysisPlayOnWho(%1)").arg(n), tr("The solver"),
              columnLeft[couldBeColumn] - margin + 60, lineTopHere, columnWidth[couldBeColumn]);
    }
    // A widget added to a window already on the screen starts hidden. Showing it brings up its
    // labels too, but not the boxes that were hidden explicitly.
    playOnPanel_->show();
    playOnPanel_->raise();
    // Four lines below row 8 end where row 13 would begin, two lines past the table, so the window
    // grows by 780 twips. A panel that ends within the ten rows gives a negative difference and no
    // growth.
    growBy(std::max(0, lineTop(row + 1 + count) - lineTop(11)));
}

void AnalysisForm::hidePlayOn() {
    // Takes the panel's labels and boxes with it, as they are its children. With no panel there is
    // nothing to delete, and growBy(0) then returns without a change.
    delete playOnPanel_;
    playOnPanel_ = nullptr;
    growBy(0);
}

// The window's height beyond its own by `twips`: the closing line and the
// buttons move down with it.
void AnalysisForm::growBy(int twips) {
    // grown_ is the extra height already in place, so only the difference is applied. Going from
    // 780 to 390 moves everything up by 390, and asking for 0 restores the window's own height.
    const int change = twips - grown_;
    if (change == 0)
        return;
    grown_ = twips;
    const int dy = pxSize(0, change).height();
    for (QWidget* w : {static_cast<QWidget*>(summary_), static_cast<QWidget*>(progress_),
                       static_cast<QWidget*>(playOn_), static_cast<QWidget*>(close_)})
        w->move(w->x(), w->y() + dy);
    frame_->resize(frame_->width(), frame_->height() + dy);
    setFixedSize(width(), height() + dy);
}

void AnalysisForm::mousePressEvent(QMouseEvent* event) {
    if (frame_) {
        // The press is given in the window's coordinates and the bands in the frame's.
        const QPoint at = frame_->mapFrom(this, event->position().toPoint());
        for (int row = 1; row <= 10; ++row)
            if (rowBand(row).contains(at)) {
                // The press is used up even if selectRow refuses the row because it was never
                // played.
                selectRow(row);
                return;
            }
    }
    QDialog::mousePressEvent(event);
}

// Up and Down move the selection over the rows shown, also while a button
// has the focus (a button would move the focus on instead).
void AnalysisForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        moveSelection(event->key() == Qt::Key_Up ? -1 : 1);
    else
        QDialog::keyPressEvent(event);
}

bool AnalysisForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            moveSelection(key == Qt::Key_Up ? -1 : 1);
            // Stops the key here, before the button sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AnalysisForm::moveSelection(int step) {
    // With nothing selected, Down begins before row 1 and Up after row 10. The loop then passes
    // over rows not shown: after a game of six rows, Up tries 10, 9, 8 and 7 and selects 6. At
    // either end the selection stays where it is.
    int row = selected_ == 0 ? (step > 0 ? 0 : 11) : selected_;
    for (row += step; row >= 1 && row <= 10; row += step)
        if (lines_[static_cast<std::size_t>(row - 1)].row->isVisible()) {
            selectRow(row);
            break;
        }
}

} // namespace hb

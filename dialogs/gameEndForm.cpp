/*
 * Shows a won game and tells the session when the player is done with it. The constructor builds
 * the controls with placeholder texts, then setupResults takes the session's current result,
 * copies what is needed later into members and writes the rest into labels and boxes. Two of those
 * copies serve later steps: the code's colours let the symbols be redrawn when a setting changes,
 * and the result number goes back to the session on closing. The button, Enter and Escape all lead
 * to close(), so closeEvent is the one place that reports to the session, and it does so once per
 * window.
 */
#include "gameEndForm.h"
#include "CodeBoxes.h"

#include "game/GameSession.h"
#include "game/Module.h"
#include "game/Palette.h"
#include "game/Services.h"
#include "game/WindowManager.h"
#include "toolkit/ColourBox.h"
#include "toolkit/ColourSymbols.h"
#include "toolkit/DialogWindow.h"
#include "toolkit/FocusMark.h"
#include "toolkit/Look.h"
#include "toolkit/StayOnTop.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translations.h"
#include "toolkit/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace hb {

namespace {

// Twips.
constexpr int statisticsFrameWidth = 3795;
constexpr int statisticsFrameHeight = 5325;
// Inner frames are stacked with 120 twips between them: the code frame ends at 375 + 735 = 1110
// and the statistics frame starts at 1230. A change of height here means moving the frames and the
// button below by hand.
constexpr int codeFrameTop = 375;
constexpr int codeFrameHeight = 735;
// Leaves 120 twips on either side within the outer frame: 120 + 3555 + 120 = 3795.
constexpr int innerWidth = 3555; // the two inner frames
constexpr int labelHeight = 255;

} // namespace

// The services are held by reference, so they must outlive the window. The order of steps matters:
// setupResults writes through label and box pointers that stay null until buildControls has run.
GameEndForm::GameEndForm(Services& services)
    : QDialog(nullptr), services_(services), listening_(this, services.session, *this) {
    setObjectName("gameEndForm");
    // The extra 240 twips are a margin of 120 on each side of the outer frame, which buildControls
    // places at 120, 120.
    setUpDialogWindow(this, QStringLiteral("Huebreaker"), DialogFrame::tool, statisticsFrameWidth + 240,
                      statisticsFrameHeight + 240);

    buildControls();
    showFocusMarks(this);
    setupResults();
    // Comes after setupResults so that the real names and times are fitted, not the placeholders.
    fitTextsAndGrow(this);
    const int raiseDelayMs = 10;
    const bool fromTheStart = true; // unlike the new game dialog, which waits to be asked
    stayOnTop_ = new StayOnTop(this, raiseDelayMs, fromTheStart);
}

// Recomputes each symbol from the colours setupResults kept, so a switch of the setting needs no
// second look at the session's result. Positions the game did not use hold emptyBox.
void GameEndForm::showSymbols() {
    const Module& m = services_.session.module();
    for (std::size_t i = 0; i < code_.size(); ++i)
        code_[i]->setSymbol(m.colourSymbols ? colourPosition(m, codeColours_[i]) : noColourSymbol);
}

void GameEndForm::buildControls() {
    auto* frame = new QGroupBox(tr("Congratulations! You have won the game!"), this);
    frame->setObjectName("gameStatisticsFrame");
    frame->setFont(arialFont(8.25, true));
    frame->setGeometry(pxRect(120, 120, statisticsFrameWidth, statisticsFrameHeight));
    // A frame reads out by its own caption: without a name of its own, an
    // inner frame would take the caption of the frame around it.
    frame->setAccessibleName(frame->title());

    buildCodeFrame(frame);
    // The inner frames and their labels use the regular face; the bold title
    // is the outer frame's alone.
    const QFont regular = arialFont(8.25);
    buildStatisticsFrame(frame, regular);
    buildSettingsFrame(frame, regular);
    buildOkButton(frame, regular);
}

void GameEndForm::buildCodeFrame(QWidget* frame) {
    theCodeFrame_ = new QFrame(frame);
    theCodeFrame_->setObjectName("theCodeFrame");
    theCodeFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Boxes are made for the largest code, whatever the game's size, because the result is not
    // read until setupResults; that gives a colour only to those the game used.
    for (int k = 0; k < maxPositions; ++k)
        code_[static_cast<std::size_t>(k)] =
            addHiddenBox(theCodeFrame_, indexed("code", k), 120 + boxPitch * k, 240, boxSize);
    theCodeFrame_->setAccessibleName(tr("Code"));
}

void GameEndForm::buildStatisticsFrame(QWidget* frame, const QFont& regular) {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto* statistics = new QGroupBox(tr("Game Statistics"), frame);
    statistics->setObjectName("GameStatisticsFrame1");
    statistics->setFont(regular);
    statistics->setGeometry(pxRect(120, 1230, innerWidth, 1665));
    statistics->setAccessibleName(statistics->title());
    QLabel* playerNameLabel =
        placedLabel(statistics, "playerNameLabel", tr("Player Name:"), {150, 300, 1200, labelHeight});
    // Two lines end at 300 + 510 = 810, short of the next row at 855. Top alignment keeps a
    // one-line name in its heading's row.
    thePlayerName_ = placedLabel(statistics, "thePlayerName", "playerName",
                                 {1380, 300, 2025, 2 * labelHeight}, Qt::AlignRight | Qt::AlignTop);
    thePlayerName_->setWordWrap(true);
    QLabel* numberOfGuessesLabel = placedLabel(statistics, "numberOfGuessesLabel",
                                               tr("Number of Guesses Taken:"), {150, 855, 2400, labelHeight});
    theNumberOfGuesses_ = placedLabel(statistics, "theNumberOfGuesses", "numberOfGuesses",
                                      {2580, 855, 825, labelHeight}, right);
    QLabel* gameTimeLabel =
        placedLabel(statistics, "gameTimeLabel", tr("Game Time:"), {150, 1140, 1080, labelHeight});
    // Two lines high: the longest times in words need the room.
    theGameTime_ = placedLabel(statistics, "theGameTime", "gameTime", {1245, 1140, 2160, 2 * labelHeight},
                               Qt::AlignRight | Qt::AlignTop);
    theGameTime_->setWordWrap(true);

    // A value reads out with the heading it stands beside, and is labelled
    // by it.
    playerNameLabel->setBuddy(thePlayerName_);
    numberOfGuessesLabel->setBuddy(theNumberOfGuesses_);
    gameTimeLabel->setBuddy(theGameTime_);
    thePlayerName_->setAccessibleDescription(tr("Player Name"));
    theNumberOfGuesses_->setAccessibleDescription(tr("Number of Guesses Taken"));
    theGameTime_->setAccessibleDescription(tr("Game Time"));
}

void GameEndForm::buildSettingsFrame(QWidget* frame, const QFont& regular) {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto* settings = new QGroupBox(tr("Game Settings"), frame);
    settings->setObjectName("gameStatisticsFrame2");
    settings->setFont(regular);
    settings->setGeometry(pxRect(120, 3015, innerWidth, 1515));
    settings->setAccessibleName(settings->title());
    QLabel* numberOfMarkersLabel = placedLabel(settings, "numberOfMarkersLabel", tr("Number of Markers:"),
                                               {150, 300, 2400, labelHeight});
    theNumberOfMarkers_ =
        placedLabel(settings, "theNumberOfMarkers", "numberOfMarkers", {2580, 300, 825, labelHeight}, right);
    QLabel* numberOfColoursLabel = placedLabel(settings, "numberOfColoursLabel", tr("Number of Colours:"),
                                               {150, 585, 2400, labelHeight});
    theNumberOfColours_ =
        placedLabel(settings, "theNumberOfColours", "numberOfColours", {2580, 585, 825, labelHeight}, right);
    // The two status lines are whole phrases without a heading, so they span the full row, to the
    // same right edge as the values above: 150 + 3255 = 2580 + 825 = 3405.
    thePreviewStatus_ =
        placedLabel(settings, "thePreviewStatus", "previewStatus", {150, 900, 3255, labelHeight});
    theColourRepetition_ = placedLabel(settings, "theColourRepetition", "colourRepetitionStatus",
                                       {150, 1185, 3255, labelHeight});

    numberOfMarkersLabel->setBuddy(theNumberOfMarkers_);
    numberOfColoursLabel->setBuddy(theNumberOfColours_);
    theNumberOfMarkers_->setAccessibleDescription(tr("Number of Markers"));
    theNumberOfColours_->setAccessibleDescription(tr("Number of Colours"));
}

void GameEndForm::buildOkButton(QWidget* frame, const QFont& regular) {
    okButton_ = new QPushButton(tr("&OK"), frame);
    okButton_->setObjectName("okButton");
    okButton_->setFont(regular);
    okButton_->setGeometry(pxRect((statisticsFrameWidth - 1215) / 2, 4710, 1215, 375));
    okButton_->setToolTip(tr("Close this window."));
    okButton_->setAccessibleDescription(okButton_->toolTip());
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &GameEndForm::close);
}

// Needs the controls built. The number, game and timed flag are copied because closeEvent and
// later redraws must refer to the result shown here, even if the session has moved on to another.
void GameEndForm::setupResults() {
    const GameSession::Result& result = services_.session.resultToShow();
    resultNumber_ = result.number;
    game_ = result.game;
    timed_ = result.timed;

    // The clamp keeps the loop within the box and colour arrays should the recorded size be out of
    // range.
    const int shown = std::clamp<int>(game_.gameSize, 0, maxPositions);
    // Clears every position first, so those beyond the code's length never hold a leftover colour.
    codeColours_.fill(emptyBox);
    for (int i = 0; i < shown; ++i) {
        const ColourValue colour = result.code[static_cast<std::size_t>(i)];
        codeColours_[static_cast<std::size_t>(i)] = colour;
        const Module& m = services_.session.module();
        const int position = colourPosition(m, colour);
        // The symbol depends on the player's setting, but the spoken description is given either
        // way. Positions are read out from 1, so index 0 becomes "Code position 1". A negative
        // position has no entry in the name list and must not be used as an index.
        showCodeColour(
            code_[static_cast<std::size_t>(i)], colour, m.colourSymbols ? position : noColourSymbol,
            tr("Code position %1: %2")
                .arg(shownNumber(i + 1))
                .arg(position < 0
                         ? tr("unknown colour")
                         : QString::fromStdString(m.gameColourNames[static_cast<std::size_t>(position)])));
    }
    // The frame is narrowed for a four-marker code and centred again: its left edge is (3795 -
    // 1575) / 2 = 1110 for four markers and (3795 - 2295) / 2 = 750 for other sizes.
    const int codeWidth = game_.gameSize == 4 ? 1575 : 2295;
    theCodeFrame_->setGeometry(
        pxRect((statisticsFrameWidth - codeWidth) / 2, codeFrameTop, codeWidth, codeFrameHeight));

    const Wording& words = shownWording();
    thePlayerName_->setText(QString::fromStdString(resultsPlayerName(game_.playerName, words)));
    theNumberOfMarkers_->setText(shownNumber(game_.gameSize));
    theNumberOfColours_->setText(shownNumber(game_.gameColours));
    theNumberOfGuesses_->setText(shownNumber(game_.guesses));
    thePreviewStatus_->setText(QString::fromStdString(previewStatusText(game_.colourPreview, words)));
    theColourRepetition_->setText(
        QString::fromStdString(colourRepetitionStatusText(game_.colourRepetition, words)));
    theGameTime_->setText(
        timed_ ? QString::fromStdString(timeInWords(game_.hours, game_.minutes, game_.seconds, words))
               : tr("Game not timed"));
}

// QDialog's own handler is not called, since it would call reject(), which here leads back to
// close(). The event is accepted on every path, so closing is never refused.
void GameEndForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (unloaded_)
        return;
    // Set before the session is told, so that a further close event arriving during that call, or
    // after it, returns early and the result is not reported twice.
    unloaded_ = true;
    services_.session.resultClosed(resultNumber_);
}

// QDialog's version would hide the window without running closeEvent, and the session would not
// hear of it. As close() sets no result code, Enter and Escape cannot be told apart by one.
void GameEndForm::accept() {
    close();
}

void GameEndForm::reject() {
    close();
}

} // namespace hb

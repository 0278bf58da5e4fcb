// The steps the game session's operations are made of: setting up the
// board, marking a guess, the pointer on the board and the colour frame, the
// row menu and the game timer. Each changes the state only; the operations in
// GameSession.cpp tell what happened and act outward.
#include "GameSession.h"

#include "Clock.h"
#include "Module.h"
#include "TestMode.h"
#include "TimeText.h"

#include <algorithm>
#include <cstddef>

namespace hb {

namespace {

constexpr std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

int GameSession::positionsInPlay() const {
    return std::clamp<int>(module_.gameSize, 1, maxPositions);
}

int GameSession::coloursInPlay() const {
    return std::clamp<int>(module_.gameColours, 1, maxColours);
}

bool GameSession::boxIsLive(int row, int box) const {
    if (!GameBoard::isRow(row) || box < 0 || box >= positionsInPlay())
        return false;
    const BoardRow& r = board_.row(row);
    return r.boxShown[at(box)] && r.boxEnabled[at(box)];
}

// --- Board set-up ---

void GameSession::setupBoard(bool trueOrFalse) {
    gridLinesShown_ = trueOrFalse;
    const int n = positionsInPlay();
    for (BoardRow& row : board_.rows)
        for (int k = 0; k < n; ++k)
            row.boxes[at(k)] = module_.emptyBoxColour;
    for (BoardRow& row : board_.rows) {
        row.boxShown.fill(false);
        row.boxEnabled.fill(true);
        row.markShown.fill(false);
    }
    gameTimeLabelShown_ = gameTimeShown_ = false;
    if (!isTestMode(module_))
        board_.codeShown.fill(false);
    hideCodeBeyondSize();
}

void GameSession::setupNewGame() {
    sixMarkerLayout_ = module_.gameSize != 4;
    const bool testMode = isTestMode(module_);
    for (int i = 0; i < positionsInPlay(); ++i)
        board_.codeShown[at(i)] = testMode;
    hideCodeBeyondSize();
}

void GameSession::hideCodeBeyondSize() {
    // A six-marker game in test mode leaves all six code boxes shown; a
    // following four-marker game must not show the old code's last two.
    for (int i = positionsInPlay(); i < maxPositions; ++i)
        board_.codeShown[at(i)] = false;
}

// --- Marking ---

CheckOutcome GameSession::markGuess() {
    const int n = positionsInPlay();
    BoardRow& guessRow = board_.row(currentRowBoxes_);
    BoardRow& markRow = board_.row(currentRowMarks_);

    module_.noMarkColour = module_.backgroundColour; // the marks panel's colour
    for (int i = 0; i < n; ++i) {
        module_.codeWork[at(i)] = board_.hiddenCode[at(i)];
        module_.guessWork[at(i)] = guessRow.boxes[at(i)];
    }

    std::array<MarkKind, maxPositions> kinds{};
    lastMarks_ = markPositions(module_.codeWork, module_.guessWork, n, kinds);
    // The working table of marks holds the colour each code position earned.
    for (int i = 0; i < n; ++i) {
        const MarkKind kind = kinds[at(i)];
        module_.markWork[at(i)] = kind == MarkKind::black   ? module_.blackMarkColour
                                  : kind == MarkKind::white ? module_.whiteMarkColour
                                                            : module_.noMarkColour;
    }

    // Marks from the left: blacks, then whites, then blanks in the panel's colour.
    for (int i = 0; i < n; ++i) {
        markRow.markShown[at(i)] = true;
        markRow.marks[at(i)] = module_.noMarkColour;
    }
    for (int i = 0; i < lastMarks_.blacks; ++i)
        markRow.marks[at(i)] = module_.blackMarkColour;
    for (int i = lastMarks_.blacks; i < lastMarks_.blacks + lastMarks_.whites; ++i)
        markRow.marks[at(i)] = module_.whiteMarkColour;

    CheckOutcome outcome = CheckOutcome::goOn;
    if (lastMarks_.blacks == n)
        outcome = CheckOutcome::won;
    else if (module_.currentRow >= rowCount)
        outcome = CheckOutcome::lost;

    for (int i = 0; i < n; ++i)
        guessRow.boxEnabled[at(i)] = false;
    if (outcome == CheckOutcome::goOn) {
        if (GameBoard::isRow(nextRowBoxes_)) {
            BoardRow& next = board_.row(nextRowBoxes_);
            for (int i = 0; i < n; ++i) {
                next.boxShown[at(i)] = true;
                next.boxEnabled[at(i)] = true;
            }
        }
        return outcome;
    }
    for (int i = 0; i < n; ++i)
        board_.codeShown[at(i)] = true;
    // The clock is read only when the timer starts or ticks; stopping keeps
    // the time reached, so a stop needs no clock of its own.
    stopTimer();
    return outcome;
}

void GameSession::generatePreview() {
    const int row = module_.currentRow;
    int box = -1;
    if (module_.gameSize == 4) {
        switch (row) {
        case 3: box = 0; break;
        case 6: box = 1; break;
        case 9: box = 2; break;
        default: break;
        }
    } else if (module_.gameSize == 6) {
        switch (row) {
        case 2: box = 0; break;
        case 4: box = 1; break;
        case 6: box = 2; break;
        case 8: box = 3; break;
        case 9: box = 4; break;
        default: break;
        }
    }
    if (box >= 0)
        board_.codeShown[at(box)] = true;
}

// --- Peg entry ---

bool GameSession::selectBox(int row, int box) {
    if (!boxIsLive(row, box))
        return false;
    module_.currentRow = static_cast<std::int16_t>(row);
    currentRowBoxes_ = row;
    currentRowMarks_ = row;
    if (row < rowCount)
        nextRowBoxes_ = row + 1;
    currentBoxIndex_ = static_cast<std::int16_t>(box);
    return true;
}

void GameSession::setupPopupsAndColourFrame() {
    for (int k = 0; k < maxColours; ++k) {
        frameColours_[at(k)] = module_.gameColourValues[at(k)];
        frameColourNames_[at(k)] = module_.gameColourNames[at(k)];
    }
    frameFullHeight_ = module_.gameColours == 6 ? colourFrameHeightSix : colourFrameHeightEight;
}

void GameSession::displayColourSelectionFrame(bool trueOrFalse) {
    if (!trueOrFalse) {
        frameShown_ = false;
        frameHeight_ = 0.0f;
        frameWidth_ = 0.0f;
        return;
    }
    // Under the current box, whatever the references hold. A frame already
    // shown keeps its size; a new one grows from nothing.
    const int row = std::clamp(currentRowBoxes_, 1, rowCount);
    const int box = std::clamp<int>(currentBoxIndex_, 0, maxPositions - 1);
    if (!frameShown_) {
        frameHeight_ = 0.0f;
        frameWidth_ = 0.0f;
    }
    frameShown_ = true;
    frameGrowing_ = true;
    frameLeft_ = boxLeft(box) + boardLeft;
    frameTop_ = boxTop(row) + boxSize + boardTop + frameGap;
}

bool GameSession::colourBoxVisible(int j) const {
    if (!frameShown_ || j < 0 || j >= maxColours)
        return false;
    const TwipPlace place = colourChoicePlace(j);
    return static_cast<float>(place.left) < frameWidth_ && static_cast<float>(place.top) < frameHeight_;
}

void GameSession::doAllBoxesHaveColour() {
    if (!GameBoard::isRow(currentRowBoxes_))
        return;
    const BoardRow& row = board_.row(currentRowBoxes_);
    // A frame left open over a row that has just been checked can still be
    // clicked; Check must then stay off, or the same row would be marked twice.
    if (row.state(positionsInPlay()) != RowState::active)
        return;
    bool full = true;
    for (int k = 0; k < positionsInPlay(); ++k)
        if (row.boxes[at(k)] == module_.emptyBoxColour)
            full = false;
    if (full)
        checkOnOffer_ = true;
}

// --- Game timer ---

void GameSession::setupTimer(bool trueOrFalse) {
    if (trueOrFalse) {
        module_.gameHours = 0;
        module_.gameMinutes = 0;
        module_.gameSeconds = 0;
    }
    module_.timerRunning = trueOrFalse;
    module_.lastClockSecond = static_cast<std::int16_t>(clock_.secondOfMinute());
    gameTimeLabelShown_ = gameTimeShown_ = true;
    gameTimerRunning_ = trueOrFalse;
}

void GameSession::stopTimer() {
    module_.timerRunning = false;
    gameTimeLabelShown_ = gameTimeShown_ = true;
    gameTimerRunning_ = false;
}

void GameSession::timerDisplay() {
    module_.secondsText = twoDigits(module_.gameSeconds);
    module_.minutesText = twoDigits(module_.gameMinutes);
    module_.hoursText = twoDigits(module_.gameHours);
    gameTimeText_ = module_.hoursText + ":" + module_.minutesText + ":" + module_.secondsText;
}

void GameSession::resetBoard() {
    // As the main window is created: the code boxes hidden, every row as
    // designed, nothing on offer.
    board_ = GameBoard{};
    board_.codeShown.fill(false);
    currentRowBoxes_ = currentRowMarks_ = nextRowBoxes_ = 0;
    currentBoxIndex_ = 0;
    checkShown_ = checkOnOffer_ = false;
    lastMarks_ = {};
    moment_ = GameMoment::windowCreated;
    checkedRows_ = 0;
    gameRunning_ = false;
    sixMarkerLayout_ = gridLinesShown_ = lampLit_ = false;
    gameTimeLabelShown_ = false;
    gameTimeShown_ = true;
    gameTimeText_.clear();
    gameTimerRunning_ = false;
    caption_ = minimisedCaption;
    savedCaption_.clear();
    minimised_ = false;
    backgroundByOther_ = false;
    frameShown_ = false;
    frameWidth_ = static_cast<float>(colourFrameWidth);
    frameHeight_ = static_cast<float>(colourFrameHeightEight);
    frameLeft_ = frameTop_ = 0;
    frameGrowing_ = false;
    frameFullHeight_ = 0;
    frameColours_ = {};
    frameColourNames_ = {};
}

} // namespace hb

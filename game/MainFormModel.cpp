#include "MainFormModel.h"

#include "Clock.h"
#include "Module.h"
#include "RandomSource.h"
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

MainFormModel::MainFormModel(Module& module) : m_(module) {
    // GameBoard rows start as the window is created; the code boxes hidden.
    board.codeShown.fill(false);
}

int MainFormModel::positionsInPlay() const {
    return std::clamp<int>(m_.gameSize, 1, maxPositions);
}

int MainFormModel::coloursInPlay() const {
    return std::clamp<int>(m_.gameColours, 1, maxColours);
}

bool MainFormModel::boxIsLive(int row, int box) const {
    if (!GameBoard::isRow(row) || box < 0 || box >= positionsInPlay())
        return false;
    const BoardRow& r = board.row(row);
    return r.boxShown[at(box)] && r.boxEnabled[at(box)];
}

// --- Board set-up ---

void MainFormModel::setupBoard(bool trueOrFalse) {
    view_.setGridLinesShown(trueOrFalse);
    const int n = positionsInPlay();
    for (BoardRow& row : board.rows)
        for (int k = 0; k < n; ++k)
            row.boxes[at(k)] = m_.emptyBoxColour;
    for (BoardRow& row : board.rows) {
        row.boxShown.fill(false);
        row.boxEnabled.fill(true);
        row.markShown.fill(false);
    }
    view_.showGameTime(false);
    if (!isTestMode(m_))
        board.codeShown.fill(false);
    hideCodeBeyondSize();
}

void MainFormModel::setupNewGame() {
    view_.setSixMarkerLayout(m_.gameSize != 4);
    const bool testMode = isTestMode(m_);
    for (int i = 0; i < positionsInPlay(); ++i)
        board.codeShown[at(i)] = testMode;
    hideCodeBeyondSize();
}

void MainFormModel::hideCodeBeyondSize() {
    // A six-marker game in test mode leaves all six code boxes shown; a
    // following four-marker game must not show the old code's last two.
    for (int i = positionsInPlay(); i < maxPositions; ++i)
        board.codeShown[at(i)] = false;
}

// --- Game commands ---

void MainFormModel::startGame(RandomSource& random, Clock& clock) {
    if (!view_.startGameEnabled())
        return; // a game is in progress
    // A frame still open from the last game sits under a row of that game;
    // a click in it would paint a box of the new first row.
    displayColourSelectionFrame(false);
    view_.enterMoment(GameMoment::gameStarted);
    setupBoard(true);
    view_.setGuessButtonShown(true);
    guessButtonEnabled = false;
    view_.setCopyLastGuessEnabled(false);
    view_.setIconLit(false);

    drawColours(random, positionsInPlay(), coloursInPlay(), m_.colourRepetition, m_.gameColourValues,
                board.hiddenCode);

    const int n = positionsInPlay();
    BoardRow& first = board.row(1);
    for (int k = 0; k < n; ++k) {
        first.boxShown[at(k)] = true;
        first.boxEnabled[at(k)] = true;
    }
    currentRowBoxes = 1;
    nextRowBoxes = 2;
    if (!isTestMode(m_))
        for (int k = 0; k < n; ++k)
            board.codeShown[at(k)] = false;
    if (m_.timedGame)
        setupTimer(true, clock);
}

CheckOutcome MainFormModel::markGuess() {
    // Check is pressed only on a full current row; anything else is ignored.
    if (!guessButtonEnabled || !GameBoard::isRow(currentRowBoxes) || !GameBoard::isRow(currentRowMarks))
        return CheckOutcome::goOn;
    checkPending_ = true;

    const int n = positionsInPlay();
    BoardRow& guessRow = board.row(currentRowBoxes);
    BoardRow& markRow = board.row(currentRowMarks);

    m_.noMarkColour = m_.backgroundColour; // the marks panel's colour
    for (int i = 0; i < n; ++i) {
        m_.codeWork[at(i)] = board.hiddenCode[at(i)];
        m_.guessWork[at(i)] = guessRow.boxes[at(i)];
        markRow.markShown[at(i)] = true;
        markRow.marks[at(i)] = m_.noMarkColour;
    }

    lastMarks = markPositions(m_.codeWork, m_.guessWork, n, markKinds);
    // The working table of marks holds the colour each code position earned.
    for (int i = 0; i < n; ++i) {
        const MarkKind kind = markKinds[at(i)];
        m_.markWork[at(i)] = kind == MarkKind::black   ? m_.blackMarkColour
                             : kind == MarkKind::white ? m_.whiteMarkColour
                                                       : m_.noMarkColour;
    }

    // Marks from the left: blacks, then whites, then blanks in the panel's colour.
    for (int i = 0; i < n; ++i) {
        markRow.markShown[at(i)] = true;
        markRow.marks[at(i)] = m_.noMarkColour;
    }
    for (int i = 0; i < lastMarks.blacks; ++i)
        markRow.marks[at(i)] = m_.blackMarkColour;
    for (int i = lastMarks.blacks; i < lastMarks.blacks + lastMarks.whites; ++i)
        markRow.marks[at(i)] = m_.whiteMarkColour;

    CheckOutcome outcome = CheckOutcome::goOn;
    if (lastMarks.blacks == n)
        outcome = CheckOutcome::won;
    else if (m_.currentRow >= rowCount)
        outcome = CheckOutcome::lost;

    if (outcome == CheckOutcome::goOn) {
        for (int i = 0; i < n; ++i)
            guessRow.boxEnabled[at(i)] = false;
        if (GameBoard::isRow(nextRowBoxes)) {
            BoardRow& next = board.row(nextRowBoxes);
            for (int i = 0; i < n; ++i) {
                next.boxShown[at(i)] = true;
                next.boxEnabled[at(i)] = true;
            }
        }
        return outcome;
    }

    for (int i = 0; i < n; ++i) {
        guessRow.boxEnabled[at(i)] = false;
        board.codeShown[at(i)] = true;
    }
    // The clock is read only when the timer starts or ticks; stopping keeps
    // the time reached, so a stop needs no clock of its own.
    stopTimer();
    return outcome;
}

void MainFormModel::completeCheck(CheckOutcome outcome) {
    if (!checkPending_)
        return;
    checkPending_ = false;
    if (outcome == CheckOutcome::won)
        view_.setIconLit(true);
    if (outcome != CheckOutcome::goOn)
        view_.enterMoment(GameMoment::gameEnded);
    if (m_.colourPreview)
        generatePreview();
    view_.setCopyLastGuessEnabled(true);
    guessButtonEnabled = false;
}

void MainFormModel::quitGame(Clock& clock) {
    if (!view_.quitGameEnabled())
        return; // no game in progress
    setupTimer(false, clock);
    view_.enterMoment(GameMoment::gameQuit);
    guessButtonEnabled = false;
    for (int i = 0; i < positionsInPlay(); ++i) {
        board.codeShown[at(i)] = true;
        if (GameBoard::isRow(currentRowBoxes))
            board.row(currentRowBoxes).boxEnabled[at(i)] = false;
        if (GameBoard::isRow(nextRowBoxes))
            board.row(nextRowBoxes).boxEnabled[at(i)] = false;
    }
}

void MainFormModel::newGameCommand() {
    if (!view_.newGameEnabled())
        return; // a game is in progress
    view_.enterMoment(GameMoment::newGameCommand);
    setupBoard(false);
    view_.setGuessButtonShown(false);
    guessButtonEnabled = false;
}

void MainFormModel::generatePreview() {
    const int row = m_.currentRow;
    int box = -1;
    if (m_.gameSize == 4) {
        switch (row) {
        case 3: box = 0; break;
        case 6: box = 1; break;
        case 9: box = 2; break;
        default: break;
        }
    } else if (m_.gameSize == 6) {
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
        board.codeShown[at(box)] = true;
}

// --- Peg entry ---

void MainFormModel::pointerOverBox(int row, int box) {
    if (!selectBox(row, box))
        return; // only the active row reacts to the pointer
    setupPopupsAndColourFrame();
    displayColourSelectionFrame(true);
}

bool MainFormModel::selectBox(int row, int box) {
    if (!boxIsLive(row, box))
        return false;
    m_.currentRow = static_cast<std::int16_t>(row);
    currentRowBoxes = row;
    currentRowMarks = row;
    if (row < rowCount)
        nextRowBoxes = row + 1;
    currentBoxIndex = static_cast<std::int16_t>(box);
    return true;
}

void MainFormModel::setupPopupsAndColourFrame() {
    if (GameBoard::isRow(currentRowBoxes) && GameBoard::isPosition(currentBoxIndex))
        view_.setCopyToAllBoxesEnabled(board.row(currentRowBoxes).boxes[at(currentBoxIndex)] !=
                                       m_.emptyBoxColour);
    std::array<ColourValue, maxColours> colours{};
    std::array<std::string, maxColours> names{};
    for (int k = 0; k < maxColours; ++k) {
        colours[at(k)] = m_.gameColourValues[at(k)];
        names[at(k)] = m_.gameColourNames[at(k)];
    }
    view_.fillFrame(colours, names, m_.gameColours == 6 ? 1060 : 1380);
}

void MainFormModel::displayColourSelectionFrame(bool trueOrFalse) {
    if (!trueOrFalse) {
        view_.closeFrame();
        return;
    }
    // Under the current box, whatever the references hold.
    const int row = std::clamp(currentRowBoxes, 1, rowCount);
    const int box = std::clamp<int>(currentBoxIndex, 0, maxPositions - 1);
    view_.openFrame(boxLeft(box) + boardLeft, boxTop(row) + boxSize + boardTop + frameGap);
}

void MainFormModel::colourFrameTick() {
    view_.growFrame();
}

bool MainFormModel::pressOnBox(int row, int box, MouseButton button) {
    // The pressed box becomes the current one, as the pointer over it has
    // made it; a press from the keys comes without that move.
    if (!selectBox(row, box))
        return false;
    if (button == MouseButton::right && m_.extendedPopupMenu) {
        setupPopupsAndColourFrame(); // the menu's items for this box
        displayColourSelectionFrame(false);
        return true; // the window pops up the row menu, then runs doAllBoxesHaveColour
    }
    doAllBoxesHaveColour();
    return false;
}

void MainFormModel::pressOnColour(int colourIndex, MouseButton button) {
    if (!colourBoxVisible(colourIndex))
        return; // not a colour the player can see
    if (button == MouseButton::left) {
        // Paints only a box that still takes input: after a check the frame
        // may still be open over a row that has been marked.
        if (boxIsLive(currentRowBoxes, currentBoxIndex))
            board.row(currentRowBoxes).boxes[at(currentBoxIndex)] = m_.gameColourValues[at(colourIndex)];
        displayColourSelectionFrame(false);
    } else if (button == MouseButton::right && m_.extendedPopupMenu) {
        displayColourSelectionFrame(false);
    }
    doAllBoxesHaveColour();
}

void MainFormModel::pressOnFrameBackground(MouseButton button) {
    if (button == MouseButton::right)
        displayColourSelectionFrame(false);
}

void MainFormModel::pointerOverWindowBackground() {
    displayColourSelectionFrame(false);
}

void MainFormModel::clickOnBoardBackground() {
    displayColourSelectionFrame(false);
}

void MainFormModel::doAllBoxesHaveColour() {
    if (!GameBoard::isRow(currentRowBoxes))
        return;
    const BoardRow& row = board.row(currentRowBoxes);
    // A frame left open over a row that has just been checked can still be
    // clicked; Check must then stay off, or the same row would be marked twice.
    if (row.state(positionsInPlay()) != RowState::active)
        return;
    bool full = true;
    for (int k = 0; k < positionsInPlay(); ++k)
        if (row.boxes[at(k)] == m_.emptyBoxColour)
            full = false;
    if (full)
        guessButtonEnabled = true;
}

// --- Row menu ---

void MainFormModel::copyToAllBoxes() {
    if (!boxIsLive(currentRowBoxes, currentBoxIndex))
        return; // only the open row takes a row menu command
    BoardRow& row = board.row(currentRowBoxes);
    const ColourValue colour = row.boxes[at(currentBoxIndex)];
    for (int k = 0; k < positionsInPlay(); ++k)
        row.boxes[at(k)] = colour;
}

void MainFormModel::copyLastGuess() {
    const int source = m_.currentRow - 1;
    if (!GameBoard::isRow(source) || !boxIsLive(currentRowBoxes, currentBoxIndex))
        return; // row 1 has no last guess; a row not open takes nothing
    const BoardRow& from = board.row(source);
    BoardRow& to = board.row(currentRowBoxes);
    for (int k = 0; k < positionsInPlay(); ++k)
        to.boxes[at(k)] = from.boxes[at(k)];
}

void MainFormModel::randomGuess(RandomSource& random) {
    if (!boxIsLive(currentRowBoxes, currentBoxIndex))
        return; // only the open row takes a row menu command
    drawColours(random, positionsInPlay(), coloursInPlay(), m_.colourRepetition, m_.gameColourValues,
                board.row(currentRowBoxes).boxes);
}

// --- Game timer ---

void MainFormModel::setupTimer(bool trueOrFalse, Clock& clock) {
    if (trueOrFalse) {
        m_.gameHours = 0;
        m_.gameMinutes = 0;
        m_.gameSeconds = 0;
    }
    m_.timerRunning = trueOrFalse;
    m_.lastClockSecond = static_cast<std::int16_t>(clock.secondOfMinute());
    view_.showGameTime(true);
    gameTimerRunning = trueOrFalse;
}

void MainFormModel::stopTimer() {
    m_.timerRunning = false;
    view_.showGameTime(true);
    gameTimerRunning = false;
}

void MainFormModel::timerTick(Clock& clock) {
    if (!gameTimerRunning)
        return; // a tick left over after the timer stopped counts nothing
    if (clock.secondOfMinute() != m_.lastClockSecond) {
        m_.gameSeconds = static_cast<std::int16_t>(m_.gameSeconds + 1);
        m_.lastClockSecond = static_cast<std::int16_t>(clock.secondOfMinute());
    }
    if (m_.gameSeconds >= 60) {
        m_.gameSeconds = 0;
        m_.gameMinutes = static_cast<std::int16_t>(m_.gameMinutes + 1);
    }
    if (m_.gameMinutes >= 60) {
        m_.gameMinutes = 0;
        m_.gameHours = static_cast<std::int16_t>(m_.gameHours + 1);
    }
    timerDisplay();
}

void MainFormModel::timerDisplay() {
    m_.secondsText = twoDigits(m_.gameSeconds);
    m_.minutesText = twoDigits(m_.gameMinutes);
    m_.hoursText = twoDigits(m_.gameHours);
    view_.setGameTimeText(m_.hoursText + ":" + m_.minutesText + ":" + m_.secondsText);
}

void MainFormModel::windowMinimised() {
    if (!view_.minimise())
        return;
    gameTimerRunning = false;
}

void MainFormModel::windowRestored() {
    view_.restore();
    if (m_.timedGame && m_.timerRunning)
        gameTimerRunning = true;
}

void MainFormModel::timedGameSwitchedOff() {
    view_.showGameTime(false);
}

} // namespace hb

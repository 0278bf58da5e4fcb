#include "GameSession.h"

#include "BoardReading.h"
#include "Clock.h"
#include "CodeDrawing.h"
#include "GameListener.h"
#include "LanguageChoice.h"
#include "Module.h"
#include "NewGame.h"
#include "OptionCommands.h"
#include "Palette.h"
#include "PlayerQuestions.h"
#include "RandomSource.h"
#include "Settings.h"
#include "TestMode.h"
#include "WindowManager.h"

#include <algorithm>
#include <cstddef>

namespace hb {

namespace {

constexpr std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

class GameSession::Running {
public:
    explicit Running(GameSession& session) : session_(session) { ++session_.operationsRunning_; }
    ~Running() {
        if (--session_.operationsRunning_ > 0)
            return;
        if (session_.unloadPending_)
            session_.unloadMainWindow();
        if (session_.endPending_)
            session_.endProgram();
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    GameSession& session_;
};

GameSession::GameSession(Module& module, SettingsStore& store, Clock& clock, RandomSource& random,
                         Questions& questions, WindowManager& windows)
    : module_(module), store_(store), clock_(clock), random_(random), questions_(questions),
      windows_(windows) {
    resetBoard();
}

GameSession::~GameSession() = default;

void GameSession::addListener(GameListener& listener) {
    // Listeners are kept by address and not owned. Adding one twice has no effect, so an event
    // reaches it once.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void GameSession::removeListener(GameListener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

template <class Event> void GameSession::tell(Event event) {
    // A copy: a listener may remove itself (a window closing) while told.
    const std::vector<GameListener*> listeners = listeners_;
    // The second look at listeners_ skips one that was removed during this event, whose pointer
    // may no longer be valid. One added meanwhile is not told of this event.
    for (GameListener* listener : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            event(*listener);
}

std::array<ColourValue, rowCount * maxPositions> GameSession::boxColours() const {
    std::array<ColourValue, rowCount * maxPositions> colours{};
    for (int row = 1; row <= rowCount; ++row)
        for (int k = 0; k < maxPositions; ++k)
            colours[at((row - 1) * maxPositions + k)] = board_.row(row).boxes[at(k)];
    return colours;
}

template <class Change> void GameSession::changingBoxes(Change change) {
    const auto before = boxColours();
    change();
    const auto after = boxColours();
    for (int row = 1; row <= rowCount; ++row)
        for (int k = 0; k < positions(); ++k) {
            const std::size_t i = at((row - 1) * maxPositions + k);
            if (before[i] != after[i])
                tell([row, k](GameListener& l) { l.boxChanged(row, k); });
        }
}

// --- What a listener or a window reads ---

const std::string& GameSession::playerName() const {
    return module_.playerName;
}

int GameSession::positions() const {
    return positionsInPlay();
}

int GameSession::colours() const {
    return coloursInPlay();
}

bool GameSession::repeatsAllowed() const {
    return module_.colourRepetition;
}

bool GameSession::previewOn() const {
    return module_.colourPreview;
}

bool GameSession::timed() const {
    return module_.timedGame;
}

bool GameSession::testMode() const {
    return isTestMode(module_);
}

const std::array<ColourValue, maxColours>& GameSession::palette() const {
    return module_.gameColourValues;
}

bool GameSession::gameRunning() const {
    return gameRunning_;
}

int GameSession::palettePosition(ColourValue colour) const {
    const auto& p = module_.gameColourValues;
    const auto found = std::find(p.begin(), p.end(), colour);
    // A colour that stands twice in the palette gives its first index.
    return found == p.end() ? -1 : static_cast<int>(found - p.begin());
}

std::vector<int> GameSession::checkedGuess(int row) const {
    if (row < 1 || row > checkedRows_)
        return {};
    std::vector<int> guess;
    for (int k = 0; k < positions(); ++k)
        guess.push_back(palettePosition(board_.row(row).boxes[at(k)]));
    return guess;
}

std::vector<int> GameSession::hiddenCode() const {
    std::vector<int> code;
    for (int k = 0; k < positions(); ++k)
        code.push_back(palettePosition(board_.hiddenCode[at(k)]));
    return code;
}

int GameSession::gameTimeSeconds() const {
    // An untimed game leaves the counters as the last timed game left them.
    if (!module_.timedGame)
        return 0;
    return totalSeconds(module_.gameHours, module_.gameMinutes, module_.gameSeconds);
}

bool GameSession::startGameAllowed() const {
    return !gameRunning_ && !newGameDialogOpen_;
}

// --- The game ---

void GameSession::startGame() {
    const Running running(*this);
    if (!startGameAllowed())
        return;
    // A frame still open from the last game sits under a row of that game;
    // a click in it would paint a box of the new first row.
    displayColourSelectionFrame(false);
    moment_ = GameMoment::gameStarted;
    setupBoard(true);
    checkShown_ = true;
    checkOnOffer_ = false;
    lampLit_ = false;
    drawColours(random_, positionsInPlay(), coloursInPlay(), module_.colourRepetition,
                module_.gameColourValues, board_.hiddenCode);
    const int n = positionsInPlay();
    BoardRow& first = board_.row(1);
    for (int k = 0; k < n; ++k) {
        first.boxShown[at(k)] = true;
        first.boxEnabled[at(k)] = true;
    }
    currentRowBoxes_ = 1;
    nextRowBoxes_ = 2;
    if (!isTestMode(module_))
        for (int k = 0; k < n; ++k)
            board_.codeShown[at(k)] = false;
    if (module_.timedGame)
        setupTimer(true);
    gameRunning_ = true;
    checkedRows_ = 0;
    tell([](GameListener& l) { l.gameStarted(); });
}

void GameSession::putColour(int row, int position, int colourIndex) {
    const Running running(*this);
    if (colourIndex < 0 || colourIndex >= colours() || !selectBox(row, position))
        return;
    changingBoxes([&] {
        board_.row(row).boxes[at(position)] = module_.gameColourValues[at(colourIndex)];
        doAllBoxesHaveColour();
    });
}

void GameSession::clearBox(int row, int position) {
    const Running running(*this);
    if (!selectBox(row, position))
        return;
    changingBoxes([&] {
        board_.row(row).boxes[at(position)] = module_.emptyBoxColour;
        // The row is no longer full.
        checkOnOffer_ = false;
    });
}

void GameSession::check() {
    const Running running(*this);
    // Check is pressed only on a full current row; anything else is ignored.
    if (!checkOnOffer_ || !GameBoard::isRow(currentRowBoxes_) || !GameBoard::isRow(currentRowMarks_))
        return;
    // The state first, all of it: the marks, the reveal and the menus, the
    // result of a win (an earlier win's still open counts first, as its OK
    // would have made it count).
    const int row = currentRowMarks_;
    const CheckOutcome outcome = markGuess();
    if (outcome == CheckOutcome::won)
        lampLit_ = true;
    if (outcome != CheckOutcome::goOn) {
        moment_ = GameMoment::gameEnded;
        gameRunning_ = false;
    }
    if (module_.colourPreview)
        generatePreview();
    checkOnOffer_ = false;
    checkedRows_ = row;
    int replaced = -1;
    if (outcome == CheckOutcome::won) {
        replaced = offerOpenResult();
        result_ = resultOfThisGame();
    }
    // Then what happened.
    const MarkCount marks = lastMarks_;
    tell([&](GameListener& l) { l.rowChecked(row, marks.blacks, marks.whites); });
    if (replaced >= 0)
        tell([](GameListener& l) { l.settingsChanged(); });
    if (outcome == CheckOutcome::won) {
        const Result won = *result_;
        tell([&won](GameListener& l) { l.gameWon(won); });
    } else if (outcome == CheckOutcome::lost) {
        tell([](GameListener& l) { l.gameLost(); });
    }
    // Only then the windows and the question.
    if (outcome == CheckOutcome::won) {
        windows_.close(Window::gameEnd);
        if (replaced >= 0)
            windows_.showBestTimes(replaced);
        windows_.show(Window::gameEnd);
    } else if (outcome == CheckOutcome::lost) {
        // What the board shows a player who sees it: the code, read out with the message.
        questions_.messageBoxSpoken(lossMessageText, styleInformation, lossMessageTitle,
                                    codeInWords(module_, board_, positions(), questions_.wording()));
    }
}

void GameSession::quitGame() {
    const Running running(*this);
    if (!gameRunning_)
        return;
    setupTimer(false);
    moment_ = GameMoment::gameQuit;
    checkOnOffer_ = false;
    for (int i = 0; i < positionsInPlay(); ++i) {
        board_.codeShown[at(i)] = true;
        if (GameBoard::isRow(currentRowBoxes_))
            board_.row(currentRowBoxes_).boxEnabled[at(i)] = false;
        if (GameBoard::isRow(nextRowBoxes_))
            board_.row(nextRowBoxes_).boxEnabled[at(i)] = false;
    }
    gameRunning_ = false;
    tell([](GameListener& l) { l.gameQuit(); });
}

void GameSession::newGameCommand() {
    const Running running(*this);
    if (gameRunning_)
        return;
    moment_ = GameMoment::newGameCommand;
    setupBoard(false);
    checkShown_ = false;
    checkOnOffer_ = false;
    tell([](GameListener& l) { l.commandsChanged(); });
    windows_.showNewGameFromMenu();
}

// --- The row menu ---

void GameSession::copyToAllBoxes() {
    const Running running(*this);
    if (!boxIsLive(currentRowBoxes_, currentBoxIndex_))
        return; // only the open row takes a row menu command
    changingBoxes([this] {
        BoardRow& row = board_.row(currentRowBoxes_);
        const ColourValue colour = row.boxes[at(currentBoxIndex_)];
        for (int k = 0; k < positionsInPlay(); ++k)
            row.boxes[at(k)] = colour;
    });
}

void GameSession::copyLastGuess() {
    const Running running(*this);
    const int source = module_.currentRow - 1;
    if (!GameBoard::isRow(source) || !boxIsLive(currentRowBoxes_, currentBoxIndex_))
        return; // row 1 has no last guess; a row not open takes nothing
    changingBoxes([this, source] {
        const BoardRow& from = board_.row(source);
        BoardRow& to = board_.row(currentRowBoxes_);
        for (int k = 0; k < positionsInPlay(); ++k)
            to.boxes[at(k)] = from.boxes[at(k)];
    });
}

void GameSession::randomGuess() {
    const Running running(*this);
    if (!boxIsLive(currentRowBoxes_, currentBoxIndex_))
        return; // only the open row takes a row menu command
    changingBoxes([this] {
        drawColours(random_, positionsInPlay(), coloursInPlay(), module_.colourRepetition,
                    module_.gameColourValues, board_.row(currentRowBoxes_).boxes);
    });
}

// --- The pointer on the main window ---

void GameSession::pointerOverBox(int row, int box) {
    const Running running(*this);
    if (!selectBox(row, box))
        return; // only the active row reacts to the pointer
    setupPopupsAndColourFrame();
    displayColourSelectionFrame(true);
    tell([](GameListener& l) { l.frameChanged(); });
}

bool GameSession::pressOnBox(int row, int box, MouseButton button) {
    const Running running(*this);
    // The pressed box becomes the current one, as the pointer over it has
    // made it; a press from the keys comes without that move.
    if (!selectBox(row, box))
        return false;
    const bool menu = button == MouseButton::right && module_.extendedPopupMenu;
    if (menu) {
        setupPopupsAndColourFrame(); // the menu's items for this box
        displayColourSelectionFrame(false);
    } else {
        doAllBoxesHaveColour();
    }
    tell([](GameListener& l) { l.frameChanged(); });
    return menu; // the window pops up the row menu, then calls rowMenuClosed
}

void GameSession::rowMenuClosed() {
    const Running running(*this);
    doAllBoxesHaveColour();
    tell([](GameListener& l) { l.frameChanged(); });
}

void GameSession::pressOnColour(int colourIndex, MouseButton button) {
    const Running running(*this);
    if (!colourBoxVisible(colourIndex))
        return; // not a colour the player can see
    changingBoxes([&] {
        if (button == MouseButton::left) {
            // Paints only a box that still takes input: after a check the
            // frame may still be open over a row that has been marked.
            if (boxIsLive(currentRowBoxes_, currentBoxIndex_))
                board_.row(currentRowBoxes_).boxes[at(currentBoxIndex_)] =
                    module_.gameColourValues[at(colourIndex)];
            displayColourSelectionFrame(false);
        } else if (button == MouseButton::right && module_.extendedPopupMenu) {
            displayColourSelectionFrame(false);
        }
        doAllBoxesHaveColour();
    });
    tell([](GameListener& l) { l.frameChanged(); });
}

void GameSession::pressOnFrameBackground(MouseButton button) {
    if (button == MouseButton::right)
        closeColourFrame();
}

void GameSession::pointerOverWindowBackground() {
    closeColourFrame();
}

void GameSession::clickOnBoardBackground() {
    closeColourFrame();
}

void GameSession::closeColourFrame() {
    const Running running(*this);
    const bool wasShown = frameShown_;
    displayColourSelectionFrame(false);
    if (wasShown)
        tell([](GameListener& l) { l.frameChanged(); });
}

// --- Timers and window states ---

void GameSession::colourFrameTick() {
    const Running running(*this);
    const float fullHeight = static_cast<float>(frameFullHeight_);
    if (frameHeight_ >= fullHeight) {
        frameGrowing_ = false;
    } else {
        frameHeight_ = frameHeight_ + fullHeight / 5.0f;
        frameWidth_ = frameWidth_ + static_cast<float>(colourFrameWidth) / 5.0f;
    }
    tell([](GameListener& l) { l.frameChanged(); });
}

void GameSession::gameTimerTick() {
    const Running running(*this);
    if (!gameTimerRunning_)
        return; // a tick left over after the timer stopped counts nothing
    if (clock_.secondOfMinute() != module_.lastClockSecond) {
        module_.gameSeconds = static_cast<std::int16_t>(module_.gameSeconds + 1);
        module_.lastClockSecond = static_cast<std::int16_t>(clock_.secondOfMinute());
    }
    if (module_.gameSeconds >= 60) {
        module_.gameSeconds = 0;
        module_.gameMinutes = static_cast<std::int16_t>(module_.gameMinutes + 1);
    }
    if (module_.gameMinutes >= 60) {
        module_.gameMinutes = 0;
        module_.gameHours = static_cast<std::int16_t>(module_.gameHours + 1);
    }
    const std::string before = gameTimeText_;
    timerDisplay();
    if (gameTimeText_ != before)
        tell([](GameListener& l) { l.gameTimeChanged(); });
}

void GameSession::windowMinimised() {
    const Running running(*this);
    if (minimised_)
        return; // a second notice must not save the minimised caption
    minimised_ = true;
    savedCaption_ = caption_;
    caption_ = minimisedCaption;
    gameTimerRunning_ = false;
    tell([](GameListener& l) { l.windowStateChanged(); });
}

void GameSession::windowRestored() {
    const Running running(*this);
    minimised_ = false;
    caption_ = savedCaption_;
    if (module_.timedGame && module_.timerRunning)
        gameTimerRunning_ = true;
    tell([](GameListener& l) { l.windowStateChanged(); });
}

// --- The new game dialog ---

void GameSession::newGameDialogOpened() {
    const Running running(*this);
    newGameDialogOpen_ = true;
    playerNameAtOpen_ = module_.playerName;
    gameSizeAtOpen_ = module_.gameSize;
    gameColoursAtOpen_ = module_.gameColours;
    tell([](GameListener& l) { l.commandsChanged(); });
}

std::string GameSession::loadPlayerName() {
    // One call yields both the name to store and the text to show, which are separate values. The
    // stored name changes without an event to the listeners.
    const NameAtLoad name = nameAtLoad(module_.playerName);
    module_.playerName = name.playerName;
    return name.boxText;
}

void GameSession::chooseGameSize(std::int16_t gameSize) {
    if (gameRunning())
        return; // the board of a running game is laid out for its size
    module_.gameSize = gameSize;
    tell([](GameListener& l) { l.settingsChanged(); });
}

void GameSession::chooseGameColours(std::int16_t gameColours) {
    if (gameRunning())
        return;
    module_.gameColours = gameColours;
    tell([](GameListener& l) { l.settingsChanged(); });
}

void GameSession::play(const std::string& nameBoxText, bool masked) {
    const Running running(*this);
    // Shown first: its first showing puts back the caption saved at the last
    // minimise, which the caption below then replaces.
    windows_.mainWindow().showWindow();
    const PlayOutcome outcome = playOutcome(nameBoxText, masked, module_.versionNumber);
    module_.playerName = outcome.playerName;
    caption_ = outcome.caption;
    setupNewGame();
    newGameDialogClosed();
    tell([](GameListener& l) { l.newGameSetUp(); });
}

void GameSession::cancelNewGameDialog() {
    const Running running(*this);
    module_.gameSize = gameSizeAtOpen_;
    module_.gameColours = gameColoursAtOpen_;
    module_.playerName = playerNameAtOpen_;
    newGameDialogClosed();
    tell([](GameListener& l) { l.settingsChanged(); });
}

void GameSession::newGameDialogClosed() {
    // play and cancelNewGameDialog call this themselves, so a further call as the window goes
    // finds the flag down and tells nothing twice.
    if (!newGameDialogOpen_)
        return;
    newGameDialogOpen_ = false;
    tell([](GameListener& l) { l.commandsChanged(); });
}

// --- Results and best times ---

GameSession::Result GameSession::resultOfThisGame() {
    return Result{wonGameFrom(module_), module_.timedGame, board().hiddenCode, ++resultsMade_};
}

const GameSession::Result& GameSession::resultToShow() {
    if (!result_)
        result_ = resultOfThisGame();
    return *result_;
}

int GameSession::offerOpenResult() {
    if (!result_)
        return -1;
    const Result result = *result_;
    result_.reset();
    return result.timed ? offerBestTime(module_.bestTimes, result.game) : -1;
}

void GameSession::resultClosed(int number) {
    const Running running(*this);
    if (!result_ || result_->number != number)
        return; // another result's window, closed after this one came
    const int replaced = offerOpenResult();
    if (replaced >= 0) {
        tell([](GameListener& l) { l.settingsChanged(); });
        windows_.showBestTimes(replaced);
    }
}

void GameSession::clearBestTime(int gameType) {
    const Running running(*this);
    hb::clearBestTime(module_.bestTimes, gameType);
    tell([](GameListener& l) { l.settingsChanged(); });
}

// --- Option commands ---

void GameSession::settingsCommand(void (*command)(Module&)) {
    const Running running(*this);
    command(module_);
    tell([](GameListener& l) { l.settingsChanged(); });
}

void GameSession::backgroundColourDefault() {
    const Running running(*this);
    if (hb::backgroundColourDefault(module_, questions_))
        backgroundByOther_ = false;
    tell([](GameListener& l) { l.settingsChanged(); });
}

void GameSession::backgroundColourOther() {
    const Running running(*this);
    if (hb::backgroundColourOther(module_, questions_))
        backgroundByOther_ = true;
    tell([](GameListener& l) { l.settingsChanged(); });
}

void GameSession::boardColourDefault() {
    settingsCommand(hb::boardColourDefault);
}

void GameSession::boardColourOther() {
    const Running running(*this);
    hb::boardColourOther(module_, questions_);
    tell([](GameListener& l) { l.settingsChanged(); });
}

void GameSession::toggleColourPreviewAid() {
    const Running running(*this);
    hb::toggleColourPreviewAid(module_, questions_);
    tell([](GameListener& l) { l.settingsChanged(); });
}

void GameSession::toggleColourRepetitionAid() {
    const Running running(*this);
    hb::toggleColourRepetitionAid(module_, questions_);
    tell([](GameListener& l) { l.settingsChanged(); });
}

void GameSession::gameColoursDefault() {
    const Running running(*this);
    hb::gameColoursDefault(module_, windows_);
    tell([](GameListener& l) { l.settingsChanged(); });
}

PaletteVerdict GameSession::commitCustomPalette(const CustomPalette& palette) {
    const Running running(*this);
    const PaletteVerdict verdict = palette.commit(module_, board_, windows_);
    if (verdict == PaletteVerdict::committed)
        tell([](GameListener& l) { l.settingsChanged(); });
    return verdict;
}

void GameSession::toggleExtendedPopupMenu() {
    settingsCommand(hb::toggleExtendedPopupMenu);
}

void GameSession::toggleTimedGame() {
    const Running running(*this);
    hb::toggleTimedGame(module_);
    // Switched off, the time labels go.
    if (!module_.timedGame)
        gameTimeLabelShown_ = gameTimeShown_ = false;
    tell([](GameListener& l) { l.settingsChanged(); });
}

void GameSession::toggleShowSplash() {
    settingsCommand(hb::toggleShowSplash);
}

void GameSession::toggleSaveSettings() {
    settingsCommand(hb::toggleSaveSettings);
}

void GameSession::toggleColourSymbols() {
    settingsCommand([](Module& m) { m.colourSymbols = !m.colourSymbols; });
}

void GameSession::toggleHighContrast() {
    settingsCommand([](Module& m) { m.highContrast = !m.highContrast; });
}

void GameSession::chooseLanguage(const std::string& code) {
    const Running running(*this);
    module_.language = storedLanguage(code);
    tell([](GameListener& l) { l.settingsChanged(); });
}

// --- The end ---

void GameSession::unloadMainWindow() {
    if (operationsRunning_ > 0) {
        // The main window closed from a question an operation waits on: the
        // board it plays on is put back once the operation returns.
        unloadPending_ = true;
        return;
    }
    unloadPending_ = false;
    tell([](GameListener& l) { l.programEnding(); });
    // The results window's game counts before the store is written, as its
    // OK would have made it count.
    const int replaced = offerOpenResult();
    if (replaced >= 0) {
        tell([](GameListener& l) { l.settingsChanged(); });
        windows_.showBestTimes(replaced);
    }
    windows_.close(Window::gameEnd);
    if (isTestMode(module_))
        module_.playerName.clear();
    saveSettings(module_, store_, questions_);
    // A main window shown again starts as created: no game, an empty board.
    resetBoard();
}

void GameSession::endProgram() {
    if (ended_)
        return;
    if (operationsRunning_ > 0) {
        endPending_ = true;
        return;
    }
    endPending_ = false;
    ended_ = true;
    unloadMainWindow();
    windows_.endProgram();
}

} // namespace hb

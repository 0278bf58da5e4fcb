#include "GameSession.h"

#include "BoardReading.h"

#include "Clock.h"
#include "GameListener.h"
#include "LanguageChoice.h"
#include "Module.h"
#include "NewGame.h"
#include "OptionCommands.h"
#include "Palette.h"
#include "PlayerQuestions.h"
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
      windows_(windows), model_(std::make_unique<MainFormModel>(module)) {}

GameSession::~GameSession() = default;

void GameSession::addListener(GameListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void GameSession::removeListener(GameListener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

template <class Event> void GameSession::tell(Event event) {
    // A copy: a listener may remove itself (a window closing) while told.
    const std::vector<GameListener*> listeners = listeners_;
    for (GameListener* listener : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            event(*listener);
}

std::array<ColourValue, rowCount * maxPositions> GameSession::boxColours() const {
    std::array<ColourValue, rowCount * maxPositions> colours{};
    for (int row = 1; row <= rowCount; ++row)
        for (int k = 0; k < maxPositions; ++k)
            colours[at((row - 1) * maxPositions + k)] = board().row(row).boxes[at(k)];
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
    return model_->positionsInPlay();
}

int GameSession::colours() const {
    return model_->coloursInPlay();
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
    return found == p.end() ? -1 : static_cast<int>(found - p.begin());
}

std::vector<int> GameSession::checkedGuess(int row) const {
    if (row < 1 || row > checkedRows_)
        return {};
    std::vector<int> guess;
    for (int k = 0; k < positions(); ++k)
        guess.push_back(palettePosition(board().row(row).boxes[at(k)]));
    return guess;
}

std::vector<int> GameSession::hiddenCode() const {
    std::vector<int> code;
    for (int k = 0; k < positions(); ++k)
        code.push_back(palettePosition(board().hiddenCode[at(k)]));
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
    model_->startGame(random_, clock_);
    gameRunning_ = true;
    checkedRows_ = 0;
    tell([](GameListener& l) { l.gameStarted(); });
}

void GameSession::putColour(int row, int position, int colourIndex) {
    const Running running(*this);
    if (colourIndex < 0 || colourIndex >= colours() || !model_->selectBox(row, position))
        return;
    changingBoxes(
        [&] { model_->board.row(row).boxes[at(position)] = module_.gameColourValues[at(colourIndex)]; });
    model_->doAllBoxesHaveColour();
}

void GameSession::clearBox(int row, int position) {
    const Running running(*this);
    if (!model_->selectBox(row, position))
        return;
    changingBoxes([&] { model_->board.row(row).boxes[at(position)] = module_.emptyBoxColour; });
    // The row is no longer full.
    model_->guessButtonEnabled = false;
}

void GameSession::check() {
    const Running running(*this);
    const int row = model_->currentRowMarks;
    const CheckOutcome outcome = model_->markGuess();
    if (!model_->checkPending())
        return; // Check was not on offer
    // The state first, all of it: the marks, the reveal and the menus, the
    // result of a win (an earlier win's still open counts first, as its OK
    // would have made it count).
    model_->completeCheck(outcome);
    checkedRows_ = row;
    int replaced = -1;
    if (outcome != CheckOutcome::goOn)
        gameRunning_ = false;
    if (outcome == CheckOutcome::won) {
        replaced = offerOpenResult();
        result_ = resultOfThisGame();
    }
    // Then what happened.
    const MarkCount marks = model_->lastMarks;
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
                                    codeInWords(module_, model_->board, positions(), questions_.wording()));
    }
}

void GameSession::quitGame() {
    const Running running(*this);
    if (!gameRunning())
        return;
    model_->quitGame(clock_);
    gameRunning_ = false;
    tell([](GameListener& l) { l.gameQuit(); });
}

void GameSession::newGameCommand() {
    const Running running(*this);
    if (gameRunning_)
        return;
    model_->newGameCommand();
    windows_.showNewGameFromMenu();
}

// --- The row menu ---

void GameSession::copyToAllBoxes() {
    const Running running(*this);
    changingBoxes([this] { model_->copyToAllBoxes(); });
}

void GameSession::copyLastGuess() {
    const Running running(*this);
    changingBoxes([this] { model_->copyLastGuess(); });
}

void GameSession::randomGuess() {
    const Running running(*this);
    changingBoxes([this] { model_->randomGuess(random_); });
}

// --- The pointer on the main window ---

void GameSession::pointerOverBox(int row, int box) {
    model_->pointerOverBox(row, box);
}

bool GameSession::pressOnBox(int row, int box, MouseButton button) {
    return model_->pressOnBox(row, box, button);
}

void GameSession::rowMenuClosed() {
    const Running running(*this);
    model_->doAllBoxesHaveColour();
}

void GameSession::pressOnColour(int colourIndex, MouseButton button) {
    const Running running(*this);
    changingBoxes([&] { model_->pressOnColour(colourIndex, button); });
}

void GameSession::pressOnFrameBackground(MouseButton button) {
    model_->pressOnFrameBackground(button);
}

void GameSession::pointerOverWindowBackground() {
    model_->pointerOverWindowBackground();
}

void GameSession::clickOnBoardBackground() {
    model_->clickOnBoardBackground();
}

void GameSession::closeColourFrame() {
    model_->displayColourSelectionFrame(false);
}

// --- Timers and window states ---

void GameSession::colourFrameTick() {
    model_->colourFrameTick();
}

void GameSession::gameTimerTick() {
    model_->timerTick(clock_);
}

void GameSession::windowMinimised() {
    model_->windowMinimised();
}

void GameSession::windowRestored() {
    model_->windowRestored();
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
    model_->view().setCaption(outcome.caption);
    model_->setupNewGame();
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
        model_->view().setBackgroundByOther(false);
    tell([](GameListener& l) { l.settingsChanged(); });
}

void GameSession::backgroundColourOther() {
    const Running running(*this);
    if (hb::backgroundColourOther(module_, questions_))
        model_->view().setBackgroundByOther(true);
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
    const PaletteVerdict verdict = palette.commit(module_, board(), windows_);
    if (verdict == PaletteVerdict::committed)
        tell([](GameListener& l) { l.settingsChanged(); });
    return verdict;
}

void GameSession::toggleExtendedPopupMenu() {
    settingsCommand(hb::toggleExtendedPopupMenu);
}

void GameSession::toggleTimedGame() {
    const Running running(*this);
    hb::toggleTimedGame(module_, *model_);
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
    model_ = std::make_unique<MainFormModel>(module_);
    gameRunning_ = false;
    checkedRows_ = 0;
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

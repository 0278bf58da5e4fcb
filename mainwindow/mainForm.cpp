#include "mainForm.h"

#include "BoardPointer.h"
#include "CursorAnnouncer.h"
#include "KeyMap.h"
#include "LanguageNotice.h"
#include "MainBoard.h"

#include "game/HistoryReader.h"
#include "game/Module.h"
#include "game/OptionCommands.h"
#include "toolkit/ColourBox.h"
#include "toolkit/DialogWindow.h"
#include "toolkit/HighContrast.h"
#include "toolkit/SecondTimer.h"
#include "toolkit/SystemColours.h"
#include "toolkit/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace hb {

namespace {

// The client area below the menu bar. Wide enough for the marks panel of
// either layout (right edge 7060) with the board's left margin on the right
// too, and tall enough for the colour frame opened under row 1 with eight
// colours (5440 + 1380 = 6820), so every colour can be reached on every row.
constexpr int clientWidth = 7530;
constexpr int clientHeight = 6885;

} // namespace

MainForm::MainForm(Services& services)
    : services_(services), session_(services.session), menus_(this), presenter_(services.session),
      cursor_(services.session) {
    setObjectName("mainForm");
    setWindowTitle(QStringLiteral("Huebreaker 2.0"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    buildClient();
    // Wakes once at each change of the clock's second: the display changes
    // then and only then, and a waiting game costs one wake-up a second.
    gameTimer_ = new SecondTimer(QStringLiteral("gameTimer"), services_.clock, this);
    connect(gameTimer_, &SecondTimer::tick, this, &MainForm::gameTimerTick);
    frameTimer_ = new QTimer(this);
    frameTimer_->setObjectName("openColourFrame");
    frameTimer_->setInterval(25);
    connect(frameTimer_, &QTimer::timeout, this, &MainForm::colourFrameTick);

    connectMenus();
    // A menu closed, chosen from or not: the keys act on the board again.
    for (QMenu* menu : findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToHide, this, [this] { announcer_->retell(this); });
    showModel();
    loadStep();
    session_.addListener(*this);
    historySubscription_ = services_.history.subscribe([this] {
        readLastGame();
        showMenus();
    });
}

void MainForm::buildClient() {
    client_ = new QWidget(this);
    client_->setObjectName("mainFormClient");
    client_->setFixedSize(pxSize(clientWidth, clientHeight));
    client_->setAutoFillBackground(true);
    // Each panel takes its fill before its controls exist: the load step
    // below then finds it in place, instead of passing a new palette down to
    // every box of the board.
    setFill(client_, backgroundFill());
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    pointer_ = new BoardPointer(
        session_, cursor_, [this] { news_.clear(); },
        [this](int row, int box, MouseButton button, const QPoint& at) { pressOnBox(row, box, button, at); },
        this);
    pointer_->watch(client_, PointerTarget::background);
    panels_ = std::make_unique<MainBoard>(client_, boardFill(), backgroundFill(),
                                          [this](QWidget* widget, PointerTarget target, int row, int index) {
                                              pointer_->watch(widget, target, row, index);
                                          });
    MainBoard& p = *panels_;
    announcer_ = std::make_unique<CursorAnnouncer>(cursor_, session_, p);
    p.check->installEventFilter(this);
    connect(p.check, &QPushButton::clicked, this, &MainForm::check);
}

MainForm::~MainForm() {
    services_.history.unsubscribe(historySubscription_);
    session_.removeListener(*this);
}

void MainForm::connectMenus() {
    MainMenus& m = menus_;
    Services& s = services_;
    // A game, row or option command changes the session, which tells the
    // window what happened: the events show it, once each (the checks shown
    // again put back any that Qt toggled by itself).
    const auto onTrigger = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };
    const auto& play = onTrigger;
    const auto& option = onTrigger;

    GameSession& g = session_;
    play(m.startGame, [&g] { g.startGame(); });
    play(m.quitGame, [&g] { g.quitGame(); });
    play(m.newGame, [&g] { g.newGameCommand(); });
    onTrigger(m.bestTimes, [&s] { s.windows.show(Window::bestTimes); });
    onTrigger(m.statistics, [&s] { s.windows.show(Window::statistics); });
    onTrigger(m.analyseLast, [this] {
        if (lastGame_)
            services_.windows.showAnalysis(*lastGame_);
    });
    onTrigger(m.exit, [this] { exitProgram(); });

    option(m.gameColoursDefault, [&g] { g.gameColoursDefault(); });
    // The custom colours dialog sets the checks when its OK succeeds; until
    // then the check Qt toggled goes back.
    onTrigger(m.gameColoursSelect, [this, &s] {
        s.windows.show(Window::customColours);
        refreshFromSettings();
    });
    option(m.boardColourDefault, [&g] { g.boardColourDefault(); });
    option(m.boardColourOther, [&g] { g.boardColourOther(); });
    option(m.backgroundColourDefault, [&g] { g.backgroundColourDefault(); });
    option(m.backgroundColourOther, [&g] { g.backgroundColourOther(); });
    option(m.colourPreview, [&g] { g.toggleColourPreviewAid(); });
    option(m.colourRepetition, [&g] { g.toggleColourRepetitionAid(); });
    option(m.extendedPopup, [&g] { g.toggleExtendedPopupMenu(); });
    option(m.timedGame, [&g] { g.toggleTimedGame(); });
    option(m.showSplash, [&g] { g.toggleShowSplash(); });
    option(m.saveSettings, [&g] { g.toggleSaveSettings(); });
    option(m.colourSymbols, [&g] { g.toggleColourSymbols(); });
    option(m.highContrast, [&g] { g.toggleHighContrast(); });
    for (std::size_t k = 0; k < m.languages.size(); ++k)
        option(m.languages[k], [this, &g, k] {
            g.chooseLanguage(languageOfMenuIndex(int(k)));
            showLanguageNotice(services_.session.module().language, services_.questions);
        });
    onTrigger(m.helpContents, [&s] { showHelp(s.launcher, s.questions); });
    onTrigger(m.about, [&s] { s.windows.show(Window::about); });

    play(m.copyToAllBoxes, [&g] { g.copyToAllBoxes(); });
    play(m.copyLastGuess, [&g] { g.copyLastGuess(); });
    play(m.randomGuess, [&g] { g.randomGuess(); });
}

void MainForm::loadStep() {
    refreshFromSettings();
    const Module& g = session_.module();
    panels_->versionLabel->setText(QString::fromStdString(g.versionNumber));
    panels_->versionLabel->setToolTip(
        tr("Version %1").arg(QString::fromStdString(g.versionNumber + g.minorVersion + g.releaseSuffix)));
}

void MainForm::showWindow() {
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    const bool first = !shownOnce_;
    if (first) {
        // Shown for the first time, or again after its close box: as created.
        loadStep();
        readLastGame();
        adjustSize();
        const QRect screenArea = screen()->availableGeometry();
        move(screenArea.center() - QPoint(width() / 2, height() / 2) - halfFrame(this));
    }
    if (isVisible()) {
        // Showing an open window only brings it to the front.
        raise();
        activateWindow();
    }
    show();
    if (first) {
        // The first showing is the window's first "shown normally" moment.
        shownOnce_ = true;
        session_.windowRestored();
    }
}

void MainForm::setGameColoursChecks(bool useCustomColours) {
    menus_.showGameColoursChecks(useCustomColours);
}

void MainForm::boxChanged(int row, int position) {
    // The box the pointer painted takes the keyboard cursor.
    if (pointer_->painting() && row == cursor_.row())
        cursor_.followPointer(position);
    showModel();
}

void MainForm::gameStarted() {
    cursor_.reset();
    showModel();
}

void MainForm::rowChecked(int row, int blacks, int whites) {
    cursor_.reset();
    showModel();
    announcer_->announceCheck(row, blacks, whites);
}

void MainForm::settingsChanged() {
    refreshFromSettings();
    showModel();
}

void MainForm::refreshFromSettings() {
    const OptionChecks checks = presenter_.checks();
    paintFormColours();
    menus_.showChecks(checks);
    // The look of every window, from the stored choice at the load step on.
    setHighContrast(checks.highContrast);
}

void MainForm::paintFormColours() {
    setFill(client_, backgroundFill());
    panels_->paint(boardFill(), backgroundFill());
}

void MainForm::showFrame() {
    panels_->showFrame(session_, presenter_.frameGeometry(), cursor_.highlight());
}

void MainForm::showGameTime() {
    panels_->showGameTime(session_);
}

QColor MainForm::boardFill() const {
    return toQColor(session_.module().gameBoardColour);
}

QColor MainForm::backgroundFill() const {
    return toQColor(session_.module().backgroundColour);
}

void MainForm::showModel() {
    if (layoutShown_ != session_.sixMarkerLayout()) {
        layoutShown_ = session_.sixMarkerLayout();
        panels_->applyLayout(session_.sixMarkerLayout());
    }
    panels_->showBoard(session_, cursor_.row(), cursor_.position(), news_);
    showMenus();
    showFrame();
    showGameTime();
    announcer_->show();
    if (iconShown_ != session_.lampLit()) {
        iconShown_ = session_.lampLit();
        setWindowIcon(QIcon(session_.lampLit() ? panels_->lampOn : panels_->lampOff));
    }
    const QString caption = presenter_.caption();
    if (caption != windowTitle())
        setWindowTitle(caption);
    syncTimers();
    emit stateShown();
}

void MainForm::showMenus() {
    menus_.showFlags(presenter_.menus(), lastGame_.has_value());
}

void MainForm::syncTimers() {
    if (session_.gameTimerRunning() != gameTimer_->isRunning())
        session_.gameTimerRunning() ? gameTimer_->start() : gameTimer_->stop();
    if (presenter_.frameTimerRuns() != frameTimer_->isActive())
        presenter_.frameTimerRuns() ? frameTimer_->start() : frameTimer_->stop();
}

void MainForm::gameTimerTick() {
    session_.gameTimerTick();
}

void MainForm::colourFrameTick() {
    session_.colourFrameTick();
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (panels_ && watched == panels_->check && event->type() == QEvent::KeyPress) {
        // Check reached by Tab keeps Space for itself; the other keys of
        // play still act on the board rather than move the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        return key->key() != Qt::Key_Space && gameKeyPressed(key);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::pressOnBox(int row, int box, MouseButton button, const QPoint& pointer, bool byKeys) {
    // The frame closes before the menu opens: the session tells it.
    if (session_.pressOnBox(row, box, button)) {
        menus_.popUpRowMenu(pointer, byKeys);
        // Whether an item was chosen or not, a full row enables Check.
        session_.rowMenuClosed();
    }
}

void MainForm::keyPressEvent(QKeyEvent* event) {
    if (!gameKeyPressed(event))
        QMainWindow::keyPressEvent(event);
}

bool MainForm::gameKeyPressed(QKeyEvent* event) {
    int digit = 0;
    const std::optional<GameKey> key = gameKeyOf(event, digit);
    if (!key)
        return false;
    const int row = cursor_.row();
    const int position = cursor_.position();
    const KeyboardCursor::Reply reply = cursor_.press(*key, digit);
    if (reply == KeyboardCursor::Reply::ignored)
        return false;
    event->accept();
    news_.clear();
    if (reply == KeyboardCursor::Reply::state) {
        announcer_->tellState(row);
        return true;
    }
    if (*key == GameKey::digit && row == cursor_.row())
        news_ = announcer_->colourPut(row, position);
    if (reply == KeyboardCursor::Reply::rowMenu) {
        ColourBox* box = panels_->guess[row - 1][position];
        pressOnBox(row, position, MouseButton::right, box->mapToGlobal(box->rect().center()), true);
        return true;
    }
    // What the session changed it has told; the cursor and its news are the
    // window's own.
    panels_->showBoard(session_, cursor_.row(), cursor_.position(), news_);
    showFrame(); // the highlight's name
    announcer_->show();
    return true;
}

void MainForm::check() {
    // The window shows the marks and the code when told of the check,
    // before any message or window.
    session_.check();
}

void MainForm::unload() {
    session_.unloadMainWindow();
    // Shown again, the window starts from its design values.
    shownOnce_ = false;
    showModel();
}

void MainForm::readLastGame() {
    lastGame_ = services_.history.lastEndedGame();
}

void MainForm::exitProgram() {
    ending_ = true;
    session_.endProgram();
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (!ending_)
        unload();
    event->accept();
}

void MainForm::gameQuit() {
    showModel();
    // The code uncovered, read whole.
    announcer_->retell(this);
}

void MainForm::changeEvent(QEvent* event) {
    // Back from a dialog, a message or the colour chooser: the keys act on the board again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        announcer_->retell(this);
    if (event->type() == QEvent::WindowStateChange && isMinimized() != minimised_) {
        minimised_ = isMinimized();
        if (minimised_)
            session_.windowMinimised();
        else
            session_.windowRestored();
    }
    QMainWindow::changeEvent(event);
}

} // namespace hb

#include "mainForm.h"

#include "CursorAnnouncer.h"
#include "KeyMap.h"
#include "MainBoard.h"

#include "SpokenBoard.h"

#include "game/BoardNames.h"
#include "game/BoardReading.h"
#include "game/HistoryReader.h"
#include "game/LanguageChoice.h"
#include "game/Module.h"
#include "game/NewGame.h"
#include "game/OptionCommands.h"
#include "game/Palette.h"
#include "game/PlayerQuestions.h"
#include "toolkit/ColourBox.h"
#include "toolkit/ColourSymbols.h"
#include "toolkit/HighContrast.h"
#include "toolkit/LineWidget.h"
#include "toolkit/Look.h"
#include "toolkit/OuterRing.h"
#include "toolkit/SecondTimer.h"
#include "toolkit/SvgArt.h"
#include "toolkit/SystemColours.h"
#include "toolkit/Translations.h"
#include "toolkit/Twips.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace hb {

namespace {

// The client area below the menu bar. Wide enough for the marks panel of
// either layout (right edge 7060) with the board's left margin on the right
// too, and tall enough for the colour frame opened under row 1 with eight
// colours (5440 + 1380 = 6820), so every colour can be reached on every row.
constexpr int clientWidth = 7530;
constexpr int clientHeight = 6885;

MouseButton buttonOf(const QMouseEvent* event) {
    switch (event->button()) {
    case Qt::LeftButton: return MouseButton::left;
    case Qt::RightButton: return MouseButton::right;
    default: return MouseButton::other;
    }
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

MainForm::MainForm(Services& services)
    : services_(services), session_(services.session), menus_(this), presenter_(services.session),
      cursor_(services.session) {
    setObjectName("mainForm");
    setWindowTitle(QStringLiteral("Huebreaker 2.0"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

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
    watch(client_, PointerTarget::background);
    panels_ = std::make_unique<MainBoard>(client_, boardFill(), backgroundFill(),
                                          [this](QWidget* widget, PointerTarget target, int row, int index) {
                                              watch(widget, target, row, index);
                                          });
    MainBoard& p = *panels_;
    announcer_ = std::make_unique<CursorAnnouncer>(cursor_, session_, p);
    p.check->installEventFilter(this);
    connect(p.check, &QPushButton::clicked, this, &MainForm::check);

    // The lamps: never shown, kept for the window icon.
    const int lampSize = px(540);
    lampOn_ = renderSvg(QStringLiteral(":/lightOn.svg"), QSize(lampSize, lampSize));
    lampOff_ = renderSvg(QStringLiteral(":/lightOff.svg"), QSize(lampSize, lampSize));
    for (auto [name, picture] : {std::pair{"lightOn", &lampOn_}, std::pair{"lightOff", &lampOff_}}) {
        auto* lamp = new QLabel(client_);
        lamp->setObjectName(name);
        lamp->setGeometry(0, 0, lampSize, lampSize);
        lamp->setPixmap(*picture);
        lamp->hide();
    }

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

MainForm::~MainForm() {
    services_.history.unsubscribe(historySubscription_);
    session_.removeListener(*this);
}

void MainForm::watch(QWidget* widget, PointerTarget target, int row, int index) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    places_.insert(widget, Place{target, row, index});
}

void MainForm::connectMenus() {
    MainMenus& m = menus_;
    Services& s = services_;
    const auto onTrigger = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };
    // A game or row command changes the session, which tells the window
    // what happened: the events show it, once each.
    const auto play = [onTrigger](QAction* action, auto command) { onTrigger(action, command); };
    // An option command changes the settings, which the session tells;
    // the checks shown again then put back any that Qt toggled by itself.
    const auto option = [onTrigger](QAction* action, auto command) { onTrigger(action, command); };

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
            showLanguageNotice();
        });
    onTrigger(m.helpContents, [&s] { showHelp(s.session.module(), s.launcher, s.questions); });
    onTrigger(m.about, [&s] { s.windows.show(Window::about); });

    play(m.copyToAllBoxes, [&g] { g.copyToAllBoxes(); });
    play(m.copyLastGuess, [&g] { g.copyLastGuess(); });
    play(m.randomGuess, [&g] { g.randomGuess(); });
}

void MainForm::loadStep() {
    refreshFromSettings();
    const Module& g = session_.module();
    panels_->versionLabel->setText(qs(g.versionNumber));
    panels_->versionLabel->setToolTip(
        tr("Version %1").arg(qs(g.versionNumber + g.minorVersion + g.releaseSuffix)));
}

// --- MainWindowPort ---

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
        move(screenArea.center() - QPoint(width() / 2, height() / 2));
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
    if (paintingByPointer_ && row == cursor_.row())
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

// The notice speaks the language chosen: for the desktop's, the one a start
// would load.
void MainForm::showLanguageNotice() {
    std::vector<std::string> desktop;
    for (const QString& name : QLocale::system().uiLanguages())
        desktop.push_back(name.toStdString());
    const std::string language = translationToLoad(session_.module().language, desktop);
    services_.questions.messageBox(coreTextIn(language, languageNoticeText).toStdString(), styleInformation,
                                   coreTextIn(language, languageNoticeTitle).toStdString());
}

void MainForm::paintFormColours() {
    setFill(client_, backgroundFill());
    panels_->paint(boardFill(), backgroundFill());
}

void MainForm::showFrame() {
    panels_->showFrame(session_, presenter_.frameGeometry());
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

// --- Showing the model ---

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
        setWindowIcon(QIcon(session_.lampLit() ? lampOn_ : lampOff_));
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

// --- Timers ---

void MainForm::gameTimerTick() {
    session_.gameTimerTick();
}

void MainForm::colourFrameTick() {
    session_.colourFrameTick();
}

// --- Pointer events ---

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (panels_ && watched == panels_->check && event->type() == QEvent::KeyPress) {
        // Check reached by Tab keeps Space for itself; the other keys of
        // play still act on the board rather than move the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        return key->key() != Qt::Key_Space && gameKeyPressed(key);
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: break;
    default: return QMainWindow::eventFilter(watched, event);
    }
    const auto place = places_.constFind(watched);
    if (place == places_.constEnd())
        return QMainWindow::eventFilter(watched, event);
    // A pointer event is handled where it lands and goes no further: a move
    // over the board or the frame must not reach the window background.
    handlePointer(*place, event);
    return true;
}

void MainForm::handlePointer(const Place& place, QEvent* event) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool move = event->type() == QEvent::MouseMove;
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (press)
        news_.clear();
    switch (place.target) {
    case PointerTarget::guessBox:
        // Rows not reached yet and rows already checked take no input.
        if (!session_.boxIsLive(place.row, place.index))
            return;
        if (move) {
            cursor_.pointerOpenedFrame();
            session_.pointerOverBox(place.row, place.index);
        } else if (press) {
            pressOnBox(place.row, place.index, buttonOf(mouse), mouse->globalPosition().toPoint());
        }
        return;
    case PointerTarget::colourChoice:
        if (press) {
            // The box it paints takes the keyboard cursor (see boxChanged).
            paintingByPointer_ = true;
            session_.pressOnColour(place.index, buttonOf(mouse));
            paintingByPointer_ = false;
        }
        return;
    case PointerTarget::frame:
        if (press)
            session_.pressOnFrameBackground(buttonOf(mouse));
        return;
    case PointerTarget::boardClick:
        // A click: the left button released over the control it went down on.
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            session_.clickOnBoardBackground();
        return;
    case PointerTarget::background:
        if (move)
            session_.pointerOverWindowBackground();
        return;
    case PointerTarget::marks:
    case PointerTarget::inert: return;
    }
}

void MainForm::pressOnBox(int row, int box, MouseButton button, const QPoint& pointer, bool byKeys) {
    // The frame closes before the menu opens: the session tells it.
    if (session_.pressOnBox(row, box, button)) {
        if (byKeys) {
            // Once the menu shows, so that a screen reader reads the item.
            QMetaObject::invokeMethod(
                menus_.popup,
                [menu = menus_.popup] {
                    for (QAction* action : menu->actions())
                        if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
                            menu->setActiveAction(action);
                            return;
                        }
                },
                Qt::QueuedConnection);
        }
        menus_.popup->exec(pointer);
        // Whether an item was chosen or not, a full row enables Check.
        session_.rowMenuClosed();
    }
}

// --- Keyboard play ---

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
        // Read where the keys act, without moving them.
        if (QWidget* at = announcer_->at())
            retellDescription(at,
                              gameStateName(session_.module(), gameStateOf(session_, row), shownWording()));
        return true;
    }
    if (*key == GameKey::digit && row == cursor_.row()) {
        // The digit moves the cursor on: the box it moves to tells the colour just put.
        const ColourValue put = session_.board().row(row).boxes[static_cast<std::size_t>(position)];
        news_ = colourPutName(session_.module(), position, put, shownWording());
    }
    if (reply == KeyboardCursor::Reply::rowMenu) {
        ColourBox* box = panels_->guess[row - 1][position];
        pressOnBox(row, position, MouseButton::right, box->mapToGlobal(box->rect().center()), true);
        return true;
    }
    // What the session changed it has told; the cursor and its news are the
    // window's own.
    panels_->showBoard(session_, cursor_.row(), cursor_.position(), news_);
    announcer_->show();
    return true;
}

// --- Commands ---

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

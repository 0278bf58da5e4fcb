#include "mainForm.h"

#include "game/BoardNames.h"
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
#include "toolkit/DialogWindow.h"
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

constexpr int markLeft(int k) {
    return 360 + boxPitch * k;
}
constexpr int markTop(int row) {
    return 4380 - boxPitch * (row - 1);
}

constexpr std::array<int, 12> marksLineY{240,  1080, 1440, 1800, 2160, 2520,
                                         2880, 3240, 3600, 3960, 4320, 4680};

const QColor boardLineColour(0, 0, 0);
// The marks panel sits on the dark background: its lines take the light
// grey of its texts.
const QColor marksLineColour(0xC0, 0xC0, 0xC0);
const QColor frameFaceColour(0xEE, 0xEC, 0xE4);
const QColor frameEdgeColour(0x60, 0x60, 0x60);

void setFill(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  const QColor& colour, Qt::Alignment alignment) {
    QLabel* label = colouredLabel(parent, name, text, font, colour);
    label->setAlignment(alignment);
    return label;
}

LineWidget* makeLine(QWidget* parent, const QString& name, const QColor& colour) {
    auto* line = new LineWidget(parent);
    line->setObjectName(name);
    line->setColour(colour);
    return line;
}

ColourBox* makeBox(QWidget* parent, const QString& name, const QRect& geometry, int colour) {
    auto* box = new ColourBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setColour(colour);
    box->hide();
    return box;
}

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

// The symbol a box of the board shows: its colour's palette position while
// the player has chosen colour symbols; none for an empty box.
int symbolOf(const Module& m, ColourValue colour) {
    return m.colourSymbols ? colourPosition(m, colour) : noColourSymbol;
}

// The caption in the player's language: the test-mode mark is the only
// word in it that is not a name.
QString shownCaption(const std::string& caption) {
    const std::string mark = std::string(" ") + testModeCaptionMark;
    if (caption.size() < mark.size() || caption.compare(caption.size() - mark.size(), mark.size(), mark) != 0)
        return qs(caption);
    return qs(caption.substr(0, caption.size() - mark.size())) + u' ' + coreText(testModeCaptionMark);
}

// Setting a name tells the screen reader each time: only a change is set.
void setSpokenName(QWidget* widget, const std::string& name) {
    const QString text = qs(name);
    if (widget->accessibleName() != text)
        widget->setAccessibleName(text);
}

void setSpokenDescription(QWidget* widget, const std::string& description) {
    const QString text = qs(description);
    if (widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

} // namespace

MainForm::MainForm(Services& services)
    : services_(services), session_(services.session), menus_(this), cursor_(services.session) {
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
    watch(client_, Target::background);

    buildBoard(client_);
    buildMarks(client_);
    buildColourFrame(client_);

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

void MainForm::watch(QWidget* widget, Target target, int row, int index) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    places_.insert(widget, Place{target, row, index});
}

void MainForm::buildBoard(QWidget* client) {
    board_ = new QFrame(client);
    board_->setObjectName("theBoard");
    board_->setAccessibleName(tr("Board"));
    board_->setAutoFillBackground(true);
    setFill(board_, boardFill());
    watch(board_, Target::boardClick);

    const QFont labelFont = arialFont(12, true);
    for (int k = 0; k < maxPositions; ++k) {
        code_[k] = makeBox(board_, indexed("code", k), pxRect(boxLeft(k), 420, boxSize, boxSize), emptyBox);
        watch(code_[k], Target::inert);
    }
    for (int row = 1; row <= rowCount; ++row) {
        for (int k = 0; k < maxPositions; ++k) {
            ColourBox* box = makeBox(board_, indexed(QString("guessRow%1").arg(row), k),
                                     pxRect(boxLeft(k), boxTop(row), boxSize, boxSize), emptyBox);
            guess_[row - 1][k] = box;
            watch(box, Target::guessBox, row, k);
        }
        QLabel* number = makeLabel(board_, indexed("guessLabel", row), QString::number(row), labelFont,
                                   Qt::black, Qt::AlignHCenter | Qt::AlignTop);
        number->setGeometry(pxRect(120, boxTop(row), 375, 375));
        rowNumbers_[row - 1] = number;
        watch(number, Target::boardClick);
    }
    nameLabel_ = makeLabel(board_, "nameLabel", QStringLiteral("Huebreaker"), labelFont, Qt::black,
                           Qt::AlignHCenter | Qt::AlignTop);
    watch(nameLabel_, Target::boardClick);
    versionLabel_ = makeLabel(board_, "versionLabel", QString(), arialFont(12, true, true),
                              toQColor(0xC00000), Qt::AlignLeft | Qt::AlignTop);
    watch(versionLabel_, Target::boardClick);

    for (int n = 1; n <= 13; ++n)
        boardHorizontal_[n] = makeLine(board_, QString("horisontalLine%1").arg(n), boardLineColour);
    for (int n = 1; n <= 6; ++n)
        boardVertical_[n] = makeLine(board_, QString("verticalLine%1").arg(n), boardLineColour);
}

void MainForm::buildMarks(QWidget* client) {
    marks_ = new QFrame(client);
    marks_->setObjectName("theMarks");
    marks_->setAccessibleName(tr("Marks"));
    marks_->setAutoFillBackground(true);
    setFill(marks_, backgroundFill());
    watch(marks_, Target::marks);

    for (int row = 1; row <= rowCount; ++row)
        for (int k = 0; k < maxPositions; ++k) {
            ColourBox* mark =
                makeBox(marks_, indexed(QString("guessMark%1").arg(row), k),
                        pxRect(markLeft(k), markTop(row), boxSize, boxSize), markPanelDesignColour);
            // A blank mark takes the panel's colour and must blend with it: no edge.
            mark->setFramed(false);
            markBoxes_[row - 1][k] = mark;
            watch(mark, Target::marks);
        }

    const QColor timeColour = toQColor(0xC0C0C0);
    gameTimeLabel_ = makeLabel(marks_, "gameTimeLabel", tr("Game Time:"), arialFont(8.25, true), timeColour,
                               Qt::AlignHCenter | Qt::AlignTop);
    gameTimeLabel_->hide();
    gameTime_ = makeLabel(marks_, "theGameTime", QString(), arialFont(8.25, true), timeColour,
                          Qt::AlignHCenter | Qt::AlignTop);

    guessButton_ = new QPushButton(tr("Check"), marks_);
    guessButton_->setObjectName("guessButton");
    // Its own focus mark does not read on the green panel in high contrast.
    ringWhileFocusedInHighContrast(guessButton_);
    guessButton_->setToolTip(tr("Click here to have your guess checked against the hidden code."));
    guessButton_->setFont(arialFont(8.25, true));
    QPalette face = guessButton_->palette();
    face.setColor(QPalette::Button, toQColor(0xC0C0C0));
    guessButton_->setPalette(face);
    guessButton_->hide();
    guessButton_->setEnabled(false);
    // Tab reaches Check, but a click leaves the keys with the board, where
    // Space opens the colour frame rather than pressing Check again.
    guessButton_->setFocusPolicy(Qt::TabFocus);
    guessButton_->installEventFilter(this);
    connect(guessButton_, &QPushButton::clicked, this, &MainForm::check);

    for (int i = 0; i < 12; ++i)
        marksHorizontal_[i] = makeLine(marks_, QString("horisontalLine%1").arg(21 + i), marksLineColour);
    marksVertical21_ = makeLine(marks_, "verticalLine21", marksLineColour);
    marksVertical22_ = makeLine(marks_, "verticalLine22", marksLineColour);
    marksVertical21_->setLine(120, 240, 120, 4680);
}

void MainForm::buildColourFrame(QWidget* client) {
    frame_ = new QFrame(client);
    frame_->setObjectName("selectColourFrame");
    frame_->setAccessibleName(tr("Colours"));
    frame_->setFrameShape(QFrame::Box);
    frame_->setLineWidth(1);
    frame_->setAutoFillBackground(true);
    QPalette palette = frame_->palette();
    palette.setColor(QPalette::Window, frameFaceColour);
    palette.setColor(QPalette::WindowText, frameEdgeColour);
    frame_->setPalette(palette);
    frame_->setGeometry(0, 0, 0, 0);
    frame_->hide();
    watch(frame_, Target::frame);

    for (int k = 0; k < maxColours; ++k) {
        const TwipPlace place = colourChoicePlace(k);
        ColourBox* choice = makeBox(frame_, indexed("selectColour", k),
                                    pxRect(place.left, place.top, boxSize, boxSize), emptyBox);
        choice->show();
        colourChoices_[k] = choice;
        watch(choice, Target::colourChoice, 0, k);
    }
    arrowLabel_ = new QLabel(frame_);
    arrowLabel_->setObjectName("arrowLabel");
    arrowLabel_->setGeometry(pxRect(20, 30, 300, 120));
    arrowLabel_->setScaledContents(true);
    arrowLabel_->setPixmap(renderSvg(QStringLiteral(":/arrow.svg"), arrowLabel_->size()));
    // Only the frame's background closes the frame; the arrow is a picture.
    watch(arrowLabel_, Target::inert);
    frame_->raise();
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
    // An option command changes the settings; the window then shows them and
    // puts back any check mark that Qt toggled by itself.
    const auto option = [this, onTrigger](QAction* action, auto command) {
        onTrigger(action, [this, command] {
            command();
            refreshFromSettings();
            showModel();
        });
    };

    GameSession& g = session_;
    play(m.startGame, [&g] { g.startGame(); });
    play(m.quitGame, [&g] { g.quitGame(); });
    // The New Game command clears the board without a game event.
    onTrigger(m.newGame, [this, &g] {
        g.newGameCommand();
        showModel();
    });
    onTrigger(m.bestTimes, [&s] { s.windows.show(Window::bestTimes); });
    onTrigger(m.statistics, [&s] { s.windows.show(Window::statistics); });
    onTrigger(m.analyseLast, [this] {
        if (lastGame_)
            services_.windows.showAnalysis(*lastGame_);
    });
    onTrigger(m.exit, [this] { exitProgram(); });

    option(m.gameColoursDefault, [&g] { g.gameColoursDefault(); });
    // The custom colours dialog sets the checks when its OK succeeds.
    option(m.gameColoursSelect, [&s] { s.windows.show(Window::customColours); });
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
    onTrigger(m.helpContents, [&s] { showHelp(s.launcher, s.questions); });
    onTrigger(m.about, [&s] { s.windows.show(Window::about); });

    play(m.copyToAllBoxes, [&g] { g.copyToAllBoxes(); });
    play(m.copyLastGuess, [&g] { g.copyLastGuess(); });
    play(m.randomGuess, [&g] { g.randomGuess(); });
}

void MainForm::loadStep() {
    refreshFromSettings();
    const Module& g = session_.module();
    versionLabel_->setText(qs(g.versionNumber));
    versionLabel_->setToolTip(tr("Version %1").arg(qs(g.versionNumber + g.minorVersion + g.releaseSuffix)));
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
        showModel();
    }
}

void MainForm::setGameColoursChecks(bool useCustomColours) {
    menus_.gameColoursDefault->setChecked(!useCustomColours);
    menus_.gameColoursSelect->setChecked(useCustomColours);
}

void MainForm::gameStarted() {
    cursor_.reset();
    showModel();
}

void MainForm::rowChecked(int row, int blacks, int whites) {
    cursor_.reset();
    showModel();
    // The marks panel describes the last check; an alert on it is what
    // platforms with announcements speak (AT-SPI under Qt 6.4 passes the
    // description change on, and the cursor's move onto the next row, whose
    // boxes describe the check, is spoken as a focus change).
    marks_->setAccessibleDescription(qs(marksName(row, true, blacks, whites, shownWording())));
    QAccessibleEvent announce(marks_, QAccessible::Alert);
    QAccessible::updateAccessibility(&announce);
}

void MainForm::settingsChanged() {
    refreshFromSettings();
    showModel();
}

void MainForm::refreshFromSettings() {
    const Module& g = session_.module();
    paintFormColours();
    setGameColoursChecks(g.useCustomColours);
    menus_.boardColourDefault->setChecked(g.gameBoardColour == defaultBoardColour);
    menus_.boardColourOther->setChecked(g.gameBoardColour != defaultBoardColour);
    const bool backgroundOther =
        g.backgroundColour != defaultBackgroundColour || model().view().backgroundByOther();
    menus_.backgroundColourDefault->setChecked(!backgroundOther);
    menus_.backgroundColourOther->setChecked(backgroundOther);
    menus_.colourPreview->setChecked(g.colourPreview);
    menus_.colourRepetition->setChecked(!g.colourRepetition);
    menus_.extendedPopup->setChecked(g.extendedPopupMenu);
    menus_.timedGame->setChecked(g.timedGame);
    menus_.showSplash->setChecked(g.showSplash);
    menus_.saveSettings->setChecked(g.saveSettingsOnExit);
    menus_.colourSymbols->setChecked(g.colourSymbols);
    menus_.highContrast->setChecked(g.highContrast);
    // The look of every window, from the stored choice at the load step on.
    setHighContrast(g.highContrast);
    const int language = languageMenuIndex(g.language);
    for (std::size_t k = 0; k < menus_.languages.size(); ++k)
        menus_.languages[k]->setChecked(int(k) == language);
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
    setFill(board_, boardFill());
    const QColor background = backgroundFill();
    setFill(client_, background);
    setFill(marks_, background);
}

QColor MainForm::boardFill() const {
    return toQColor(session_.module().gameBoardColour);
}

QColor MainForm::backgroundFill() const {
    return toQColor(session_.module().backgroundColour);
}

// --- Showing the model ---

void MainForm::showModel() {
    const MainFormModel& model_ = model();
    if (layoutShown_ != model_.view().sixMarkerLayout())
        applyLayout(model_.view().sixMarkerLayout());
    showBoard();
    showMenus();
    showFrame();
    showGameTime();
    showCursor();
    if (iconShown_ != model_.view().iconLit()) {
        iconShown_ = model_.view().iconLit();
        setWindowIcon(QIcon(model_.view().iconLit() ? lampOn_ : lampOff_));
    }
    const QString caption = shownCaption(model_.view().caption());
    if (caption != windowTitle())
        setWindowTitle(caption);
    syncTimers();
}

void MainForm::applyLayout(bool six) {
    layoutShown_ = six;
    const int right = six ? 3120 : 2400;     // right edge of the board's grid
    const int codeRight = six ? 2880 : 2160; // right edge of the code compartment
    const int boxesRight = six ? 2760 : 2040;
    const int marksRight = six ? 2655 : 1935;
    const int timeWidth = six ? 2535 : 1815;

    board_->setGeometry(pxRect(480, 720, six ? 3280 : 2565, 5295));
    boardHorizontal_[1]->setLine(120, 300, right, 300);
    boardHorizontal_[2]->setLine(360, 780, codeRight, 780);
    boardHorizontal_[3]->setLine(120, 1140, right, 1140);
    for (int n = 4; n <= 12; ++n) {
        const int y = 1500 + boxPitch * (n - 4);
        boardHorizontal_[n]->setLine(120, y, right, y);
    }
    boardHorizontal_[13]->setLine(120, 4740, right, 4740);
    boardVertical_[1]->setLine(120, 300, 120, 4740);
    boardVertical_[2]->setLine(480, 1140, 480, 4740);
    boardVertical_[3]->setLine(boxesRight, 1140, boxesRight, 4740);
    boardVertical_[4]->setLine(right, 300, right, 4740);
    boardVertical_[5]->setLine(360, 300, 360, 780);
    boardVertical_[6]->setLine(codeRight, 780, codeRight, 300);
    nameLabel_->setGeometry(pxRect(120, 4770, six ? 3010 : 2295, 285));
    versionLabel_->setGeometry(pxRect(six ? 2300 : 1920, 4860, 375, 255));

    marks_->setGeometry(pxRect(six ? 4280 : 5000, 780, six ? 2780 : 2055, 5355));
    gameTimeLabel_->setGeometry(pxRect(120, 360, timeWidth, 255));
    gameTime_->setGeometry(pxRect(120, 600, timeWidth, 255));
    guessButton_->setGeometry(pxRect(six ? 720 : 360, 4980, 1335, 255));
    for (int i = 0; i < 12; ++i)
        marksHorizontal_[i]->setLine(120, marksLineY[i], marksRight, marksLineY[i]);
    marksVertical22_->setLine(marksRight, 4680, marksRight, 240);
}

void MainForm::showBoard() {
    const MainFormModel& model_ = model();
    const GameBoard& board = model_.board;
    const Module& m = session_.module();
    for (int k = 0; k < maxPositions; ++k) {
        code_[k]->setColour(board.hiddenCode[k]);
        code_[k]->setVisible(board.codeShown[k]);
        // A hidden code keeps its symbols hidden too.
        code_[k]->setSymbol(board.codeShown[k] ? symbolOf(m, board.hiddenCode[k]) : noColourSymbol);
        setSpokenName(code_[k], codeBoxName(m, k, board.hiddenCode[k], board.codeShown[k], shownWording()));
    }
    // The boxes of the row after the last checked one describe that check:
    // the cursor's move onto them makes a screen reader speak the result.
    const int checked = session_.checkedRows();
    std::string lastCheck;
    if (checked > 0) {
        const ShownMarks last = shownMarks(m, board.row(checked));
        lastCheck = marksName(checked, true, last.blacks, last.whites, shownWording());
    }
    for (int row = 1; row <= rowCount; ++row) {
        const BoardRow& r = board.row(row);
        const ShownMarks shown = shownMarks(m, r);
        const std::string marks = marksName(row, row <= checked, shown.blacks, shown.whites, shownWording());
        for (int k = 0; k < maxPositions; ++k) {
            ColourBox* box = guess_[row - 1][k];
            box->setColour(r.boxes[k]);
            box->setEnabled(r.boxEnabled[k]);
            box->setVisible(r.boxShown[k]);
            box->setSymbol(symbolOf(m, r.boxes[k]));
            setSpokenName(box, guessBoxName(m, row, k, r.boxes[k], shownWording()));
            setSpokenDescription(box, row == checked + 1 ? lastCheck : std::string());
            ColourBox* mark = markBoxes_[row - 1][k];
            mark->setColour(r.marks[k]);
            mark->setVisible(r.markShown[k]);
            setSpokenName(mark, marks);
        }
        setSpokenDescription(rowNumbers_[row - 1], marks);
    }
    const bool grid = model_.view().gridLinesShown();
    for (int n = 4; n <= 12; ++n)
        boardHorizontal_[n]->setVisible(grid);
    for (LineWidget* line : marksHorizontal_)
        line->setVisible(grid);
    marksVertical21_->setVisible(grid);
    marksVertical22_->setVisible(grid);
    guessButton_->setVisible(model_.view().guessButtonShown());
    guessButton_->setEnabled(model_.guessButtonEnabled);
}

void MainForm::showMenus() {
    const MainFormModel& model_ = model();
    menus_.startGame->setEnabled(session_.startGameAllowed());
    menus_.quitGame->setEnabled(model_.view().quitGameEnabled());
    menus_.newGame->setEnabled(model_.view().newGameEnabled());
    menus_.statistics->setEnabled(menus_.bestTimes->isEnabled());
    menus_.analyseLast->setEnabled(lastGame_.has_value());
    menus_.setOptionsSubmenusEnabled(model_.view().optionsSubmenusEnabled());
    menus_.copyToAllBoxes->setEnabled(model_.view().copyToAllBoxesEnabled());
    menus_.copyLastGuess->setEnabled(model_.view().copyLastGuessEnabled());
}

void MainForm::showFrame() {
    const MainFormModel& model_ = model();
    for (int k = 0; k < maxColours; ++k) {
        colourChoices_[k]->setColour(model_.view().frameColours()[k]);
        const QString name = qs(model_.view().frameColourNames()[k]);
        if (colourChoices_[k]->toolTip() != name)
            colourChoices_[k]->setToolTip(name);
        setSpokenName(colourChoices_[k], model_.view().frameColourNames()[k]);
        colourChoices_[k]->setSymbol(symbolOf(session_.module(), model_.view().frameColours()[k]));
    }
    frame_->setGeometry(px(model_.view().frameLeft()), px(model_.view().frameTop()),
                        px(model_.view().frameWidth()), px(model_.view().frameHeight()));
    frame_->setVisible(model_.view().frameShown());
}

void MainForm::showGameTime() {
    const MainFormModel& model_ = model();
    gameTimeLabel_->setVisible(model_.view().gameTimeLabelShown());
    gameTime_->setVisible(model_.view().gameTimeShown());
    // A tick can find the second unchanged (a wake-up a little early, or
    // showModel after any command): the label is only touched when its text
    // has changed.
    if (model_.view().gameTimeText() != gameTimeShown_) {
        gameTimeShown_ = model_.view().gameTimeText();
        gameTime_->setText(qs(gameTimeShown_));
        setSpokenName(gameTime_, gameTimeName(gameTimeShown_, shownWording()));
    }
}

void MainForm::showCursor() {
    const int row = cursor_.row();
    const int position = cursor_.position();
    for (int r = 1; r <= rowCount; ++r)
        for (int k = 0; k < maxPositions; ++k)
            guess_[r - 1][k]->setCursorShown(r == row && k == position);
    const int highlight = cursor_.highlight();
    for (int k = 0; k < maxColours; ++k)
        colourChoices_[k]->setCursorShown(k == highlight);
    // A screen reader follows the cursor and the highlight as it follows the
    // focus: it speaks the box or colour they move to.
    const std::array<int, 3> place{row, position, highlight};
    if (place == cursorTold_)
        return;
    cursorTold_ = place;
    QWidget* at = highlight >= 0 ? colourChoices_[highlight] : row > 0 ? guess_[row - 1][position] : nullptr;
    if (at && isActiveWindow()) {
        QAccessibleEvent focus(at, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void MainForm::syncTimers() {
    const MainFormModel& model_ = model();
    if (model_.gameTimerRunning != gameTimer_->isRunning())
        model_.gameTimerRunning ? gameTimer_->start() : gameTimer_->stop();
    if (model_.view().frameTimerRunning() != frameTimer_->isActive())
        model_.view().frameTimerRunning() ? frameTimer_->start() : frameTimer_->stop();
}

// --- Timers ---

void MainForm::gameTimerTick() {
    session_.gameTimerTick();
    showGameTime();
}

void MainForm::colourFrameTick() {
    session_.colourFrameTick();
    showFrame();
    syncTimers();
}

// --- Pointer events ---

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == guessButton_ && event->type() == QEvent::KeyPress) {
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
    switch (place.target) {
    case Target::guessBox:
        // Rows not reached yet and rows already checked take no input.
        if (!model().boxIsLive(place.row, place.index))
            return;
        if (move) {
            session_.pointerOverBox(place.row, place.index);
            cursor_.pointerOpenedFrame();
            showModel();
        } else if (press) {
            pressOnBox(place.row, place.index, buttonOf(mouse), mouse->globalPosition().toPoint());
        }
        return;
    case Target::colourChoice:
        if (press) {
            const int row = model().currentRowBoxes;
            const int box = model().currentBoxIndex;
            const ColourValue before = model().board.row(std::clamp(row, 1, rowCount)).boxes[box];
            session_.pressOnColour(place.index, buttonOf(mouse));
            if (row != 0 && row == cursor_.row() && model().board.row(row).boxes[box] != before)
                cursor_.followPointer(box);
            showModel();
        }
        return;
    case Target::frame:
        if (press) {
            session_.pressOnFrameBackground(buttonOf(mouse));
            showModel();
        }
        return;
    case Target::boardClick:
        // A click: the left button released over the control it went down on.
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            session_.clickOnBoardBackground();
            showModel();
        }
        return;
    case Target::background:
        if (move) {
            session_.pointerOverWindowBackground();
            showModel();
        }
        return;
    case Target::marks:
    case Target::inert: return;
    }
}

void MainForm::pressOnBox(int row, int box, MouseButton button, const QPoint& pointer, bool byKeys) {
    if (session_.pressOnBox(row, box, button)) {
        showModel(); // the frame closes before the menu opens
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
    showModel();
}

// --- Keyboard play ---

namespace {

std::optional<GameKey> gameKey(const QKeyEvent* event, int& digit) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (mods == Qt::ShiftModifier && key == Qt::Key_F10)
        return GameKey::rowMenu;
    if (mods != Qt::NoModifier)
        return std::nullopt;
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        digit = key - Qt::Key_0;
        return GameKey::digit;
    }
    switch (key) {
    case Qt::Key_Left: return GameKey::left;
    case Qt::Key_Right: return GameKey::right;
    case Qt::Key_Up: return GameKey::up;
    case Qt::Key_Down: return GameKey::down;
    case Qt::Key_Home: return GameKey::home;
    case Qt::Key_End: return GameKey::end;
    case Qt::Key_Space: return GameKey::space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return GameKey::enter;
    case Qt::Key_Escape: return GameKey::escape;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: return GameKey::clear;
    case Qt::Key_Menu: return GameKey::rowMenu;
    default: return std::nullopt;
    }
}

} // namespace

void MainForm::keyPressEvent(QKeyEvent* event) {
    if (!gameKeyPressed(event))
        QMainWindow::keyPressEvent(event);
}

bool MainForm::gameKeyPressed(QKeyEvent* event) {
    int digit = 0;
    const std::optional<GameKey> key = gameKey(event, digit);
    if (!key)
        return false;
    const int row = cursor_.row();
    const int position = cursor_.position();
    const KeyboardCursor::Reply reply = cursor_.press(*key, digit);
    if (reply == KeyboardCursor::Reply::ignored)
        return false;
    event->accept();
    if (reply == KeyboardCursor::Reply::rowMenu) {
        ColourBox* box = guess_[row - 1][position];
        pressOnBox(row, position, MouseButton::right, box->mapToGlobal(box->rect().center()), true);
        return true;
    }
    showModel();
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

void MainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized() != minimised_) {
        minimised_ = isMinimized();
        if (minimised_)
            session_.windowMinimised();
        else
            session_.windowRestored();
        showModel();
    }
    QMainWindow::changeEvent(event);
}

} // namespace hb

/*
 * Builds the widgets of the client area once, then only moves them and copies the game session's
 * state onto them. The constructor makes the board, the marks panel and the colour frame in turn,
 * and reports the controls the pointer can meet through the callback it was given. Panels, lines
 * and several labels get their places only in applyLayout, which can run again whenever the layout
 * changes. The show methods take the session as const, so data flows from the game to the widgets
 * and not back. Rows count from 1, while the arrays holding them start at 0.
 */
#include "MainBoard.h"

#include "FrameColourName.h"
#include "SpokenBoard.h"

#include "game/BoardNames.h"
#include "game/BoardReading.h"
#include "game/GameSession.h"
#include "game/Module.h"
#include "game/Palette.h"
#include "toolkit/ColourBox.h"
#include "toolkit/ColourSymbols.h"
#include "toolkit/HighContrast.h"
#include "toolkit/LineWidget.h"
#include "toolkit/Look.h"
#include "toolkit/OuterRing.h"
#include "toolkit/SvgArt.h"
#include "toolkit/SystemColours.h"
#include "toolkit/Translations.h"
#include "toolkit/Twips.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace hb {

namespace {

// Places in the marks panel are in twips, relative to the panel, and k counts from 0: mark 0
// stands at 360.
constexpr int markLeft(int k) {
    return 360 + boxPitch * k;
}
// Row 1 is the lowest: its marks stand at 4380, and each higher row number moves up by one
// boxPitch.
constexpr int markTop(int row) {
    return 4380 - boxPitch * (row - 1);
}

// The first and last values, 240 and 4680, are also the ends of the panel's two vertical lines, so
// a change to either has to be made in buildMarks and applyLayout too.
constexpr std::array<int, 12> marksLineY{240,  1080, 1440, 1800, 2160, 2520,
                                         2880, 3240, 3600, 3960, 4320, 4680};

// The places that differ between the four-marker and the six-marker layout,
// in twips: one row for each layout.
struct LayoutPlaces {
    // The two tables below fill these fields by position, so a field added or moved here needs the
    // same change in both.
    int boardWidth;
    int gridRight;  // right edge of the board's grid
    // Keeps the code compartment centred in the grid: its left edge is 240 twips inside the
    // grid's, at 360 against 120, and its right edge likewise, 2160 against 2400 or 2880 against
    // 3120.
    int codeRight;  // right edge of the code compartment
    // Stands 360 twips left of gridRight in both layouts, 2040 against 2400 and 2760 against 3120.
    int boxesRight; // the line right of the guess boxes
    int nameWidth;
    int versionLeft;
    int marksLeft;
    int marksWidth;
    int marksRight; // right edge of the marks panel's grid
    // The time labels start at 120, so this is marksRight less 120: 1935 gives 1815, and 2655
    // gives 2535.
    int timeWidth;
    // Centres the button, which is 1335 wide, in the marks panel: (2055 - 1335) / 2 is 360 for
    // four markers, and (2780 - 1335) / 2 is 722.5, kept as 720, for six.
    int checkLeft;
};
// The six-marker board is wider by 715 twips, so the marks panel starts 720 further left and grows
// by 725. Its right edge hardly moves: 5000 + 2055 is 7055, and 4280 + 2780 is 7060.
constexpr LayoutPlaces fourMarkers{2565, 2400, 2160, 2040, 2295, 1920, 5000, 2055, 1935, 1815, 360};
constexpr LayoutPlaces sixMarkers{3280, 3120, 2880, 2760, 3010, 2300, 4280, 2780, 2655, 2535, 720};

const QColor boardLineColour(0, 0, 0);
// The marks panel sits on the dark background: its lines take the light
// grey of its texts.
const QColor marksLineColour(0xC0, 0xC0, 0xC0);
const QColor frameFaceColour(0xEE, 0xEC, 0xE4);
const QColor frameEdgeColour(0x60, 0x60, 0x60);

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

// A box starts hidden, so nothing shows before the session's state has been applied; a caller that
// wants it visible at once has to call show itself.
ColourBox* makeBox(QWidget* parent, const QString& name, const QRect& geometry, int colour) {
    auto* box = new ColourBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setColour(colour);
    box->hide();
    return box;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The symbol a box of the board shows: its colour's palette position while
// the player has chosen colour symbols; none for an empty box.
int symbolOf(const Module& m, ColourValue colour) {
    return m.colourSymbols ? colourPosition(m, colour) : noColourSymbol;
}

} // namespace

// Replaces only the Window role in a copy of the widget's palette, so its other colours stay. The
// panels paint this fill because they are built with autoFillBackground on.
void setFill(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// Defined here, where FrameColourName is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it. The widgets are not deleted here: their Qt parents
// own them.
MainBoard::~MainBoard() = default;

MainBoard::MainBoard(QWidget* client, const QColor& boardFill, const QColor& background, Watch watch)
    : watch_(std::move(watch)) {
    // The build methods call watch, which uses watch_, so the callback has to be stored before the
    // first of them runs; the initialiser list sees to that.
    buildBoard(client, boardFill);
    buildMarks(client, background);
    buildColourFrame(client);
    // The lamps: never shown, kept for the window icon.
    const int lampSize = px(540);
    lampOn = renderSvg(QStringLiteral(":/lightOn.svg"), QSize(lampSize, lampSize));
    lampOff = renderSvg(QStringLiteral(":/lightOff.svg"), QSize(lampSize, lampSize));
    // The pairs hold the addresses of the members, so both pictures must have been rendered before
    // this loop reads them.
    for (auto [name, picture] : {std::pair{"lightOn", &lampOn}, std::pair{"lightOff", &lampOff}}) {
        auto* lamp = new QLabel(client);
        lamp->setObjectName(name);
        lamp->setGeometry(0, 0, lampSize, lampSize);
        lamp->setPixmap(*picture);
        lamp->hide();
    }
}

// Row and index are 0 for controls that have neither. The callback must not be empty: calling an
// empty std::function throws std::bad_function_call, here already while the board is being built.
void MainBoard::watch(QWidget* widget, PointerTarget target, int row, int index) {
    watch_(widget, target, row, index);
}

void MainBoard::buildBoard(QWidget* client, const QColor& fill) {
    board = new QFrame(client);
    board->setObjectName("theBoard");
    board->setAccessibleName(QCoreApplication::translate("hb::MainForm", "Board"));
    board->setAutoFillBackground(true);
    setFill(board, fill);
    watch(board, PointerTarget::boardClick);

    const QFont labelFont = arialFont(12, true);
    // All maxPositions boxes are made whichever layout is in use; codeShown and boxShown decide
    // later which of them appear, so changing the layout creates no widgets.
    for (int k = 0; k < maxPositions; ++k) {
        code[k] = makeBox(board, indexed("code", k), pxRect(boxLeft(k), 420, boxSize, boxSize), emptyBox);
        watch(code[k], PointerTarget::inert);
    }
    for (int row = 1; row <= rowCount; ++row) {
        for (int k = 0; k < maxPositions; ++k) {
            ColourBox* box = makeBox(board, indexed(QString("guessRow%1").arg(row), k),
                                     pxRect(boxLeft(k), boxTop(row), boxSize, boxSize), emptyBox);
            // The array index is row - 1, but the callback gets the row itself, counted from 1.
            guess[row - 1][k] = box;
            watch(box, PointerTarget::guessBox, row, k);
        }
        QLabel* number = makeLabel(board, indexed("guessLabel", row), QString::number(row), labelFont,
                                   Qt::black, Qt::AlignHCenter | Qt::AlignTop);
        // The row numbers stand in the same place in both layouts, so they are placed here once
        // and applyLayout leaves them alone.
        number->setGeometry(pxRect(120, boxTop(row), 375, 375));
        rowNumbers[row - 1] = number;
        watch(number, PointerTarget::boardClick);
    }
    nameLabel = makeLabel(board, "nameLabel", QStringLiteral("Huebreaker"), labelFont, Qt::black,
                          Qt::AlignHCenter | Qt::AlignTop);
    watch(nameLabel, PointerTarget::boardClick);
    versionLabel = makeLabel(board, "versionLabel", QString(), arialFont(12, true, true), toQColor(0xC00000),
                             Qt::AlignLeft | Qt::AlignTop);
    watch(versionLabel, PointerTarget::boardClick);

    // The index is the number in the object's name, so element 0 of both arrays stays null and
    // loops over them have to start at 1.
    for (int n = 1; n <= 13; ++n)
        boardHorizontal[n] = makeLine(board, QString("horisontalLine%1").arg(n), boardLineColour);
    for (int n = 1; n <= 6; ++n)
        boardVertical[n] = makeLine(board, QString("verticalLine%1").arg(n), boardLineColour);
}

void MainBoard::buildMarks(QWidget* client, const QColor& fill) {
    marks = new QFrame(client);
    marks->setObjectName("theMarks");
    marks->setAccessibleName(QCoreApplication::translate("hb::MainForm", "Marks"));
    marks->setAutoFillBackground(true);
    setFill(marks, fill);
    watch(marks, PointerTarget::marks);

    for (int row = 1; row <= rowCount; ++row)
        for (int k = 0; k < maxPositions; ++k) {
            ColourBox* mark =
                makeBox(marks, indexed(QString("guessMark%1").arg(row), k),
                        pxRect(markLeft(k), markTop(row), boxSize, boxSize), markPanelDesignColour);
            // A blank mark takes the panel's colour and must blend with it: no edge.
            mark->setFramed(false);
            markBoxes[row - 1][k] = mark;
            watch(mark, PointerTarget::marks);
        }

    const QColor timeColour = toQColor(0xC0C0C0);
    gameTimeLabel =
        makeLabel(marks, "gameTimeLabel", QCoreApplication::translate("hb::MainForm", "Game Time:"),
                  arialFont(8.25, true), timeColour, Qt::AlignHCenter | Qt::AlignTop);
    gameTimeLabel->hide();
    gameTime = makeLabel(marks, "theGameTime", QString(), arialFont(8.25, true), timeColour,
                         Qt::AlignHCenter | Qt::AlignTop);

    check = new QPushButton(QCoreApplication::translate("hb::MainForm", "Check"), marks);
    check->setObjectName("guessButton");
    // Its own focus mark does not read on the green panel in high contrast.
    ringWhileFocusedInHighContrast(check);
    check->setToolTip(QCoreApplication::translate(
        "hb::MainForm", "Click here to have your guess checked against the hidden code."));
    check->setFont(arialFont(8.25, true));
    // Changes the Button role in a copy of the button's own palette, so that its text and other
    // colours are kept.
    QPalette face = check->palette();
    face.setColor(QPalette::Button, toQColor(0xC0C0C0));
    check->setPalette(face);
    // Hidden and disabled are separate states, and showBoard sets both from the session.
    check->hide();
    check->setEnabled(false);
    // Tab reaches Check, but a click leaves the keys with the board, where
    // Space opens the colour frame rather than pressing Check again.
    check->setFocusPolicy(Qt::TabFocus);

    for (int i = 0; i < 12; ++i)
        marksHorizontal[i] = makeLine(marks, QString("horisontalLine%1").arg(21 + i), marksLineColour);
    marksVertical21 = makeLine(marks, "verticalLine21", marksLineColour);
    marksVertical22 = makeLine(marks, "verticalLine22", marksLineColour);
    // The left edge is the same in both layouts and is set only here; its counterpart on the right
    // moves with marksRight in applyLayout.
    marksVertical21->setLine(120, 240, 120, 4680);
}

void MainBoard::buildColourFrame(QWidget* client) {
    frame = new QFrame(client);
    frame->setObjectName("selectColourFrame");
    frame->setAccessibleName(QCoreApplication::translate("hb::MainForm", "Colours"));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, frameFaceColour);
    palette.setColor(QPalette::WindowText, frameEdgeColour);
    frame->setPalette(palette);
    // The frame begins closed, with no size; showFrame gives it its geometry and its visibility.
    frame->setGeometry(0, 0, 0, 0);
    frame->hide();
    watch(frame, PointerTarget::frame);

    for (int k = 0; k < maxColours; ++k) {
        const TwipPlace place = colourChoicePlace(k);
        ColourBox* choice = makeBox(frame, indexed("selectColour", k),
                                    pxRect(place.left, place.top, boxSize, boxSize), emptyBox);
        // Undoes the hiding done by makeBox. A child widget appears only while its parent does, so
        // from here on the frame's own visibility opens and closes the choices with it.
        choice->show();
        colourChoices[k] = choice;
        watch(choice, PointerTarget::colourChoice, 0, k);
    }
    arrowLabel = new QLabel(frame);
    arrowLabel->setObjectName("arrowLabel");
    arrowLabel->setGeometry(pxRect(20, 30, 300, 120));
    arrowLabel->setScaledContents(true);
    // Rendered at the label's size, so the label's geometry has to be set before this.
    arrowLabel->setPixmap(renderSvg(QStringLiteral(":/arrow.svg"), arrowLabel->size()));
    // Only the frame's background closes the frame; the arrow is a picture.
    watch(arrowLabel, PointerTarget::inert);
    frameName = std::make_unique<FrameColourName>(frame);
    watch(frameName->label(), PointerTarget::inert);
    // The board and the marks panel are siblings of the frame; raising it makes the open frame lie
    // over them instead of being covered.
    frame->raise();
}

void MainBoard::showBoard(const GameSession& session, int cursorRow, int cursorPosition,
                          const std::string& news) {
    showCode(session);
    showRows(session, cursorRow, cursorPosition, news);
    const bool grid = session.gridLinesShown();
    for (int n = 4; n <= 12; ++n)
        boardHorizontal[n]->setVisible(grid);
    for (LineWidget* line : marksHorizontal)
        line->setVisible(grid);
    marksVertical21->setVisible(grid);
    marksVertical22->setVisible(grid);
    check->setVisible(session.checkShown());
    check->setEnabled(session.checkOnOffer());
}

void MainBoard::showCode(const GameSession& session) {
    const GameBoard& game = session.board();
    const Module& m = session.module();
    for (int k = 0; k < maxPositions; ++k) {
        // The box takes the code's colour even while the code is hidden, so setVisible alone keeps
        // it from the player. Visibility is decided box by box.
        code[k]->setColour(game.hiddenCode[k]);
        code[k]->setVisible(game.codeShown[k]);
        // A hidden code keeps its symbols hidden too.
        code[k]->setSymbol(game.codeShown[k] ? symbolOf(m, game.hiddenCode[k]) : noColourSymbol);
        // The name is given codeShown as well as the colour, because what a screen reader says
        // must follow the same rule as what is drawn.
        setSpokenName(code[k], codeBoxName(m, k, game.hiddenCode[k], game.codeShown[k], shownWording()));
    }
    // A game over, the code reads whole (see cursorWidget).
    setSpokenDescription(code[0], !session.gameRunning() && game.codeShown[0]
                                      ? codeInWords(m, game, session.positions(), shownWording())
                                      : std::string());
}

void MainBoard::showRows(const GameSession& session, int cursorRow, int cursorPosition,
                         const std::string& news) {
    const GameBoard& game = session.board();
    const Module& m = session.module();
    // The boxes of the row after the last checked one describe that check:
    // the cursor's move onto them makes a screen reader speak the result.
    const int checked = session.checkedRows();
    std::string lastCheck;
    // Rows count from 1, so with no row checked there is none to read, and lastCheck stays empty
    // for the boxes of row 1.
    if (checked > 0) {
        const ShownMarks last = shownMarks(m, game.row(checked));
        lastCheck = marksName(checked, true, last.blacks, last.whites, shownWording());
    }
    for (int row = 1; row <= rowCount; ++row) {
        const BoardRow& r = game.row(row);
        const ShownMarks shown = shownMarks(m, r);
        // One text serves all the marks of the row and the description of its number; the second
        // argument tells marksName whether the row has been checked.
        const std::string marks = marksName(row, row <= checked, shown.blacks, shown.whites, shownWording());
        for (int k = 0; k < maxPositions; ++k) {
            ColourBox* box = guess[row - 1][k];
            box->setColour(r.boxes[k]);
            box->setEnabled(r.boxEnabled[k]);
            box->setVisible(r.boxShown[k]);
            box->setSymbol(symbolOf(m, r.boxes[k]));
            setSpokenName(box, guessBoxName(m, row, k, r.boxes[k], shownWording()));
            const bool cursorHere = row == cursorRow && k == cursorPosition;
            // News at the cursor takes precedence over the last check. With three rows checked,
            // the boxes of row 4 describe the result of row 3, except the one at the cursor when
            // there is news; elsewhere the description is cleared. Once the last row is checked,
            // no row matches checked + 1.
            setSpokenDescription(box, cursorHere && !news.empty() ? news
                                      : row == checked + 1        ? lastCheck
                                                                  : std::string());
            ColourBox* mark = markBoxes[row - 1][k];
            mark->setColour(r.marks[k]);
            mark->setVisible(r.markShown[k]);
            setSpokenName(mark, marks);
        }
        setSpokenDescription(rowNumbers[row - 1], marks);
        // A checked row's number reads the whole row, for the review by Up and Down.
        setSpokenName(rowNumbers[row - 1],
                      row <= checked ? checkedRowName(m, row, r, session.positions(), shownWording())
                                     : std::to_string(row));
    }
}

void MainBoard::showFrame(const GameSession& session, const QRect& geometry, int highlight) {
    QStringList names;
    // Only the colours in play are collected here, while the loop below updates all maxColours
    // boxes. A longer name of a colour not in play therefore does not widen the frame.
    for (int k = 0; k < session.colours(); ++k)
        names << qs(session.frameColourNames()[k]);
    for (int k = 0; k < maxColours; ++k) {
        const ColourValue colour = session.frameColours()[k];
        const std::string& name = session.frameColourNames()[k];
        colourChoices[k]->setColour(colour);
        // setToolTip sends a change event even for an equal text, so it is called only when the
        // name differs.
        if (colourChoices[k]->toolTip() != qs(name))
            colourChoices[k]->setToolTip(qs(name));
        setSpokenName(colourChoices[k], name);
        colourChoices[k]->setSymbol(symbolOf(session.module(), colour));
    }
    // Only the width can differ from the geometry asked for, and only in high contrast once the
    // frame has reached its full width, as frameWidth decides.
    frame->setGeometry(geometry.x(), geometry.y(),
                       frameName->frameWidth(geometry.width(), px(colourFrameWidth), names),
                       geometry.height());
    frameName->show(highlight, names);
    frame->setVisible(session.frameShown());
}

void MainBoard::showGameTime(const GameSession& session) {
    gameTimeLabel->setVisible(session.gameTimeLabelShown());
    gameTime->setVisible(session.gameTimeShown());
    // A tick can find the second unchanged (a wake-up a little early, or
    // showModel after any command): the label is only touched when its text
    // has changed.
    if (session.gameTimeText() != gameTimeShown) {
        // Remembers what the label shows. Text written to the label anywhere else would leave this
        // out of step, and the comparison above could then skip a needed update.
        gameTimeShown = session.gameTimeText();
        gameTime->setText(qs(gameTimeShown));
        setSpokenName(gameTime, gameTimeName(gameTimeShown, shownWording()));
    }
}

// Sets places only; what is visible stays as the show methods left it. The guess boxes, the marks
// and the row numbers do not move, as they stand alike in both layouts.
void MainBoard::applyLayout(bool six) {
    const LayoutPlaces& p = six ? sixMarkers : fourMarkers;
    board->setGeometry(pxRect(boardLeft, boardTop, p.boardWidth, 5295));
    boardHorizontal[1]->setLine(120, 300, p.gridRight, 300);
    boardHorizontal[2]->setLine(360, 780, p.codeRight, 780);
    boardHorizontal[3]->setLine(120, 1140, p.gridRight, 1140);
    for (int n = 4; n <= 12; ++n) {
        const int y = 1500 + boxPitch * (n - 4);
        boardHorizontal[n]->setLine(120, y, p.gridRight, y);
    }
    boardHorizontal[13]->setLine(120, 4740, p.gridRight, 4740);
    boardVertical[1]->setLine(120, 300, 120, 4740);
    boardVertical[2]->setLine(480, 1140, 480, 4740);
    boardVertical[3]->setLine(p.boxesRight, 1140, p.boxesRight, 4740);
    boardVertical[4]->setLine(p.gridRight, 300, p.gridRight, 4740);
    boardVertical[5]->setLine(360, 300, 360, 780);
    boardVertical[6]->setLine(p.codeRight, 780, p.codeRight, 300);
    nameLabel->setGeometry(pxRect(120, 4770, p.nameWidth, 285));
    versionLabel->setGeometry(pxRect(p.versionLeft, 4860, 375, 255));

    marks->setGeometry(pxRect(p.marksLeft, 780, p.marksWidth, 5355));
    gameTimeLabel->setGeometry(pxRect(120, 360, p.timeWidth, 255));
    gameTime->setGeometry(pxRect(120, 600, p.timeWidth, 255));
    check->setGeometry(pxRect(p.checkLeft, 4980, 1335, 255));
    for (int i = 0; i < 12; ++i)
        marksHorizontal[i]->setLine(120, marksLineY[i], p.marksRight, marksLineY[i]);
    marksVertical22->setLine(p.marksRight, 4680, p.marksRight, 240);
}

// Recolours the two panels only. The mark boxes keep their own colours until showRows sets them
// again from the session, so blank marks match a new background only after that.
void MainBoard::paint(const QColor& boardFill, const QColor& background) {
    setFill(board, boardFill);
    setFill(marks, background);
}

} // namespace hb

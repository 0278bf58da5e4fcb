#pragma once
// The main window's client area: the board with its code, guess boxes and
// row numbers, the marks panel with the game time and Check, and the colour
// selection frame, built once with their object names, and shown from the
// game session's state. The window wires them; this unit only builds,
// places and shows.
#include "game/Dimensions.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <array>
#include <functional>
#include <memory>
#include <string>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace hb {

class ColourBox;
class FrameColourName;
class GameSession;
class LineWidget;

// What a pointer event over a control means to the game.
enum class PointerTarget { guessBox, colourChoice, frame, boardClick, marks, background, inert };

// Sets the fill a panel paints its background with.
void setFill(QWidget* widget, const QColor& colour);

class MainBoard {
public:
    // `watch` is told of every control the pointer acts on, with its target,
    // row (1..10) and box or colour index.
    using Watch = std::function<void(QWidget*, PointerTarget, int row, int index)>;
    MainBoard(QWidget* client, const QColor& boardFill, const QColor& background, Watch watch);
    ~MainBoard();

    // The places of the four-marker or the six-marker layout.
    void applyLayout(bool six);
    // The board's and the marks panel's fills.
    void paint(const QColor& boardFill, const QColor& background);
    // The code, the rows with their marks and spoken names, the grid lines
    // and Check; the box at the keyboard cursor describes `news`.
    void showBoard(const GameSession& session, int cursorRow, int cursorPosition, const std::string& news);
    // The frame at `geometry`, widened for the highlighted colour's name
    // where that is written beside it.
    void showFrame(const GameSession& session, const QRect& geometry, int highlight);
    void showGameTime(const GameSession& session);

    QFrame* board = nullptr;
    QFrame* marks = nullptr;
    QFrame* frame = nullptr;
    std::array<ColourBox*, maxPositions> code{};
    std::array<std::array<ColourBox*, maxPositions>, rowCount> guess{};
    std::array<std::array<ColourBox*, maxPositions>, rowCount> markBoxes{};
    std::array<QLabel*, rowCount> rowNumbers{};
    std::array<ColourBox*, maxColours> colourChoices{};
    QLabel* nameLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* gameTimeLabel = nullptr;
    QLabel* gameTime = nullptr;
    QLabel* arrowLabel = nullptr;
    std::unique_ptr<FrameColourName> frameName;
    QPushButton* check = nullptr;
    // The window icon's pictures.
    QPixmap lampOn;
    QPixmap lampOff;

private:
    void watch(QWidget* widget, PointerTarget target, int row = 0, int index = 0);
    void buildBoard(QWidget* client, const QColor& fill);
    void buildMarks(QWidget* client, const QColor& fill);
    void buildColourFrame(QWidget* client);
    void showCode(const GameSession& session);
    void showRows(const GameSession& session, int cursorRow, int cursorPosition, const std::string& news);

    Watch watch_;
    // Board lines by number (index 0 unused); marks panel lines 21..32.
    std::array<LineWidget*, 14> boardHorizontal{};
    std::array<LineWidget*, 7> boardVertical{};
    std::array<LineWidget*, 12> marksHorizontal{};
    LineWidget* marksVertical21 = nullptr;
    LineWidget* marksVertical22 = nullptr;
    std::string gameTimeShown;
};

} // namespace hb

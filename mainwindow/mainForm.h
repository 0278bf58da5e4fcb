#pragma once
#include "BoardPointer.h"
#include "CursorAnnouncer.h"
#include "MainBoard.h"
#include "MainMenus.h"
#include "MainPresenter.h"
#include "game/GameListener.h"
#include "game/GameSession.h"
#include "game/KeyboardCursor.h"
#include "game/Services.h"
#include "game/WindowManager.h"

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <memory>
#include <optional>
#include <string>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace hb {

class ColourBox;
class LineWidget;
class SecondTimer;

// The main window: the board, the marks panel, the colour selection frame
// and the menus. It shows the game session's model; every handler calls the
// session and then shows the model again, so the session keeps the only
// record of the game. It listens to the session for what other windows do.
class MainForm : public QMainWindow, public MainWindowPort, public GameListener {
    Q_OBJECT
public:
    // Builds every control and runs the load step; the window stays hidden.
    explicit MainForm(Services& services);
    ~MainForm() override;

    // MainWindowPort
    void showWindow() override;
    bool hasBeenShown() const override { return shownOnce_; }
    void setGameColoursChecks(bool useCustomColours) override;
    void refreshFromSettings() override;

    // The game the window shows.
    const GameSession& session() const { return session_; }
    // Where the keys of keyboard play act.
    const KeyboardCursor& cursor() const { return cursor_; }

    // Shows everything the game session holds; once for each event told.
    void showModel();

signals:
    // The window has shown the game's state again.
    void stateShown();

public:
    // Timer handlers; a test calls them to drive one tick.
    void gameTimerTick();
    void colourFrameTick();

    // The unload step (see GameSession::unloadMainWindow); the window shows
    // afresh after it.
    void unload();
    // The program is ending at once: a close from here on runs no unload step.
    void endingProgram() { ending_ = true; }

    // GameListener: whatever happened, the window shows the model again.
    void gameStarted() override;
    void boxChanged(int row, int position) override;
    void rowChecked(int row, int blacks, int whites) override;
    void gameWon(const GameResult&) override { showModel(); }
    void gameLost() override { showModel(); }
    void gameQuit() override;
    void settingsChanged() override;
    void newGameSetUp() override { showModel(); }
    void commandsChanged() override { showModel(); }
    void frameChanged() override { showModel(); }
    void gameTimeChanged() override { showGameTime(); }
    void windowStateChanged() override { showModel(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The client area: the board's panels, their pointer and their announcer.
    void buildClient();
    void connectMenus();
    void loadStep();

    void showMenus();
    void showFrame();
    void showGameTime();
    void syncTimers();
    void paintFormColours();
    QColor boardFill() const;
    QColor backgroundFill() const;

    // A key of keyboard play: true when it acted.
    bool gameKeyPressed(QKeyEvent* event);
    // `byKeys`: the menu opened by keys has its first enabled item active.
    void pressOnBox(int row, int box, MouseButton button, const QPoint& pointer, bool byKeys = false);
    void check();
    void exitProgram();
    // Learns from the history which game Analyse Last Game opens.
    void readLastGame();

    Services& services_;
    GameSession& session_;
    MainMenus menus_;
    MainPresenter presenter_;
    KeyboardCursor cursor_;

    QWidget* client_ = nullptr;
    std::unique_ptr<MainBoard> panels_;
    std::unique_ptr<CursorAnnouncer> announcer_;

    SecondTimer* gameTimer_ = nullptr;
    QTimer* frameTimer_ = nullptr;

    BoardPointer* pointer_ = nullptr;
    std::optional<bool> layoutShown_;
    std::optional<bool> iconShown_;
    // What the last key did, told by the cursor's box: the colour a digit put.
    std::string news_;
    bool shownOnce_ = false;
    bool minimised_ = false;
    bool ending_ = false;
    std::optional<GameId> lastGame_;
    int historySubscription_ = 0;
};

} // namespace hb

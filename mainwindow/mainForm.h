#pragma once
#include "MainMenus.h"
#include "game/MainFormModel.h"
#include "game/Services.h"
#include "game/WindowManager.h"

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <optional>
#include <string>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace hb {

class ColourBox;
class LineWidget;
class SecondTimer;

// The main window: the board, the marks panel, the colour selection frame
// and the menus. It shows a MainFormModel; every handler calls the model and
// then shows it again, so the model is the only record of the game.
class MainForm : public QMainWindow, public MainWindowPort {
    Q_OBJECT
public:
    // Builds every control and runs the load step; the window stays hidden.
    explicit MainForm(Services& services);
    ~MainForm() override;

    // MainWindowPort
    void showWindow() override;
    bool hasBeenShown() const override { return shownOnce_; }
    void setCaption(const std::string& caption) override;
    void setupNewGame() override;
    const GameBoard& board() const override { return model_.board; }
    void setGameColoursChecks(bool useCustomColours) override;
    void refreshFromSettings() override;

    const MainFormModel& model() const { return model_; }

    // Shows everything the model holds.
    void showModel();

    // Timer handlers; a test calls them to drive one tick.
    void gameTimerTick();
    void colourFrameTick();

    // The unload step: a test-mode player name is cleared, then the settings
    // are saved.
    void unload();
    // The program is ending at once: a close from here on runs no unload step.
    void endingProgram() { ending_ = true; }

    // The lamp pictures that the window keeps for itself and for other windows.
    QPixmap lampPicture(bool lit) const { return lit ? lampOn_ : lampOff_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What a pointer event over a control means to the game.
    enum class Target { guessBox, colourChoice, frame, boardClick, marks, background, inert };
    struct Place {
        Target target = Target::inert;
        int row = 0;   // guess row 1..10
        int index = 0; // box or colour index
    };

    void buildBoard(QWidget* client);
    void buildMarks(QWidget* client);
    void buildColourFrame(QWidget* client);
    void connectMenus();
    void loadStep();
    void watch(QWidget* widget, Target target, int row = 0, int index = 0);

    void applyLayout(bool sixMarkers);
    void showBoard();
    void showMenus();
    void showFrame();
    void showGameTime();
    void syncTimers();
    void paintFormColours();

    void handlePointer(const Place& place, QEvent* event);
    void pressOnBox(int row, int box, MouseButton button, const QPoint& pointer);
    void check();
    void exitProgram();

    Services& services_;
    MainFormModel model_;
    MainMenus menus_;

    QWidget* client_ = nullptr;
    QFrame* board_ = nullptr;
    QFrame* marks_ = nullptr;
    QFrame* frame_ = nullptr;
    std::array<ColourBox*, 6> code_{};
    std::array<std::array<ColourBox*, 6>, 10> guess_{};
    std::array<std::array<ColourBox*, 6>, 10> markBoxes_{};
    std::array<QLabel*, 10> rowNumbers_{};
    std::array<ColourBox*, 8> colourChoices_{};
    QLabel* nameLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* gameTimeLabel_ = nullptr;
    QLabel* gameTime_ = nullptr;
    QLabel* arrowLabel_ = nullptr;
    QPushButton* guessButton_ = nullptr;
    // Board lines by number (index 0 unused); marks panel lines 21..32.
    std::array<LineWidget*, 14> boardHorizontal_{};
    std::array<LineWidget*, 7> boardVertical_{};
    std::array<LineWidget*, 12> marksHorizontal_{};
    LineWidget* marksVertical21_ = nullptr;
    LineWidget* marksVertical22_ = nullptr;

    SecondTimer* gameTimer_ = nullptr;
    QTimer* frameTimer_ = nullptr;
    QPixmap lampOn_;
    QPixmap lampOff_;

    QHash<QObject*, Place> places_;
    std::optional<bool> layoutShown_;
    std::optional<bool> iconShown_;
    std::string gameTimeShown_;
    bool shownOnce_ = false;
    bool minimised_ = false;
    bool ending_ = false;
};

} // namespace hb

#pragma once
#include "ListenWhileShown.h"
#include "game/BestTimes.h"
#include "game/Colour.h"
#include "game/Dimensions.h"
#include "game/GameListener.h"

#include <QDialog>
#include <array>

class QFont;
class QFrame;
class QLabel;
class QPushButton;

namespace hb {

class ColourBox;
struct Services;
class StayOnTop;

// The results window after a win: the hidden code, the game statistics and
// the settings the game was played with. Closing it, however it is closed,
// offers a timed game's time to the best-time records.
class GameEndForm : public QDialog, public GameListener {
    Q_OBJECT
public:
    explicit GameEndForm(Services& services);

    // GameListener: colour symbols switched on or off show at once.
    void settingsChanged() override { showSymbols(); }

    // Fills the window from the game just won.
    void setupResults();
    StayOnTop* stayOnTop() const { return stayOnTop_; }

protected:
    // The unload step. It does not run when the program ends at once, since
    // its windows are then destroyed without being closed.
    void closeEvent(QCloseEvent* event) override;
    // Enter and Escape both close the window through its unload step.
    void accept() override;
    void reject() override;

private:
    void buildControls();
    void buildCodeFrame(QWidget* frame);
    void buildStatisticsFrame(QWidget* frame, const QFont& regular);
    void buildSettingsFrame(QWidget* frame, const QFont& regular);
    void buildOkButton(QWidget* frame, const QFont& regular);
    void showSymbols();

    Services& services_;
    // The game as it was won, as the session keeps it for the record.
    WonGame game_;
    std::array<ColourValue, maxPositions> codeColours_{};
    bool timed_ = false;
    int resultNumber_ = 0; // the session's number of the result shown
    bool unloaded_ = false;

    QFrame* theCodeFrame_ = nullptr;
    std::array<ColourBox*, maxPositions> code_{};
    QLabel* thePlayerName_ = nullptr;
    QLabel* theNumberOfGuesses_ = nullptr;
    QLabel* theGameTime_ = nullptr;
    QLabel* theNumberOfMarkers_ = nullptr;
    QLabel* theNumberOfColours_ = nullptr;
    QLabel* thePreviewStatus_ = nullptr;
    QLabel* theColourRepetition_ = nullptr;
    QPushButton* okButton_ = nullptr;
    StayOnTop* stayOnTop_ = nullptr;
    // Last, so that it stops listening before anything else goes.
    ListenWhileShown listening_;
};

} // namespace hb

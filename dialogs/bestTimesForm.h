#pragma once
#include <QDialog>
#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;

namespace hb {

struct Services;
class StayOnTop;

// Shows the best time of one game type at a time; the player picks the type
// and may clear the record shown.
class BestTimesForm : public QDialog {
    Q_OBJECT
public:
    explicit BestTimesForm(Services& services);

    // Draws the record of the selected game type.
    void displayTheBestTime();
    // Selects a game type and draws its record.
    void showGameType(int index);
    // The game type on display (-1 when the list has no selected entry).
    int theMode() const { return theMode_; }
    StayOnTop* stayOnTop() const { return stayOnTop_; }

private:
    void buildControls();
    void buildTitle(QFrame* frame);
    void buildModeFrame(QFrame* frame);
    void buildTimeTable(QFrame* frame);
    void buildButtons(QFrame* frame);
    void setupBestTimesForm();
    void clearTimesClicked();

    Services& services_;
    std::int16_t theMode_ = -1;
    QComboBox* bestTimesMode_ = nullptr;
    QLabel* majorVersion_ = nullptr;
    QLabel* playerName_ = nullptr;
    QLabel* guesses_ = nullptr;
    QLabel* gameAids_ = nullptr;
    QLabel* gameTime_ = nullptr;
    StayOnTop* stayOnTop_ = nullptr;
};

} // namespace hb

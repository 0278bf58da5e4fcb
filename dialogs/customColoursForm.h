#pragma once
#include "ListenWhileShown.h"
#include "game/CustomPalette.h"
#include "game/GameListener.h"

#include <QDialog>
#include <array>

class QFont;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hb {

class ColourBox;
class StayOnTop;
struct Services;

// Lets the player choose eight colours of their own with a name for each.
// Edits a working copy of the custom palette; only a successful OK puts it in
// play, every other way of closing drops it.
class CustomColoursForm : public QDialog, public GameListener {
    Q_OBJECT
public:
    explicit CustomColoursForm(Services& services);

    // GameListener: colour symbols switched on or off show at once.
    void settingsChanged() override { showSymbols(); }

    // Chooses a new colour for entry `theIndex` (0..7); a cancel keeps it.
    void insertColour(int theIndex);
    // The OK button: commits and closes, or reports the refusal and stays.
    void okPressed();

    const CustomPalette& palette() const { return palette_; }
    StayOnTop* stayOnTop() const { return stayOnTop_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildEntry(QFrame* mainFrame, int i, const QFont& captionFont);
    void buildButtons();
    void showPalette();
    void nameBox(int index);
    void placeEntryCaptions();
    void showSymbols();

    Services& services_;
    CustomPalette palette_;
    std::array<QLabel*, CustomPalette::size> labels_{};
    std::array<ColourBox*, CustomPalette::size> boxes_{};
    std::array<QLineEdit*, CustomPalette::size> names_{};
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    StayOnTop* stayOnTop_ = nullptr;
    // Last, so that it stops listening before anything else goes.
    ListenWhileShown listening_;
};

} // namespace hb

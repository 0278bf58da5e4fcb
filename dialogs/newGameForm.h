#pragma once
#include <QDialog>
#include <cstdint>
#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hb {

struct Services;
class StayOnTop;

// The new game dialog: game size, number of colours and player name, with
// the count of possible codes; Play applies them to the main window. Typing
// the masking trigger masks the name box, the only way into test mode.
// Created on each opening and deleted when closed.
class NewGameForm : public QDialog {
    Q_OBJECT
public:
    explicit NewGameForm(Services& services);

    // Keeps the dialog in front of the main window (opened from the menu).
    void startStayingOnTop();
    StayOnTop* stayOnTop() const { return stayOnTop_; }
    bool isNameMasked() const { return masked_; }

    // Writes the count of possible codes for the current choices.
    void determinePermutations();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape presses Quit.
    void reject() override;

private:
    void buildControls();
    void buildNameEntry(QFrame* mainFrame);
    void buildSizesFrame(QFrame* mainFrame);
    void buildButtons(QFrame* mainFrame);
    void buildScratchField();
    void loadChoices();
    void loadNameBox();
    void gameSizeChosen();
    void gameColoursChosen();
    void nameChanged(const QString& text);
    void play();
    void quit();
    // Closes the dialog from Play or Quit, not through the close control.
    void closeByProgram();

    Services& services_;
    QLineEdit* yourNameText_ = nullptr;
    QComboBox* theGameSize_ = nullptr;
    QComboBox* theGameColours_ = nullptr;
    QLabel* permutationsLabel_ = nullptr;
    QLineEdit* theOutput_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    StayOnTop* stayOnTop_ = nullptr;

    bool masked_ = false;
    bool nameLoaded_ = false;
    bool closingByProgram_ = false;
    // The choices as they were when the dialog opened, put back when the
    // close control cancels the dialog.
};

} // namespace hb

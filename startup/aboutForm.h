#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace hb {

class LineWidget;
class Picture;
class StayOnTop;
struct Services;

// The about window: name, version, compile date, the maker's copyright and
// addresses, and two lamps the player can switch on and off.
class AboutForm : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(Services& services);

    // The two lamps, `lightOff` (unlit at creation) and `lightOn` (lit).
    enum Lamp { lightOff = 0, lightOn = 1 };
    void toggleLamp(Lamp lamp);
    // A click on the program icon: both lamps as at creation.
    void resetLamps();

private:
    void buildTitle();
    void buildTexts();
    void buildLamps();
    void buildOkButton();
    void load();
    Services& services_;
    void showLamps();
    QLineEdit* addressBox(const QString& name, const QString& text, int background, int textColour);

    std::array<bool, 2> lit_{false, true};
    std::array<Picture*, 2> lamps_{};
    QLabel* majorVersion_;
    QLabel* majorAndMinorVersion_;
    QLabel* theDate_;
    Picture* hbIcon_;
    QPushButton* okButton_;
    StayOnTop* stayOnTop_;
};

} // namespace hb

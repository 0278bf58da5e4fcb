#include "newGameForm.h"

#include "game/GameSession.h"
#include "game/Module.h"
#include "game/NewGame.h"
#include "game/Services.h"
#include "game/WindowManager.h"
#include "toolkit/DialogWindow.h"
#include "toolkit/FocusMark.h"
#include "toolkit/StayOnTop.h"
#include "toolkit/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>

namespace hb {

namespace {

// Client area in twips; theOutput lies below it, out of sight.
constexpr int clientWidth = 5205;
constexpr int clientHeight = 3390;

// A masked name box shows one "*" per character, whatever the desktop style
// would draw.
class StarPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

NewGameForm::NewGameForm(Services& services) : QDialog(nullptr), services_(services) {
    setObjectName("newGameForm");
    setUpDialogWindow(this, "Huebreaker", DialogFrame::tool, clientWidth, clientHeight);

    buildControls();
    showFocusMarks(this);
    stayOnTop_ = new StayOnTop(this, 10, false);

    // The session keeps the choices as they were at opening, before the
    // combos below apply theirs.
    services_.session.newGameDialogOpened();
    loadChoices();
}

void NewGameForm::buildControls() {
    auto* mainFrame = new QFrame(this);
    mainFrame->setObjectName("mainFrame");
    mainFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    mainFrame->setGeometry(pxRect(120, 120, 4965, 3150));

    auto* nameLabel = new QLabel("Enter your name:", mainFrame);
    nameLabel->setObjectName("yourNameLabel");
    nameLabel->setGeometry(pxRect(240, 180, 4485, 255));

    yourNameText_ = new QLineEdit(mainFrame);
    yourNameText_->setObjectName("yourNameText");
    yourNameText_->setGeometry(pxRect(240, 450, 4485, 345));
    yourNameText_->setFont(arialFont(8.25, true));
    yourNameText_->setToolTip("Type your name here.");
    yourNameText_->setAccessibleDescription(yourNameText_->toolTip());
    auto* stars = new StarPasswordStyle;
    stars->setParent(yourNameText_);
    yourNameText_->setStyle(stars);
    connect(yourNameText_, &QLineEdit::textChanged, this, &NewGameForm::nameChanged);
    // Each label names its control for a screen reader.
    nameLabel->setBuddy(yourNameText_);

    auto* sizesFrame = new QFrame(mainFrame);
    sizesFrame->setObjectName("gameSizesFrame");
    sizesFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    sizesFrame->setGeometry(pxRect(240, 960, 4485, 1440));

    auto* sizeLabel = new QLabel("Game size (markers per row):", sizesFrame);
    sizeLabel->setObjectName("theGameSizeLabel");
    sizeLabel->setGeometry(pxRect(180, 225, 2520, 255));

    theGameSize_ = new QComboBox(sizesFrame);
    theGameSize_->setObjectName("theGameSize");
    theGameSize_->setGeometry(pxRect(2745, 180, 1560, 345));
    theGameSize_->setFont(arialFont(8.25, true));
    theGameSize_->setPlaceholderText("[select]");
    theGameSize_->setToolTip("Select the game size in markers per row. The default is 4.");
    theGameSize_->setAccessibleDescription(theGameSize_->toolTip());
    connect(theGameSize_, &QComboBox::activated, this, &NewGameForm::gameSizeChosen);
    sizeLabel->setBuddy(theGameSize_);

    auto* coloursLabel = new QLabel("Number of available colours:", sizesFrame);
    coloursLabel->setObjectName("theGameColoursLabel");
    coloursLabel->setGeometry(pxRect(180, 690, 2520, 255));

    theGameColours_ = new QComboBox(sizesFrame);
    theGameColours_->setObjectName("theGameColours");
    theGameColours_->setGeometry(pxRect(2745, 645, 1560, 345));
    theGameColours_->setFont(arialFont(8.25, true));
    theGameColours_->setPlaceholderText("[select]");
    theGameColours_->setToolTip("Select the number of colours you wish to be available (but not "
                                "necessarily included) in the hidden code. The default is 6.");
    theGameColours_->setAccessibleDescription(theGameColours_->toolTip());
    connect(theGameColours_, &QComboBox::activated, this, &NewGameForm::gameColoursChosen);
    coloursLabel->setBuddy(theGameColours_);

    permutationsLabel_ = new QLabel("Permutations = ", sizesFrame);
    permutationsLabel_->setObjectName("permutationsLabel");
    permutationsLabel_->setGeometry(pxRect(180, 1080, 4125, 255));
    permutationsLabel_->setToolTip("The number of possible combinations of the hidden code.");
    permutationsLabel_->setAccessibleDescription(permutationsLabel_->toolTip());

    okButton_ = new QPushButton("Play", mainFrame);
    okButton_->setObjectName("okButton");
    okButton_->setGeometry(pxRect(2070, 2580, 1215, 375));
    okButton_->setToolTip("Play Huebreaker!");
    okButton_->setAccessibleDescription(okButton_->toolTip());
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &NewGameForm::play);

    quitButton_ = new QPushButton("Quit", mainFrame);
    quitButton_->setObjectName("quitButton");
    quitButton_->setGeometry(pxRect(3510, 2580, 1215, 375));
    quitButton_->setToolTip("Exit Huebreaker");
    quitButton_->setAccessibleDescription(quitButton_->toolTip());
    // Enter always plays, wherever the focus is; Space presses a focused Quit.
    quitButton_->setAutoDefault(false);
    connect(quitButton_, &QPushButton::clicked, this, &NewGameForm::quit);

    // Scratch field for formatting the count, below the visible area.
    // Made empty and given its text once it has the dialog's font: text in a
    // new line edit is first laid out in the application's font, a face this
    // dialog never shows.
    theOutput_ = new QLineEdit(this);
    theOutput_->setText("theOutput");
    theOutput_->setObjectName("theOutput");
    theOutput_->setGeometry(pxRect(120, clientHeight + 120, 1215, 285));
    theOutput_->setFocusPolicy(Qt::NoFocus);
    theOutput_->hide();
}

// Load steps 1 and 2: the combos, whose selection applies a size of 4 or 6
// and 6 or 8 colours whatever was stored.
void NewGameForm::loadChoices() {
    for (const char* entry : gameSizeEntries)
        theGameSize_->addItem(entry);
    theGameSize_->setCurrentIndex(gameSizeEntryFor(services_.session.module().gameSize));
    gameSizeChosen();

    for (const char* entry : gameColoursEntries)
        theGameColours_->addItem(entry);
    theGameColours_->setCurrentIndex(gameColoursEntryFor(services_.session.module().gameColours));
    gameColoursChosen();
}

// Load steps 4 and 5 run once the dialog is visible, since only a visible
// window takes the focus.
void NewGameForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!nameLoaded_) {
        nameLoaded_ = true;
        loadNameBox();
    }
}

void NewGameForm::loadNameBox() {
    yourNameText_->setText(QString::fromStdString(services_.session.loadPlayerName()));
    yourNameText_->setFocus(Qt::OtherFocusReason);
    yourNameText_->setSelection(0, static_cast<int>(yourNameText_->text().size()));
}

void NewGameForm::gameSizeChosen() {
    if (const auto size = gameSizeFromEntry(theGameSize_->currentText().toStdString()))
        services_.session.chooseGameSize(*size);
    determinePermutations();
}

void NewGameForm::gameColoursChosen() {
    if (const auto colours = gameColoursFromEntry(theGameColours_->currentText().toStdString()))
        services_.session.chooseGameColours(*colours);
    determinePermutations();
}

void NewGameForm::determinePermutations() {
    const Module& m = services_.session.module();
    theOutput_->setText(QString::fromStdString(withThousandsCommas(permutations(m.gameSize, m.gameColours))));
    permutationsLabel_->setText("Permutations = " + theOutput_->text());
}

void NewGameForm::nameChanged(const QString& text) {
    if (!isMaskingTrigger(text.toStdString()))
        return;
    masked_ = true;
    yourNameText_->setEchoMode(QLineEdit::Password);
    yourNameText_->clear(); // runs this handler again, which finds no match
}

void NewGameForm::play() {
    services_.session.play(yourNameText_->text().toStdString(), masked_);
    closeByProgram();
}

void NewGameForm::quit() {
    // Nothing is saved on this path: the main window's closing steps do not
    // run.
    closeByProgram();
    services_.windows.endProgram();
}

void NewGameForm::reject() {
    quit();
}

void NewGameForm::startStayingOnTop() {
    stayOnTop_->start();
}

void NewGameForm::closeByProgram() {
    closingByProgram_ = true;
    close();
}

void NewGameForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closingByProgram_) {
        services_.session.newGameDialogClosed();
        return;
    }
    closingByProgram_ = true;
    // The title bar's close control. Opened at start-up there is nothing
    // behind the dialog, so it ends the program as Quit does; opened from
    // the menu it cancels: the choices go back to what they were.
    if (!services_.windows.mainWindow().hasBeenShown()) {
        services_.session.newGameDialogClosed();
        services_.windows.endProgram();
        return;
    }
    services_.session.cancelNewGameDialog();
}

} // namespace hb

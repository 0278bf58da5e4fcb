#include "newGameForm.h"

#include "game/GameSession.h"
#include "game/Module.h"
#include "game/NewGame.h"
#include "game/Services.h"
#include "game/WindowManager.h"
#include "toolkit/DialogWindow.h"
#include "toolkit/FocusMark.h"
#include "toolkit/Look.h"
#include "toolkit/StayOnTop.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translations.h"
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

// The English text of the chosen entry, which the rules know.
std::string entryText(const QComboBox* combo) {
    const QVariant english = combo->currentData();
    return (english.isValid() ? english.toString() : combo->currentText()).toStdString();
}

// The name box's placeholder is shown in the player's language; Play hands
// the rules its English form, with the same trailing blanks, so that it still
// counts as no name.
QString englishPlaceholder(const QString& text) {
    if (!translationActive())
        return text;
    const QString shown = coreText(namePlaceholder).trimmed();
    const QString english = QString::fromLatin1(namePlaceholder).trimmed();
    for (int blanks = 0; blanks <= 2; ++blanks)
        if (text == shown + QString(blanks, u' '))
            return english + QString(blanks, u' ');
    return text;
}

} // namespace

NewGameForm::NewGameForm(Services& services) : QDialog(nullptr), services_(services) {
    setObjectName("newGameForm");
    setUpDialogWindow(this, QStringLiteral("Huebreaker"), DialogFrame::tool, clientWidth, clientHeight);

    buildControls();
    showFocusMarks(this);
    const int raiseDelayMs = 10;
    const bool fromTheStart = false; // in front only from startStayingOnTop() on
    stayOnTop_ = new StayOnTop(this, raiseDelayMs, fromTheStart);

    // The session keeps the choices as they were at opening, before the
    // combos below apply theirs.
    services_.session.newGameDialogOpened();
    loadChoices();
    fitTextsAndGrow(this);
}

void NewGameForm::buildControls() {
    auto* mainFrame = new QFrame(this);
    mainFrame->setObjectName("mainFrame");
    mainFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    mainFrame->setGeometry(pxRect(120, 120, 4965, 3150));

    buildNameEntry(mainFrame);
    buildSizesFrame(mainFrame);
    buildButtons(mainFrame);
    buildScratchField();
}

void NewGameForm::buildNameEntry(QFrame* mainFrame) {
    QLabel* nameLabel =
        placedLabel(mainFrame, "yourNameLabel", tr("Enter your name:"), {240, 180, 4485, 255});

    yourNameText_ = new QLineEdit(mainFrame);
    yourNameText_->setObjectName("yourNameText");
    yourNameText_->setGeometry(pxRect(240, 450, 4485, 345));
    yourNameText_->setFont(arialFont(8.25, true));
    yourNameText_->setToolTip(tr("Type your name here."));
    yourNameText_->setAccessibleDescription(yourNameText_->toolTip());
    auto* stars = new StarPasswordStyle;
    stars->setParent(yourNameText_);
    yourNameText_->setStyle(stars);
    connect(yourNameText_, &QLineEdit::textChanged, this, &NewGameForm::nameChanged);
    // Each label names its control for a screen reader.
    nameLabel->setBuddy(yourNameText_);
}

// The game's size and colours, and the number of codes they make.
void NewGameForm::buildSizesFrame(QFrame* mainFrame) {
    auto* sizesFrame = new QFrame(mainFrame);
    sizesFrame->setObjectName("gameSizesFrame");
    sizesFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    sizesFrame->setGeometry(pxRect(240, 960, 4485, 1440));

    QLabel* sizeLabel = placedLabel(sizesFrame, "theGameSizeLabel", tr("Game size (markers per row):"),
                                    {180, 225, 2520, 255});

    theGameSize_ = new QComboBox(sizesFrame);
    theGameSize_->setObjectName("theGameSize");
    theGameSize_->setGeometry(pxRect(2745, 180, 1560, 345));
    theGameSize_->setFont(arialFont(8.25, true));
    theGameSize_->setPlaceholderText(tr("[select]"));
    theGameSize_->setToolTip(tr("Select the game size in markers per row. The default is 4."));
    theGameSize_->setAccessibleDescription(theGameSize_->toolTip());
    connect(theGameSize_, &QComboBox::activated, this, &NewGameForm::gameSizeChosen);
    sizeLabel->setBuddy(theGameSize_);

    QLabel* coloursLabel = placedLabel(sizesFrame, "theGameColoursLabel", tr("Number of available colours:"),
                                       {180, 690, 2520, 255});

    theGameColours_ = new QComboBox(sizesFrame);
    theGameColours_->setObjectName("theGameColours");
    theGameColours_->setGeometry(pxRect(2745, 645, 1560, 345));
    theGameColours_->setFont(arialFont(8.25, true));
    theGameColours_->setPlaceholderText(tr("[select]"));
    theGameColours_->setToolTip(tr("Select the number of colours you wish to be available (but not "
                                   "necessarily included) in the hidden code. The default is 6."));
    theGameColours_->setAccessibleDescription(theGameColours_->toolTip());
    connect(theGameColours_, &QComboBox::activated, this, &NewGameForm::gameColoursChosen);
    coloursLabel->setBuddy(theGameColours_);

    permutationsLabel_ =
        placedLabel(sizesFrame, "permutationsLabel", tr("Permutations = "), {180, 1080, 4125, 255});
    permutationsLabel_->setToolTip(tr("The number of possible combinations of the hidden code."));
    permutationsLabel_->setAccessibleDescription(permutationsLabel_->toolTip());
}

void NewGameForm::buildButtons(QFrame* mainFrame) {
    okButton_ = new QPushButton(tr("Play"), mainFrame);
    okButton_->setObjectName("okButton");
    okButton_->setGeometry(pxRect(2070, 2580, 1215, 375));
    okButton_->setToolTip(tr("Play Huebreaker!"));
    okButton_->setAccessibleDescription(okButton_->toolTip());
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &NewGameForm::play);

    quitButton_ = new QPushButton(tr("Quit"), mainFrame);
    quitButton_->setObjectName("quitButton");
    quitButton_->setGeometry(pxRect(3510, 2580, 1215, 375));
    quitButton_->setToolTip(tr("Exit Huebreaker"));
    quitButton_->setAccessibleDescription(quitButton_->toolTip());
    // Enter always plays, wherever the focus is; Space presses a focused Quit.
    quitButton_->setAutoDefault(false);
    connect(quitButton_, &QPushButton::clicked, this, &NewGameForm::quit);
}

void NewGameForm::buildScratchField() {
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
// and 6 or 8 colours whatever was stored. Each entry keeps its English text
// beside the one shown, and the rules read that.
void NewGameForm::loadChoices() {
    for (const char* entry : gameSizeEntries)
        theGameSize_->addItem(coreText(entry), QString::fromLatin1(entry));
    theGameSize_->setCurrentIndex(gameSizeEntryFor(services_.session.module().gameSize));
    gameSizeChosen();

    for (const char* entry : gameColoursEntries)
        theGameColours_->addItem(coreText(entry), QString::fromLatin1(entry));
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
    const QString name = QString::fromStdString(services_.session.loadPlayerName());
    yourNameText_->setText(name == QLatin1String(namePlaceholder) ? coreText(namePlaceholder) : name);
    yourNameText_->setFocus(Qt::OtherFocusReason);
    yourNameText_->setSelection(0, static_cast<int>(yourNameText_->text().size()));
}

void NewGameForm::gameSizeChosen() {
    if (const auto size = gameSizeFromEntry(entryText(theGameSize_)))
        services_.session.chooseGameSize(*size);
    determinePermutations();
}

void NewGameForm::gameColoursChosen() {
    if (const auto colours = gameColoursFromEntry(entryText(theGameColours_)))
        services_.session.chooseGameColours(*colours);
    determinePermutations();
}

void NewGameForm::determinePermutations() {
    const Module& m = services_.session.module();
    const std::int32_t count = permutations(m.gameSize, m.gameColours);
    // The count keeps its thousands comma in every language.
    theOutput_->setText(QString::fromStdString(withThousandsCommas(count)));
    permutationsLabel_->setText(tr("Permutations = ") + theOutput_->text());
}

void NewGameForm::nameChanged(const QString& text) {
    if (!isMaskingTrigger(text.toStdString()))
        return;
    masked_ = true;
    yourNameText_->setEchoMode(QLineEdit::Password);
    yourNameText_->clear(); // runs this handler again, which finds no match
}

void NewGameForm::play() {
    services_.session.play(englishPlaceholder(yourNameText_->text()).toStdString(), masked_);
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

#include "bestTimesForm.h"

#include "game/BestTimes.h"
#include "game/GameSession.h"
#include "game/Module.h"
#include "game/Services.h"
#include "toolkit/DialogWindow.h"
#include "toolkit/FocusMark.h"
#include "toolkit/LineWidget.h"
#include "toolkit/Look.h"
#include "toolkit/StayOnTop.h"
#include "toolkit/SvgArt.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translations.h"
#include "toolkit/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace hb {

namespace {

// Twips.
constexpr int frameWidth = 6135;
constexpr int frameHeight = 3705;
constexpr int lampSize = 540;

// The column headings' face: the classic dialog face is not installed on
// every desktop (and a font lookup would quietly put a wider face in its
// place), so its metric twin Arial stands in.
QFont headingFont() {
    return arialFont(8.25, true);
}

QLabel* lamp(QWidget* parent, const char* name, const char* picture, int left, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(pxRect(left, top, lampSize, lampSize));
    label->setPixmap(renderSvg(picture, pxSize(lampSize, lampSize)));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAccessibleName(QString(name) == "lightOn" ? BestTimesForm::tr("Lit lamp")
                                                        : BestTimesForm::tr("Unlit lamp"));
    return label;
}

} // namespace

BestTimesForm::BestTimesForm(Services& services) : QDialog(nullptr), services_(services) {
    setObjectName("bestTimesForm");
    setUpDialogWindow(this, tr("Huebreaker Best Times"), DialogFrame::dialog, frameWidth + 240,
                      frameHeight + 240);

    buildControls();
    showFocusMarks(this);
    setupBestTimesForm();
    fitTextsAndGrow(this);
    const int raiseDelayMs = 1;
    const bool fromTheStart = true; // in front from its first showing on
    stayOnTop_ = new StayOnTop(this, raiseDelayMs, fromTheStart);
}

void BestTimesForm::buildControls() {
    auto* frame = new QFrame(this);
    frame->setObjectName("bestTimesFrame");
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(pxRect(120, 120, frameWidth, frameHeight));

    buildTitle(frame);
    buildModeFrame(frame);
    buildTimeTable(frame);
    buildButtons(frame);
}

// The lamps either side of the program's name and version.
void BestTimesForm::buildTitle(QFrame* frame) {
    lamp(frame, "lightOff", ":/lightOff.svg", 240, 150);
    lamp(frame, "lightOn", ":/lightOn.svg", frameWidth - 240 - lampSize, 150);

    QLabel* title =
        placedLabel(frame, "huebreakerLabel", QStringLiteral("Huebreaker"), {1950, 270, 1665, 360},
                    Qt::AlignRight | Qt::AlignVCenter, arialFont(12, true));
    setTextColour(title, Qt::black);

    majorVersion_ = placedLabel(frame, "majorVersion", "x.x", {3690, 270, 900, 360},
                                Qt::AlignLeft | Qt::AlignVCenter, arialFont(11.25, true));
    setTextColour(majorVersion_, QColor(0, 0, 255));
}

void BestTimesForm::buildModeFrame(QFrame* frame) {
    auto* modeFrame = new QGroupBox(tr("Choose Game Type:"), frame);
    modeFrame->setObjectName("bestTimesModeFrame");
    modeFrame->setGeometry(pxRect(240, 840, frameWidth - 480, 825));

    bestTimesMode_ = new QComboBox(modeFrame);
    bestTimesMode_->setObjectName("bestTimesMode");
    bestTimesMode_->setFont(arialFont(8.25, true));
    bestTimesMode_->setPlaceholderText(tr("[select]"));
    bestTimesMode_->setGeometry(pxRect((frameWidth - 480 - 3360) / 2, 330, 3360, 345));
    // A list reads out as its entry; the frame's caption says what it is for.
    bestTimesMode_->setAccessibleDescription(tr("Choose Game Type"));
    // The arrow keys on the closed list choose a game type as a click does.
    connect(bestTimesMode_, &QComboBox::activated, this, &BestTimesForm::displayTheBestTime);
}

// The best time of the chosen game type: a heading over each value.
void BestTimesForm::buildTimeTable(QFrame* frame) {
    auto* line = new LineWidget(frame);
    line->setObjectName("line01");
    line->setLine(240, 1815, frameWidth - 240, 1815);
    line->setColour(QColor(128, 128, 128));

    struct Column {
        const char* heading;
        const char* headingName;
        const char* valueName;
        const char* placeholder;
        int left;
        int width;
    };
    const Column columns[] = {
        {QT_TR_NOOP("Player Name"), "playerNameLabel", "playerName", "playerName", 240, 1815},
        {QT_TR_NOOP("Guesses"), "guessesLabel", "guesses", "guesses", 2130, 1095},
        {QT_TR_NOOP("Game Aids"), "gameAidsLabel", "gameAids", "gameAids", 3300, 1215},
        {QT_TR_NOOP("Game Time"), "gameTimeLabel", "gameTime", "gameTime", 4590, 1305},
    };
    const QColor darkRed(128, 0, 0);
    QLabel* values[4] = {};
    for (int c = 0; c < 4; ++c) {
        const Column& column = columns[c];
        const Qt::Alignment across = c == 0 ? Qt::AlignLeft : Qt::AlignHCenter;
        placedLabel(frame, column.headingName, tr(column.heading), {column.left, 1935, column.width, 255},
                    across | Qt::AlignVCenter, headingFont());
        // The name may take two lines.
        QLabel* value = placedLabel(frame, column.valueName, column.placeholder,
                                    {column.left, 2265, column.width, c == 0 ? 510 : 255},
                                    across | Qt::AlignTop, arialFont(8.25, true));
        value->setWordWrap(c == 0);
        setTextColour(value, darkRed);
        // A value reads out with its column's heading.
        value->setAccessibleDescription(tr(column.heading));
        values[c] = value;
    }
    playerName_ = values[0];
    guesses_ = values[1];
    gameAids_ = values[2];
    gameTime_ = values[3];
}

void BestTimesForm::buildButtons(QFrame* frame) {
    auto* clear = new QPushButton(tr("Clear This Time"), frame);
    clear->setObjectName("clearTimes");
    clear->setFont(arialFont(8.25, true));
    clear->setToolTip(tr("Click here to remove the current best time."));
    clear->setAccessibleDescription(clear->toolTip());
    // Enter always closes: a clearing cannot be undone, so it never comes
    // from Enter on a focused button (Space still presses it).
    clear->setAutoDefault(false);
    clear->setGeometry(pxRect(frameWidth - 240 - 1215 - 180 - 1695, 3090, 1695, 375));
    connect(clear, &QPushButton::clicked, this, &BestTimesForm::clearTimesClicked);

    auto* close = new QPushButton(tr("Close"), frame);
    close->setObjectName("closeButton");
    close->setFont(arialFont(8.25, true));
    close->setToolTip(tr("Close this window."));
    close->setAccessibleDescription(close->toolTip());
    close->setGeometry(pxRect(frameWidth - 240 - 1215, 3090, 1215, 375));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &BestTimesForm::close);
}

void BestTimesForm::setupBestTimesForm() {
    const Module& m = services_.session.module();
    majorVersion_->setText(QString::fromStdString(m.versionNumber));
    for (const char* name : gameTypeNames)
        bestTimesMode_->addItem(coreText(name));
    showGameType(gameTypeIndex(m.gameSize, m.gameColours));
}

void BestTimesForm::showGameType(int index) {
    // Draws explicitly, because this selection doesn't emit activated.
    bestTimesMode_->setCurrentIndex(index);
    displayTheBestTime();
}

void BestTimesForm::displayTheBestTime() {
    theMode_ = static_cast<std::int16_t>(bestTimesMode_->currentIndex());
    // No selected entry, no game type to draw.
    const auto& records = services_.session.module().bestTimes;
    if (theMode_ < 0 || theMode_ >= static_cast<int>(records.size()))
        return;
    const BestTimeDisplay shown =
        bestTimeDisplay(records[static_cast<std::size_t>(theMode_)], shownWording());
    playerName_->setText(QString::fromStdString(shown.name));
    gameAids_->setText(QString::fromStdString(shown.gameAids));
    guesses_->setText(QString::fromStdString(shown.guesses));
    gameTime_->setText(QString::fromStdString(shown.gameTime));
}

void BestTimesForm::clearTimesClicked() {
    // Read again from the list, so that the record cleared is the one selected at the click.
    theMode_ = static_cast<std::int16_t>(bestTimesMode_->currentIndex());
    // With no selected entry there is no record to clear.
    services_.session.clearBestTime(theMode_);
    // The labels hold copies of the old texts and would go on showing the cleared record without
    // this.
    displayTheBestTime();
}

} // namespace hb

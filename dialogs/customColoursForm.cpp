#include "customColoursForm.h"

#include "game/GameSession.h"
#include "game/Module.h"
#include "game/PlayerQuestions.h"
#include "game/Services.h"
#include "toolkit/ColourBox.h"
#include "toolkit/ColourSymbols.h"
#include "toolkit/DialogWindow.h"
#include "toolkit/FocusMark.h"
#include "toolkit/Look.h"
#include "toolkit/StayOnTop.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translations.h"
#include "toolkit/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace hb {

namespace {

QString changeColourTip() {
    return CustomColoursForm::tr("Click here to change this Custom Colour.");
}

QString entryCaption(int index) {
    return CustomColoursForm::tr("Colour %1").arg(shownNumber(index + 1)) + QString(15, u' ') +
           CustomColoursForm::tr("(click to change) >") + QString(14, u' ') +
           CustomColoursForm::tr("Colour Name >");
}

// `text` and the blanks that put it as near `width` pixels wide as they
// can without passing it; one blank at least.
QString paddedTo(const QString& text, int width, const QFontMetrics& metrics) {
    QString padded = text + u' ';
    while (metrics.horizontalAdvance(padded + u' ') <= width)
        padded += u' ';
    return padded;
}

} // namespace

CustomColoursForm::CustomColoursForm(Services& services)
    : QDialog(nullptr), services_(services), listening_(this, services.session, *this) {
    setObjectName("customColoursForm");
    // The client area holds every control as placed, with the margins the
    // layout keeps on the left and top.
    setUpDialogWindow(this, tr("Select Custom Colours"), DialogFrame::dialog, 6075, 4980);

    palette_.load(services_.session.module());
    buildControls();
    showFocusMarks(this);
    showPalette();
    placeEntryCaptions();
    fitTextsAndGrow(this);
    placeEntryCaptions();
    const int raiseDelayMs = 1;
    const bool fromTheStart = true; // in front from its first showing on
    stayOnTop_ = new StayOnTop(this, raiseDelayMs, fromTheStart);
}

void CustomColoursForm::buildControls() {
    auto* mainFrame = new QFrame(this);
    mainFrame->setObjectName("mainFrame");
    mainFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    mainFrame->setGeometry(pxRect(60, 120, 5955, 4155));

    placedLabel(mainFrame, "customColoursNoteLabel",
                tr("Note: Only the first six colours will be used in six-colour mode games."),
                {180, 180, 5655, 195});

    // The captions point with their arrows at the box and the name box beside
    // them; Liberation Sans runs a little wider than the font they were laid
    // out for, so a face 3 % narrower keeps each arrow clear of its box.
    QFont captionFont = font();
    captionFont.setStretch(97);
    for (int i = 0; i < CustomPalette::size; ++i)
        buildEntry(mainFrame, i, captionFont);
    buildButtons();
}

// The caption, the colour box and the name box of one custom colour.
void CustomColoursForm::buildEntry(QFrame* mainFrame, int i, const QFont& captionFont) {
    const double rowTop = 780 + 420 * i;
    QLabel* label =
        placedLabel(mainFrame, indexed("customColourLabel", i), entryCaption(i),
                    {120, int(rowTop) + 60, 4335, 195}, Qt::AlignLeft | Qt::AlignVCenter, captionFont);
    label->setToolTip(changeColourTip());
    label->installEventFilter(this);
    label->setAccessibleName(entryCaption(i).simplified());
    labels_[static_cast<std::size_t>(i)] = label;

    // Made after its label so that it lies above the label's blanks.
    auto* box = new ColourBox(mainFrame);
    box->setObjectName(indexed("chooseColour", i));
    box->setGeometry(pxRect(2760, rowTop, 495, 315));
    box->setToolTip(changeColourTip());
    box->setCursor(Qt::PointingHandCursor);
    box->installEventFilter(this);
    // Tab reaches the box; Space or Enter chooses its colour.
    box->setPressable(true);
    box->setAccessibleDescription(changeColourTip());
    connect(box, &ColourBox::pressed, this, [this, i] { insertColour(i); });
    boxes_[static_cast<std::size_t>(i)] = box;

    auto* name = new QLineEdit(mainFrame);
    name->setObjectName(indexed("customColourNames", i));
    name->setGeometry(pxRect(4500, rowTop, 1335, 285));
    name->setToolTip(tr("Enter the name you want displayed for your chosen colour here."));
    name->setAccessibleName(tr("Colour %1 name").arg(shownNumber(i + 1)));
    name->setAccessibleDescription(name->toolTip());
    names_[static_cast<std::size_t>(i)] = name;
    connect(name, &QLineEdit::textChanged, this, [this, i](const QString& text) {
        palette_.setName(i, text.toStdString());
        nameBox(i);
    });
}

void CustomColoursForm::buildButtons() {
    cancelButton_ = new QPushButton(tr("&Cancel"), this);
    cancelButton_->setObjectName("cancelButton");
    cancelButton_->setGeometry(pxRect(3000, 4500, 1335, 375));
    cancelButton_->setToolTip(tr("Close this window and ignore changes."));
    cancelButton_->setAccessibleDescription(cancelButton_->toolTip());
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    okButton_ = new QPushButton(tr("&Ok"), this);
    okButton_->setObjectName("okButton");
    okButton_->setGeometry(pxRect(4620, 4500, 1335, 375));
    okButton_->setToolTip(tr("Close this window and save changes."));
    okButton_->setAccessibleDescription(okButton_->toolTip());
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &CustomColoursForm::okPressed);
}

void CustomColoursForm::showPalette() {
    for (int i = 0; i < CustomPalette::size; ++i) {
        boxes_[static_cast<std::size_t>(i)]->setColour(palette_.colour(i));
        names_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(palette_.name(i)));
        // Called here as well as from textChanged, because setting an empty name on an empty box
        // changes no text and sends no signal.
        nameBox(i);
    }
}

// A screen reader names a box by its entry and the entry's working name.
void CustomColoursForm::nameBox(int index) {
    const QString name = names_[static_cast<std::size_t>(index)]->text();
    boxes_[static_cast<std::size_t>(index)]->setAccessibleName(
        name.isEmpty() ? tr("Colour %1").arg(shownNumber(index + 1))
                       : tr("Colour %1: %2").arg(shownNumber(index + 1)).arg(name));
}

// In English each caption's blanks put its arrows just before its box and
// its name box. A translation's words have other widths: the blanks are then
// measured, so that each arrow still ends before what it points at.
void CustomColoursForm::placeEntryCaptions() {
    if (!translationActive())
        return;
    for (int i = 0; i < CustomPalette::size; ++i) {
        QLabel* label = labels_[static_cast<std::size_t>(i)];
        const QFontMetrics metrics(label->font());
        const int gap = metrics.horizontalAdvance(u' ');
        const int toBox = boxes_[static_cast<std::size_t>(i)]->x() - label->x() - gap;
        const int toName = std::min(names_[static_cast<std::size_t>(i)]->x() - label->x() - gap,
                                    label->contentsRect().width());
        const QString number = tr("Colour %1").arg(shownNumber(i + 1));
        const QString click = tr("(click to change) >");
        const QString head = paddedTo(number, toBox - metrics.horizontalAdvance(click), metrics) + click;
        const QString name = tr("Colour Name >");
        label->setText(paddedTo(head, toName - metrics.horizontalAdvance(name), metrics) + name);
    }
}

// Each box shows the symbol of its palette position when the player has
// chosen colour symbols.
void CustomColoursForm::showEvent(QShowEvent* event) {
    // The constructor sets no symbols; doing it at each showing picks up the setting as it stands
    // then.
    showSymbols();
    QDialog::showEvent(event);
}

// The symbol depends on the entry's position and not on its colour, so insertColour has no need to
// call this after a change.
void CustomColoursForm::showSymbols() {
    for (int i = 0; i < CustomPalette::size; ++i)
        boxes_[static_cast<std::size_t>(i)]->setSymbol(
            services_.session.module().colourSymbols ? i : noColourSymbol);
}

void CustomColoursForm::insertColour(int theIndex) {
    // The dialog's own handlers pass 0 to 7, but the method is public and the index goes unchecked
    // into boxes_ below.
    if (theIndex < 0 || theIndex >= CustomPalette::size)
        return;
    const auto chosen = services_.questions.chooseColour(palette_.colour(theIndex));
    if (!chosen)
        return;
    // The copy and the box change together, so what is shown is what OK will commit.
    palette_.setColour(theIndex, *chosen);
    boxes_[static_cast<std::size_t>(theIndex)]->setColour(*chosen);
}

void CustomColoursForm::okPressed() {
    const PaletteVerdict verdict = services_.session.commitCustomPalette(palette_);
    if (verdict == PaletteVerdict::committed) {
        accept();
        return;
    }
    // After a refusal palette_ and the controls keep the player's entries, which can be corrected
    // and sent again with OK.
    const PaletteMessage message = messageFor(verdict);
    services_.questions.messageBox(message.text, styleInformation, message.title);
}

bool CustomColoursForm::eventFilter(QObject* watched, QEvent* event) {
    // A click on an entry's label or box chooses that entry's colour.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The cast holds because buildControls installs this filter on labels and boxes, which are
        // widgets.
        auto* widget = static_cast<QWidget*>(watched);
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it. The rect test therefore lets the player drag off and let go without choosing.
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
            for (int i = 0; i < CustomPalette::size; ++i) {
                if (watched == labels_[static_cast<std::size_t>(i)] ||
                    watched == boxes_[static_cast<std::size_t>(i)]) {
                    insertColour(i);
                    // Returning true keeps the release from the label or box itself.
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hb

/*
 * Builds the about window in a fixed order: title, texts, lamps and button are created first, then
 * the version data is put into the labels, and last the window is fitted to its texts and centred.
 * The lamp state lives in a pair of flags; toggling and resetting change the flags and then set
 * both pictures from them. A double-click on a lamp toggles it, while a single click on the
 * program icon resets the pair.
 */
#include "aboutForm.h"

#include "Picture.h"
#include "game/GameSession.h"
#include "game/Module.h"
#include "game/Services.h"
#include "toolkit/LineWidget.h"
#include "toolkit/Look.h"
#include "toolkit/StayOnTop.h"
#include "toolkit/SystemColours.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translations.h"
#include "toolkit/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace hb {

namespace {
const QString unlitPicture = QStringLiteral(":/lightOff.svg");
const QString litPicture = QStringLiteral(":/lightOn.svg");
} // namespace

AboutForm::AboutForm(Services& services)
    : QDialog(nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services) {
    setObjectName("aboutForm");
    setWindowTitle(tr("About Huebreaker"));
    setFont(arialFont(8.25));
    // The controls reach 4275 twips across and 3555 down.
    setFixedSize(pxSize(4350, 3720));

    buildTitle();
    buildTexts();
    buildLamps();
    buildOkButton();

    const int raiseDelayMs = 1;
    const bool fromTheStart = true; // in front from its first showing on
    stayOnTop_ = new StayOnTop(this, raiseDelayMs, fromTheStart);

    load();
    // Runs after the version texts are in, so that they are fitted too, and before centring, which
    // depends on the final window size.
    fitTextsAndGrow(this);
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// The maker's and the program's names, the version and the lines beside them.
void AboutForm::buildTitle() {
    auto* maker =
        colouredLabel(this, "brindlewaxLabel", "Brindlewax", arialNarrowFont(12, true), toQColor(0x808000));
    maker->adjustSize();
    maker->move(pxPoint(960, 180));
    auto* name =
        colouredLabel(this, "huebreakerLabel", "Huebreaker", arialFont(20.25, true), toQColor(0x000000));
    name->adjustSize();
    name->move(pxPoint(1080, 360));
    majorVersion_ =
        colouredLabel(this, "majorVersion", QString(), arialFont(15.75, true, true), toQColor(0xFF0000));
    // The text is still empty here, so the label gets a fixed box instead of being sized to its
    // text like the two names above.
    majorVersion_->setGeometry(pxRect(3300, 600, 525, 315));

    auto* line1 = new LineWidget(this);
    line1->setObjectName("Line1");
    // Both lines start at 360, 540; this one runs down and the other to the right, forming a
    // corner.
    line1->setLine(360, 540, 360, 1140);
    auto* line2 = new LineWidget(this);
    line2->setObjectName("Line2");
    line2->setLine(360, 540, 960, 540);
}

// The program's icon, then its version and date, the copyright and the
// addresses.
void AboutForm::buildTexts() {
    hbIcon_ = new Picture(":/huebreaker.svg", this);
    hbIcon_->setObjectName("hbIcon");
    hbIcon_->setBordered(true);
    hbIcon_->setGeometry(pxRect(120, 1200, 540, 540));
    connect(hbIcon_, &Picture::clicked, this, &AboutForm::resetLamps);

    majorAndMinorVersion_ =
        colouredLabel(this, "majorAndMinorVersion", QString(), arialFont(8.25), toQColor(0x800000));
    majorAndMinorVersion_->setGeometry(pxRect(1080, 1200, 3195, 195));
    theDate_ = colouredLabel(this, "theDate", QString(), arialFont(8.25), toQColor(0x800000));
    theDate_->setGeometry(pxRect(1080, 1440, 3195, 195));
    colouredLabel(this, "copyrightLabel", QString::fromUtf8("Copyright \u00A9 1999 Brindlewax"),
                  arialFont(8.25), toQColor(0x000080))
        ->setGeometry(pxRect(1080, 1860, 3195, 195));
    colouredLabel(this, "onlineLabel", tr("For online updates, point your browser to:"), arialFont(8.25),
                  toQColor(0x004000))
        ->setGeometry(pxRect(1080, 2140, 3135, 255));
    addressBox("onlineText", "www.brindlewax.example/huebreaker", 0x80000000, 0x8000000D)
        ->setGeometry(pxRect(1080, 2360, 2595, 195));
    colouredLabel(this, "eMailLabel", tr("Or e-mail:"), arialFont(8.25), toQColor(0x004000))
        ->setGeometry(pxRect(1080, 2640, 795, 255));
    QLineEdit* eMail = addressBox("eMailText", "huebreaker@brindlewax.example", 0x8000000B, 0x8000000D);
    QFont underlined = arialFont(8.25);
    underlined.setUnderline(true);
    eMail->setFont(underlined);
    eMail->setGeometry(pxRect(1800, 2640, 1875, 195));
    // Addresses are shown whole: a box grows to its text, up to a small
    // margin before the window's edge.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        // The box never shrinks and stops 4 pixels short of the window's edge. With a window 290
        // pixels wide and a box 173 wide at x 72, the limit is 214: a need of 190 gives 190, a
        // need of 250 gives 214. Both boxes end at 3675 of 4350 twips, which keeps the lower bound
        // under the upper one, as std::clamp requires.
        const int needed = box->fontMetrics().horizontalAdvance(box->text()) + 4;
        box->resize(std::clamp(needed, box->width(), width() - 4 - box->x()), box->height());
    }
}

void AboutForm::buildLamps() {
    for (Lamp lamp : {lightOff, lightOn}) {
        auto* picture = new Picture(unlitPicture, this);
        picture->setObjectName(lamp == lightOff ? "lightOff" : "lightOn");
        // The two squares overlap by 240 twips each way; the second lamp is created later, so it
        // lies on top and gets the mouse there.
        picture->setGeometry(lamp == lightOff ? pxRect(0, 1800, 480, 480) : pxRect(240, 2040, 480, 480));
        connect(picture, &Picture::doubleClicked, this, [this, lamp] { toggleLamp(lamp); });
        lamps_[lamp] = picture;
    }
    // Needs both slots of lamps_ filled, so it follows the loop; it also replaces the unlit
    // picture that both lamps were created with.
    showLamps();
}

void AboutForm::buildOkButton() {
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName("okButton");
    okButton_->setDefault(true);
    okButton_->setGeometry(pxRect(1440, 3180, 1455, 375));
    // OK is the default and the cancel button: Enter and Escape both close.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // The address boxes were created earlier and precede the button in the tab order, so focus is
    // given to OK explicitly.
    okButton_->setFocus();
}

QLineEdit* AboutForm::addressBox(const QString& name, const QString& text, int background, int textColour) {
    // Read-only: the player can select and copy the address, not change it.
    auto* box = new QLineEdit(text, this);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setTextMargins(0, 0, 0, 0);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, toQColor(background));
    palette.setColor(QPalette::Text, toQColor(textColour));
    box->setPalette(palette);
    // A new line edit has its cursor at the end of its text, which would scroll a long address;
    // this shows its beginning.
    box->setCursorPosition(0);
    return box;
}

void AboutForm::load() {
    const QString version = QString::fromStdString(services_.session.module().versionNumber);
    majorVersion_->setText(version);
    // The parts are joined without separators, so any dot must come with them: "2", ".1" and "b"
    // would give "Version 2.1b".
    majorAndMinorVersion_->setText(tr("Version ") + version +
                                   QString::fromStdString(services_.session.module().minorVersion) +
                                   QString::fromStdString(services_.session.module().releaseSuffix));
    theDate_->setText(tr("Compiled: ") + shownDate(services_.session.module().compileDateText));
}

void AboutForm::toggleLamp(Lamp lamp) {
    lit_[lamp] = !lit_[lamp];
    showLamps();
}

void AboutForm::resetLamps() {
    // Must match the initial value of lit_ in the class, since a reset means the state at
    // creation.
    lit_ = {false, true};
    showLamps();
}

void AboutForm::showLamps() {
    for (Lamp lamp : {lightOff, lightOn})
        lamps_[lamp]->setResource(lit_[lamp] ? litPicture : unlitPicture);
}

} // namespace hb

#include "welcomeForm.h"

#include "game/GameSession.h"
#include "game/Module.h"
#include "game/Services.h"
#include "game/WindowManager.h"
#include "toolkit/Look.h"
#include "toolkit/SvgArt.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translations.h"
#include "toolkit/Twips.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace hb {

WelcomeForm::WelcomeForm(Services& services)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services) {
    setObjectName("welcomeForm");
    setWindowTitle(tr("This is the first time you've played Huebreaker"));
    setFont(arialFont(8.25));
    // The controls end at 4995 x 1815 twips; the margins match the left one.
    setFixedSize(pxSize(5070, 1935));

    welcomeLabel1_ = new QLabel(this);
    welcomeLabel1_->setObjectName("welcomeLabel1");
    welcomeLabel1_->setWordWrap(true);
    welcomeLabel1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    welcomeLabel1_->setGeometry(pxRect(180, 120, 4815, 855));

    welcomeLabel2_ = new QLabel(this);
    welcomeLabel2_->setObjectName("welcomeLabel2");
    welcomeLabel2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    welcomeLabel2_->setGeometry(pxRect(180, 1020, 4815, 255));

    continueButton_ = new QPushButton(tr("&Continue"), this);
    continueButton_->setObjectName("continueButton");
    continueButton_->setDefault(true);
    continueButton_->setGeometry(pxRect(1680, 1380, 1755, 435));
    connect(continueButton_, &QPushButton::clicked, this, &QWidget::close);

    load();
    fitTextsAndGrow(this);
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void WelcomeForm::load() {
    // The pictures the SVG icon would give at the sizes the window system
    // asks, without loading Qt's SVG icon engine for them.
    setWindowIcon(renderSvgIcon(QStringLiteral(":/lightOff.svg"), windowIconSizes));
    welcomeLabel1_->setText(
        tr("Welcome to Huebreaker ") +
        QString::fromStdString(services_.session.module().versionNumber +
                               services_.session.module().minorVersion) +
        tr("! If you enjoy using this program, I'd appreciate hearing from you. Any comments at all are "
           "welcome - criticism or compliment. My contact details are listed on the 'About' screen (from "
           "the Help menu)."));
    welcomeLabel2_->setText(tr("Enjoy the game!"));
}

void WelcomeForm::unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    // Opened while this window is still up, so that the program never finds
    // itself without a window and ends.
    services_.windows.show(Window::splash);
}

void WelcomeForm::done(int result) {
    // Enter and Escape close a dialog without a close event; they lead on too.
    unload();
    QDialog::done(result);
}

void WelcomeForm::closeEvent(QCloseEvent* event) {
    unload();
    QDialog::closeEvent(event);
}

} // namespace hb

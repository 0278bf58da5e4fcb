#include "splashForm.h"

#include "ClickWatcher.h"
#include "Picture.h"
#include "game/GameSession.h"
#include "game/Module.h"
#include "game/Services.h"
#include "game/WindowManager.h"
#include "toolkit/ColourBox.h"
#include "toolkit/Look.h"
#include "toolkit/SystemColours.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translations.h"
#include "toolkit/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <qdrawutil.h>

namespace hb {

namespace {
constexpr int background = 0xE0E0E0;
constexpr int meterColour = 0xC00000;
// The painted dialog border around the client area, in pixels.
constexpr int border = 3;
// Right edge (twips, within mainFrame) of the compile date, where the
// right-aligned version texts end too.
constexpr int textColumnRight = 2820 + 3015;

// Auto-fill is needed because a plain child widget or frame does not paint its own background,
// whatever its palette says.
void paintBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(background));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace

SplashForm::SplashForm(Services& services)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), services_(services),
      splash_(services.clock, services.session.module().configurationCreated) {
    setObjectName("splashForm");
    // A splash-screen window does not keep the program running by default;
    // this one is at times the only window open (after the welcome window).
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(pxSize(6210, 3300));
    paintBackground(this);
    setFont(arialFont(8.25));

    mainFrame_ = new QFrame(this);
    mainFrame_->setObjectName("mainFrame");
    mainFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    mainFrame_->setGeometry(pxRect(100, 0, 5985, 3195).translated(border, border));
    paintBackground(mainFrame_);

    buildProgress();
    buildLamps();
    buildTexts();
    for (QWidget* control : std::initializer_list<QWidget*>{
             mainFrame_, progressBar_, progressLabel_, compileDate_, majorVersion_, majorAndMinorVersion_,
             huebreakerImage_, platformLabel_, brindlewaxLabel_, copyRightLabel_})
        new ClickWatcher(control, [this] { closeSplash(); });

    theTimer_ = new QTimer(this);
    theTimer_->setObjectName("theTimer");
    theTimer_->setInterval(60);
    connect(theTimer_, &QTimer::timeout, this, &SplashForm::timerTick);

    load();
    fitTextsAndGrow(this);

    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    theTimer_->start();
}

// The meter, its blocks hidden until progress shows them, and the line
// beside it.
void SplashForm::buildProgress() {
    progressBar_ = new QFrame(mainFrame_);
    progressBar_->setObjectName("progressBar");
    progressBar_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    progressBar_->setLineWidth(2);
    progressBar_->setGeometry(pxRect(120, 2700, 1455, 375));
    paintBackground(progressBar_);
    const int inside = progressBar_->frameWidth();
    for (int i = 0; i < Splash::meterBlocks; ++i) {
        auto* block = new ColourBox(progressBar_);
        block->setObjectName(QString("progressMeter(%1)").arg(i));
        block->setFramed(false);
        block->setColour(meterColour);
        const int width = i == 5 ? 195 : 200;
        const int height = i == 0 ? 250 : 255;
        block->setGeometry(pxRect(30 + 225 * i, 30, width, height).translated(inside, inside));
        block->hide();
        progressMeter_[i] = block;
    }

    progressLabel_ = colouredLabel(mainFrame_, "progressLabel", coreText("Loading..."), arialFont(8.25),
                                   toQColor(0x000000));
    progressLabel_->setGeometry(pxRect(1620, 2820, 2295, 195));
}

void SplashForm::buildLamps() {
    for (int i = 0; i < 2; ++i) {
        auto* lamp = new Picture(i == 0 ? ":/lightOff.svg" : ":/lightOn.svg", mainFrame_);
        lamp->setObjectName(QString("theLight(%1)").arg(i));
        lamp->setGeometry(pxRect(0, 180, 480, 480));
        lamp->setCursor(Qt::PointingHandCursor);
        connect(lamp, &Picture::clicked, this, &SplashForm::lampClicked);
        theLight_[i] = lamp;
    }
    theLight_[1]->hide();
}

// The compile date, the title picture, the versions and the maker's name.
void SplashForm::buildTexts() {
    compileDate_ = colouredLabel(mainFrame_, "compileDate", QString(), arialFont(8.25), toQColor(0x000000));
    compileDate_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    compileDate_->setGeometry(pxRect(2820, 240, 3015, 255));

    majorVersion_ =
        colouredLabel(mainFrame_, "majorVersion", QString(), arialFont(27.75, true), toQColor(meterColour));
    majorVersion_->setGeometry(pxRect(5100, 1500, 795, 555));

    huebreakerImage_ = new Picture(":/title.svg", mainFrame_);
    huebreakerImage_->setObjectName("huebreakerImage");
    huebreakerImage_->setGeometry(pxRect(480, 1020, 4755, 885));

    platformLabel_ = colouredLabel(mainFrame_, "platformLabel", tr("For Windows 9x"), arialFont(15.75, true),
                                   toQColor(0x800000));
    majorAndMinorVersion_ =
        colouredLabel(mainFrame_, "majorAndMinorVersion", QString(), arialFont(12, true), toQColor(0x808000));
    // Short: it shares its line with the progress line.
    copyRightLabel_ = colouredLabel(mainFrame_, "copyRightLabel", QString::fromUtf8("\u00A9 1999 Brindlewax"),
                                    arialFont(8.25), toQColor(0x000000));
    brindlewaxLabel_ = colouredLabel(mainFrame_, "brindlewaxLabel", "Brindlewax",
                                     arialNarrowFont(15.75, false, true), toQColor(0x800000));
    brindlewaxLabel_->adjustSize();
    brindlewaxLabel_->move(pxPoint(480, 180));
}

void SplashForm::placeRightAligned(QLabel* label, int topTwips) {
    // The design gives each of these texts a left edge for its own wording;
    // ending them all on one column keeps them aligned whatever the text.
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The text must be set by now, as the width comes from it. With the column at 389 pixels, a
    // 120-pixel label starts at 269; one wider than 389 starts at 0, so that its beginning stays
    // visible.
    label->adjustSize();
    label->move(std::max(0, px(textColumnRight) - label->width()), px(topTwips));
}

void SplashForm::load() {
    compileDate_->setText(tr("Compiled: ") + shownDate(services_.session.module().compileDateText));
    majorVersion_->setText(QString::fromStdString(services_.session.module().versionNumber));
    majorAndMinorVersion_->setText(tr("Release ") +
                                   QString::fromStdString(services_.session.module().versionNumber) +
                                   QString::fromStdString(services_.session.module().minorVersion));
    placeRightAligned(platformLabel_, 2100);
    placeRightAligned(majorAndMinorVersion_, 2460);
    placeRightAligned(copyRightLabel_, 2820);
}

void SplashForm::timerTick() {
    if (splash_.tick())
        finish();
    else
        applyProgress();
}

void SplashForm::showProgress() {
    splash_.showProgress();
    applyProgress();
}

// Leaves the window open: it only tells splash_, and the window goes when a later tick() returns
// true.
void SplashForm::closeSplash() {
    splash_.closeSplash();
    applyProgress();
}

void SplashForm::lampClicked() {
    splash_.lampClicked();
    applyProgress();
}

void SplashForm::applyProgress() {
    for (int i = 0; i < Splash::meterBlocks; ++i)
        progressMeter_[i]->setVisible(splash_.meterShown()[i]);
    progressLabel_->setText(coreText(splash_.progressText()));
    progressLabel_->setVisible(splash_.progressLabelShown());
    progressBar_->setVisible(splash_.progressBarShown());
    theLight_[0]->setVisible(splash_.unlitLampShown());
    theLight_[1]->setVisible(splash_.litLampShown());
    if (splash_.timerRunning() && !theTimer_->isActive())
        theTimer_->start();
    else if (!splash_.timerRunning() && theTimer_->isActive())
        theTimer_->stop();
}

void SplashForm::finish() {
    if (finishing_)
        return;
    // Set before close(), which runs closeEvent at once; that would otherwise open the new game
    // window a second time.
    finishing_ = true;
    applyProgress();
    // Opened before this window closes, so that there is a window left when it goes.
    services_.windows.show(Window::newGame);
    close();
}

void SplashForm::paintEvent(QPaintEvent*) {
    // A raised dialog border: the window has no frame from the window system.
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), false);
}

void SplashForm::closeEvent(QCloseEvent* event) {
    // Closed by the window system (there is no close box, but a desktop can
    // still close it): go on to the new game dialog as if it had run out, so
    // the player is never left without a window.
    if (!finishing_) {
        finishing_ = true;
        services_.windows.show(Window::newGame);
    }
    // Runs on both paths, after finish() as well as after a close from outside; applyProgress then
    // brings the timer in line with the unloaded state.
    splash_.unload();
    applyProgress();
    event->accept();
}

} // namespace hb

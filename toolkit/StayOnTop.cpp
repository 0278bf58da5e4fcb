#include "StayOnTop.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#ifdef HB_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace hb {

namespace {
// Under the GLib event loop Qt hands its X requests to the server only when
// X events come in: an idle program would hold the raise back until the
// pointer next moves.
void sendNow() {
#ifdef HB_WITH_XCB
    // The offscreen platform answers to the X11 interface too, without a
    // connection of its own.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* connection = x11->connection())
            xcb_flush(connection);
#endif
}
} // namespace

StayOnTop::StayOnTop(QWidget* window, int intervalMs, bool running) : QObject(window), window_(window) {
    timer_ = new QTimer(window);
    timer_->setObjectName("stayOnTop");
    timer_->setInterval(intervalMs);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &StayOnTop::tick);
    qApp->installEventFilter(this);
    if (running)
        start();
}

void StayOnTop::start() {
    if (running_)
        return;
    running_ = true;
    setHint(true);
    callForRaise(); // come to the front once when asked to stay there
}

void StayOnTop::stop() {
    running_ = false;
    raiseDue_ = false;
    timer_->stop();
    setHint(false);
}

void StayOnTop::setHint(bool on) {
    if (window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const Qt::WindowFlags flags = window_->windowFlags() ^ Qt::WindowStaysOnTopHint;
    if (QWindow* native = window_->windowHandle()) {
        // Tell the existing native window directly: QWidget::setWindowFlags
        // would destroy and recreate it, so a shown window would flicker,
        // lose its place and be mapped again.
        window_->overrideWindowFlags(flags);
        native->setFlags(flags);
    } else {
        window_->setWindowFlags(flags); // nothing native yet: nothing to recreate
    }
}

void StayOnTop::callForRaise() {
    raiseDue_ = true;
    if (!timer_->isActive())
        timer_->start();
}

void StayOnTop::tick() {
    timer_->stop(); // when called by hand, the armed timer has nothing left to do
    if (!raiseDue_)
        return;
    raiseDue_ = false;
    if (!running_ || !window_->isVisible() || window_->isMinimized())
        return;
    // While a question waits for the player, it is the only window that takes
    // input: raising over it would hide its buttons. Closing it activates the
    // window it belongs to, which calls for a raise again.
    if (QApplication::activeModalWidget())
        return;
    ++raises_;
    window_->raise();
    sendNow();
}

bool StayOnTop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (running_ && (t == QEvent::Show || t == QEvent::WindowActivate || t == QEvent::ZOrderChange) &&
        watched != window_ && watched->isWidgetType() && coversWindow(static_cast<const QWidget*>(watched)))
        callForRaise();
    return QObject::eventFilter(watched, event);
}

bool StayOnTop::coversWindow(const QWidget* other) const {
    if (!other->isWindow() || other->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return false;
    // Menus and tooltips are short-lived and must stay readable.
    const Qt::WindowType type = other->windowType();
    if (type == Qt::ToolTip || type == Qt::Popup)
        return false;
    // A modal window (a question of any window) must stay answerable.
    if (other->isModal())
        return false;
    // The window's own message boxes and colour chooser belong above it:
    // raising over a modal child would hide the only window that takes input.
    for (const QWidget* p = other->parentWidget(); p; p = p->parentWidget())
        if (p == window_)
            return false;
    return true;
}

} // namespace hb

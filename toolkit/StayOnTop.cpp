#include "StayOnTop.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace hb {

StayOnTop::StayOnTop(QWidget* window, int intervalMs, bool running) : QObject(window), window_(window) {
    timer_ = new QTimer(window);
    timer_->setObjectName("stayOnTop");
    timer_->setInterval(intervalMs);
    connect(timer_, &QTimer::timeout, this, &StayOnTop::tick);
    // The window's own code may start and stop the timer directly; the hint
    // follows the timer either way.
    activeNotifier_ = timer_->bindableActive().addNotifier([this] { followTimer(); });
    qApp->installEventFilter(this);
    if (running)
        start();
}

bool StayOnTop::isRunning() const {
    return timer_->isActive();
}

void StayOnTop::start() {
    timer_->start();
}

void StayOnTop::stop() {
    timer_->stop();
}

void StayOnTop::followTimer() {
    const bool running = timer_->isActive();
    if (running)
        needsRaise_ = true; // the first tick brings the window to the front
    setHint(running);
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

void StayOnTop::tick() {
    if (!needsRaise_)
        return;
    needsRaise_ = false;
    if (!window_->isVisible() || window_->isMinimized())
        return;
    // While a question waits for the player, it is the only window that takes
    // input: raising over it would hide its buttons.
    if (QApplication::activeModalWidget())
        return;
    ++raises_;
    window_->raise();
}

bool StayOnTop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if ((t == QEvent::Show || t == QEvent::WindowActivate || t == QEvent::ZOrderChange) &&
        watched != window_ && watched->isWidgetType() && coversWindow(static_cast<const QWidget*>(watched)))
        needsRaise_ = true;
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

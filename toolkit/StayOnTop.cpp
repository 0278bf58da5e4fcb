#include "StayOnTop.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace hb {

StayOnTop::StayOnTop(QWidget* window, int intervalMs, bool running) : QObject(window), window_(window) {
    timer_ = new QTimer(window);
    timer_->setObjectName("stayOnTop");
    timer_->setInterval(intervalMs);
    connect(timer_, &QTimer::timeout, this, &StayOnTop::tick);
    qApp->installEventFilter(this);
    if (running)
        start();
}

bool StayOnTop::isRunning() const { return timer_->isActive(); }

void StayOnTop::start() {
    setHint(true);
    timer_->start();
}

void StayOnTop::stop() {
    timer_->stop();
    setHint(false);
}

void StayOnTop::setHint(bool on) {
    if (window_->testAttribute(Qt::WA_WState_Created) &&
        window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const bool wasVisible = window_->isVisible();
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible)
        window_->show(); // changing a window flag hides the window
}

void StayOnTop::tick() {
    if (!needsRaise_)
        return;
    needsRaise_ = false;
    if (!window_->isVisible())
        return;
    ++raises_;
    window_->raise();
}

bool StayOnTop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if ((t == QEvent::Show || t == QEvent::WindowActivate) && watched != window_ && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && !w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
            w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
            needsRaise_ = true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hb

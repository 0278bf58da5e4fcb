#include "SecondTimer.h"

#include "game/Clock.h"

#include <QTimer>

namespace hb {

SecondTimer::SecondTimer(const QString& name, Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock), timer_(new QTimer(this)) {
    timer_->setObjectName(name);
    timer_->setSingleShot(true);
    // A coarse timer may fire up to 5 % late or early, which would put the
    // display visibly behind the clock and add wake-ups that find no change.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &SecondTimer::wake);
}

void SecondTimer::start() {
    running_ = true;
    arm(0);
}

void SecondTimer::stop() {
    running_ = false;
    timer_->stop();
}

void SecondTimer::wake() {
    if (!running_)
        return;
    // Re-armed before the tick, so that a tick that stops the timer has the
    // last word. A wake-up a little before the change (the timer and the wall
    // clock drift apart) finds the old second and is re-armed for the rest.
    arm(clock_.msToNextSecond());
    emit tick();
}

void SecondTimer::arm(int ms) {
    timer_->start(ms);
}

} // namespace hb

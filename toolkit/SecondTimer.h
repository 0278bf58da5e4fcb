#pragma once
#include <QObject>

class QTimer;

namespace hb {

class Clock;

// Wakes once at each change of the clock's second: a precise single-shot
// QTimer, re-armed after every wake-up to the next whole second of the
// injected clock. Nothing runs between two changes, so a display of whole
// seconds costs one wake-up a second instead of a poll. The first wake-up
// comes at once, so whatever shows the time is filled in straight away.
class SecondTimer : public QObject {
    Q_OBJECT
public:
    // `name` is the object name of the QTimer, which scripts and tests find.
    SecondTimer(const QString& name, Clock& clock, QObject* parent);
    QTimer* timer() const { return timer_; }
    void start();
    void stop();
    // Started and not stopped since, also between two wake-ups.
    bool isRunning() const { return running_; }
    // The timer's timeout; public so that tests fire the wake-up themselves.
    void wake();

signals:
    void tick();

private:
    void arm(int ms);
    Clock& clock_;
    QTimer* timer_;
    bool running_ = false;
};

} // namespace hb

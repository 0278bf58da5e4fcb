#pragma once
#include <QObject>
#include <QProperty>

class QTimer;
class QWidget;

namespace hb {

// Keeps a modeless window in front of the program's other windows with a
// timer named "stayOnTop", a child of the window. While the timer runs
// (whoever starts or stops it: this helper or the window's own code through
// timer()) the window carries Qt's stays-on-top hint, so the window system
// keeps it in front. A tick raises the window only after another of the
// program's windows that does not stay in front has been shown, activated or
// raised, and once when the timer starts; any other tick makes no window
// system call, so two such windows never fight over the top.
class StayOnTop : public QObject {
    Q_OBJECT
public:
    StayOnTop(QWidget* window, int intervalMs, bool running);
    QTimer* timer() const { return timer_; }
    void start();
    void stop();
    bool isRunning() const;
    // Ticks that raised the window (for tests and the benchmark).
    int raises() const { return raises_; }
    // The timer's tick; public so that tests can drive it without waiting.
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followTimer();
    // True when `other` is a window that, shown or raised, may now lie above
    // this one and so calls for a raise on the next tick.
    bool coversWindow(const QWidget* other) const;
    void setHint(bool on);
    QWidget* window_;
    QTimer* timer_;
    QPropertyNotifier activeNotifier_;
    bool needsRaise_ = false;
    int raises_ = 0;
};

} // namespace hb

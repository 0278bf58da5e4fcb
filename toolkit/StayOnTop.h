#pragma once
#include <QObject>

class QTimer;
class QWidget;

namespace hb {

// Keeps a modeless window in front of the program's other windows with a
// timer named "stayOnTop". While the timer runs the window carries Qt's
// stays-on-top hint, so the window system keeps it in front; a tick raises
// the window only after another of the program's windows that does not stay
// in front has been shown or activated, so an idle tick makes no window
// system call and two such windows never fight over the top.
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
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHint(bool on);
    QWidget* window_;
    QTimer* timer_;
    bool needsRaise_ = false;
    int raises_ = 0;
};

} // namespace hb

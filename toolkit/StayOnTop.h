#pragma once
#include <QObject>

class QTimer;
class QWidget;

namespace hb {

// Keeps a modeless window in front of the program's other windows without
// running anything while nothing happens. While it keeps the window in front,
// the window carries Qt's stays-on-top hint, so a window manager keeps it
// above ordinary windows. And when another of the program's windows that does
// not stay in front is shown, activated or raised, the window raises itself
// once, shortly after, from the single-shot timer "stayOnTop" (a child of the
// window): by then the other window is mapped, and a burst of such events
// gives one raise. A question waiting for the player (a modal box, the colour
// chooser) is never covered, and two windows kept in front never fight.
class StayOnTop : public QObject {
    Q_OBJECT
public:
    StayOnTop(QWidget* window, int intervalMs, bool running);
    // Armed only while a raise is due.
    QTimer* timer() const { return timer_; }
    void start();
    void stop();
    bool isRunning() const { return running_; }
    // Raises made (for tests and the benchmark).
    int raises() const { return raises_; }
    // The timer's timeout; public so that tests can fire it without waiting.
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void callForRaise();
    // True when `other` is a window that, shown or raised, may now lie above
    // this one and so calls for a raise.
    bool coversWindow(const QWidget* other) const;
    void setHint(bool on);
    QWidget* window_;
    QTimer* timer_;
    bool running_ = false;
    bool raiseDue_ = false;
    int raises_ = 0;
};

} // namespace hb

/*
 * Turns a window's show and hide events into adding and removing its listener on the session.
 */
#include "ListenWhileShown.h"

#include "game/GameSession.h"

#include <QEvent>
#include <QWidget>

namespace hb {

ListenWhileShown::ListenWhileShown(QWidget* window, GameSession& session, GameListener& listener)
    : session_(session), listener_(listener) {
    window->installEventFilter(this);
    // A window already visible would send no show event to start from.
    listen(window->isVisible());
}

ListenWhileShown::~ListenWhileShown() {
    listen(false);
}

bool ListenWhileShown::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show)
        listen(true);
    else if (event->type() == QEvent::Hide)
        listen(false);
    // False lets the window handle the event too.
    return false;
}

void ListenWhileShown::listen(bool on) {
    // Repeated events add or remove nothing twice.
    if (on == listening_)
        return;
    listening_ = on;
    if (on)
        session_.addListener(listener_);
    else
        session_.removeListener(listener_);
}

} // namespace hb

/*
 * Turns a left press and release inside a watched widget into one callback, with pressed_ carrying
 * the press over to the release.
 */
#include "ClickWatcher.h"

#include <QMouseEvent>
#include <QWidget>

namespace hb {

ClickWatcher::ClickWatcher(QWidget* control, std::function<void()> onClick)
    : QObject(control), onClick_(std::move(onClick)) {
    control->installEventFilter(this);
}

bool ClickWatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Counted as a press, so both releases of a double-click report a click.
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        pressed_ = true;
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const bool wasPressed = pressed_;
        pressed_ = false;
        // Qt sends the release to the pressed widget even when the pointer has left it.
        if (wasPressed && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
            onClick_();
        return true;
    }
    default: return false;
    }
}

} // namespace hb

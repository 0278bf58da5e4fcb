/*
 * Keeps one program-wide flag and, when it changes, notifies and repaints the existing widgets.
 */
#include "HighContrast.h"

#include <QApplication>
#include <QWidget>

namespace hb {

namespace {
bool highContrastOn = false;
} // namespace

bool highContrast() {
    return highContrastOn;
}

QEvent::Type highContrastChanged() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void setHighContrast(bool on) {
    if (on == highContrastOn)
        return;
    // Set before the events go out, because handlers such as OuterRing::event() read the new value
    // while handling them.
    highContrastOn = on;
    for (QWidget* widget : QApplication::allWidgets()) {
        QEvent changed(highContrastChanged());
        QCoreApplication::sendEvent(widget, &changed);
        widget->update();
    }
}

} // namespace hb

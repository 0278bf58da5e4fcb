/*
 * Compares each new text with the one the widget holds, so that what is told depends on whether it
 * differs.
 */
#include "SpokenBoard.h"

#include <QAccessible>
#include <QWidget>

namespace hb {

void tellFocus(QWidget* widget) {
    // Null is ignored here, while the functions below need a widget.
    if (!widget || !widget->isActiveWindow())
        return;
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void setSpokenName(QWidget* widget, const std::string& name) {
    const QString text = QString::fromStdString(name);
    if (widget->accessibleName() != text)
        widget->setAccessibleName(text);
}

void setSpokenDescription(QWidget* widget, const std::string& description) {
    const QString text = QString::fromStdString(description);
    if (widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

void retellDescription(QWidget* widget, const std::string& description) {
    const QString text = QString::fromStdString(description);
    // An equal text is cleared first, which makes the set after it a change from empty.
    if (widget->accessibleDescription() == text)
        widget->setAccessibleDescription(QString());
    widget->setAccessibleDescription(text);
}

} // namespace hb

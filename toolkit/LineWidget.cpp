/*
 * Turns two endpoints in twips into a widget just large enough for the line, and paints the line
 * inside it. setLine() keeps the endpoints as given; paintEvent() converts them with the same px()
 * and subtracts the widget's position, so the line meets the edges of its rectangle.
 */
#include "LineWidget.h"

#include "Twips.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>

namespace hb {

namespace {

// A screen reader sees the line as what it is, a separator.
QAccessibleInterface* lineAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(LineWidget::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    return nullptr;
}

} // namespace

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    // A static local is initialised once, so the factory is installed with the first line made and
    // not again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(lineAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setLine(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const int left = px(std::min(x1, x2));
    const int top = px(std::min(y1, y2));
    // The +1 counts both end pixels: from pixel 10 to pixel 14 the width is 5.
    const int w = std::max(1, px(std::max(x1, x2)) - left + 1);
    const int h = std::max(1, px(std::max(y1, y2)) - top + 1);
    setGeometry(left, top, w, h);
    // A line flipped to the other diagonal keeps its geometry, which alone would cause no repaint.
    update();
}

void LineWidget::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPoint origin = geometry().topLeft();
    p.setPen(QPen(colour_, 1));
    p.drawLine(QPoint(px(x1_), px(y1_)) - origin, QPoint(px(x2_), px(y2_)) - origin);
}

} // namespace hb

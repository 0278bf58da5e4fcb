#include "ColourBox.h"

#include "SystemColours.h"

#include <QPainter>

namespace hb {

ColourBox::ColourBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourBox::setColour(int value) {
    if (value == colour_)
        return;
    colour_ = value;
    update();
    emit colourChanged(value);
}

void ColourBox::setFramed(bool framed) {
    if (framed == framed_)
        return;
    framed_ = framed;
    update();
}

void ColourBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, toQColor(colour_));
    if (!framed_)
        return;
    // A sunken edge: dark top-left, light bottom-right.
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(255, 255, 255, 160));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace hb

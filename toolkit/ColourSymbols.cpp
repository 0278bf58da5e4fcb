/*
 * Chooses a readable ink for a background and draws one of eight symbols in it. Linearised
 * channels make up the luminance, two luminances make a contrast ratio, and symbolInk compares the
 * ratios of black and white. The drawing function takes its ink from the caller and scales every
 * measure from the box.
 */
#include "ColourSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace hb {

namespace {

// Maps 0..255 to 0..1. Channel 10 is 0.039 and takes the straight part, giving about 0.003; from
// 11 on the power curve applies.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor& colour) {
    // Colours held in another model, such as HSV, are converted first. The three weights add up to
    // 1, so white gives 1.
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps black from dividing by zero: 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor symbolInk(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black. The grey 0x808080 has a luminance of about 0.216, so black reaches 5.3
    // against 3.9 for white and is chosen.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void drawColourSymbol(QPainter& painter, int position, const QRectF& box, const QColor& ink) {
    if (position < 0 || position >= colourSymbolCount)
        return;
    // The symbol fills about 60 % of the box's shorter side, so a box's edge
    // and the focus ring keep clear of it.
    const double side = std::min(box.width(), box.height()) * 0.6;
    const QRectF area(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    // A box of 20 by 30 gives side 12 and stroke 2.4; in a box of 10 the stroke would be 1.2 and
    // is raised to 1.5.
    const double stroke = std::max(1.5, side * 0.2);
    const double l = area.left(), t = area.top(), r = area.right(), b = area.bottom();
    const double cx = area.center().x(), cy = area.center().y();

    // Paired with restore() below, so that pen, brush and antialiasing do not leak into what the
    // caller draws next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Flat caps stop a line at its end points, and mitred joins keep the square's corners sharp.
    QPen pen(ink, stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // A hollow shape is drawn inside its area: the pen straddles the path.
    const QRectF inset = area.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    switch (position) {
    case 0: // filled disc
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(area.adjusted(side * 0.05, side * 0.05, -side * 0.05, -side * 0.05));
        break;
    case 1: // plus
        painter.setPen(pen);
        painter.drawLine(QPointF(cx, t), QPointF(cx, b));
        painter.drawLine(QPointF(l, cy), QPointF(r, cy));
        break;
    case 2: // filled triangle, point up
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(QPolygonF({QPointF(cx, t), QPointF(r, b), QPointF(l, b)}));
        break;
    case 3: // hollow square
        painter.setPen(pen);
        // The caller's painter may carry a brush, which would fill the hollow shape.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(inset);
        break;
    case 4: // diagonal cross
        painter.setPen(pen);
        painter.drawLine(QPointF(l, t), QPointF(r, b));
        painter.drawLine(QPointF(r, t), QPointF(l, b));
        break;
    case 5: // filled diamond
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(QPolygonF({QPointF(cx, t), QPointF(r, cy), QPointF(cx, b), QPointF(l, cy)}));
        break;
    case 6: // two level bars
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        // With side 12 the bars cover 1.44 to 3.84 and 8.16 to 10.56 from the top, equally far
        // from both ends.
        painter.drawRect(QRectF(l, t + side * 0.12, side, stroke));
        painter.drawRect(QRectF(l, b - side * 0.12 - stroke, side, stroke));
        break;
    case 7: // ring
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(inset);
        break;
    }
    painter.restore();
}

} // namespace hb

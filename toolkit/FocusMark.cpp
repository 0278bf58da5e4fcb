#include "FocusMark.h"

#include "HighContrast.h"

#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace hb {

namespace {

// Fills a band `width` pixels wide just inside `outer`.
void ring(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), colour);
}

// The application's style, with a dotted ring in the button's text colour
// drawn over a focused push button; in high contrast a solid two-tone one.
class FocusMarkStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        if (highContrast()) {
            // Solid and two-tone: a dark ring two pixels wide with a light
            // one inside it, reading on any face.
            const QRect r = option->rect.adjusted(3, 3, -3, -3);
            ring(*painter, r, 2, Qt::black);
            ring(*painter, r.adjusted(2, 2, -2, -2), 1, Qt::white);
            painter->restore();
            return;
        }
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter->drawRect(option->rect.adjusted(3, 3, -4, -4));
        painter->restore();
    }
};

} // namespace

void showFocusMarks(QWidget* window) {
    auto* style = new FocusMarkStyle;
    style->setParent(window);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->setStyle(style);
}

} // namespace hb

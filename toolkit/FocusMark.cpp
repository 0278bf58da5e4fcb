#include "FocusMark.h"

#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace hb {

namespace {

// The application's style, with a dotted ring in the button's text colour
// drawn over a focused push button.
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

/*
 * Paints a box from its stored colour, symbol, edge and ring state, and gives it a keyboard and a
 * screen-reader side. The setters only store a value and schedule a repaint; paintEvent then draws
 * everything from that state. A key press and a screen reader's press action both end in
 * pressed(), and both depend on the box being pressable at that moment. Making the first box
 * registers the accessibility factory that the later ones share.
 */
#include "ColourBox.h"

#include "ColourSymbols.h"
#include "SystemColours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace hb {

namespace {

// What a screen reader is told a box is: a button when it can be pressed,
// else a picture. The name and description are the widget's own.
class ColourBoxAccessible : public QAccessibleWidget {
public:
    explicit ColourBoxAccessible(ColourBox* box) : QAccessibleWidget(box) {}

    QAccessible::Role role() const override {
        // Worked out at each query, so the role follows a later setPressable().
        return box()->pressable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->pressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        // Tests pressable() again, since the box may have changed after its action names were
        // read.
        if (actionName == pressAction() && box()->pressable()) {
            emit box()->pressed();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    // The cast holds because colourBoxAccessible makes this object only for a widget that
    // qobject_cast has confirmed as a ColourBox.
    ColourBox* box() const { return static_cast<ColourBox*>(widget()); }
};

// Qt offers each factory a class name and an object; null means that this one does not handle them
// and leaves them to the others.
QAccessibleInterface* colourBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ColourBox::staticMetaObject.className()))
        if (auto* box = qobject_cast<ColourBox*>(object))
            return new ColourBoxAccessible(box);
    return nullptr;
}

} // namespace

ColourBox::ColourBox(QWidget* parent) : QWidget(parent) {
    // A static local is initialised once, so the factory is not installed again for each box.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(colourBoxAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Qt no longer clears the background before painting, so paintEvent must go on filling the
    // whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourBox::setColour(int value) {
    // Setting the same colour again neither repaints nor signals, which also stops two objects
    // that set each other's colour from looping.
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

void ColourBox::setSymbol(int position) {
    // Everything out of range becomes noColourSymbol before the comparison, so 8 on a box without
    // a symbol changes nothing.
    const int symbol = position >= 0 && position < colourSymbolCount ? position : noColourSymbol;
    if (symbol == symbol_)
        return;
    symbol_ = symbol;
    update();
}

void ColourBox::setPressable(bool pressable) {
    pressable_ = pressable;
    setFocusPolicy(pressable ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

void ColourBox::setCursorShown(bool shown) {
    if (shown == cursorShown_)
        return;
    cursorShown_ = shown;
    update();
}

void ColourBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const QColor fill = toQColor(colour_);
    p.fillRect(r, fill);
    if (symbol_ != noColourSymbol)
        drawColourSymbol(p, symbol_, QRectF(r), symbolInk(fill));
    if (framed_) {
        // A sunken edge: dark top-left, light bottom-right.
        p.setPen(QColor(64, 64, 64));
        // The light lines come second and so lie over the dark ones at the two corners they share.
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(255, 255, 255, 160));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    if (hasFocus() || cursorShown_) {
        // A white ring around a black one reads on every colour the box can
        // hold, light or dark.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1));
        // The white line covers the second pixel from the edge, 1 to 2. The black one, 2 wide and
        // centred on 3, covers 2 to 4, so the rings touch without overlapping and the outermost
        // pixel keeps the sunken edge.
        p.drawRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5));
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRectF(r).adjusted(3, 3, -3, -3));
    }
}

void ColourBox::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad arrives with KeypadModifier and must count as plain; Ctrl+Enter and
    // the like go to the base class.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    const int key = event->key();
    if (pressable_ && plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        emit pressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ColourBox::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void ColourBox::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

} // namespace hb

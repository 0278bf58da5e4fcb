#include "ColourBox.h"

#include "ColourSymbols.h"
#include "HighContrast.h"
#include "OuterRing.h"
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

ColourBox::~ColourBox() {
    delete ring_;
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
    showRing();
}

void ColourBox::showRing() {
    const bool wanted = (hasFocus() || cursorShown_) && parentWidget();
    if (!wanted && !ring_)
        return;
    if (!ring_)
        ring_ = new OuterRing(this);
    ring_->setShown(wanted);
}

bool ColourBox::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        // The ring belongs to the old parent's children: a new one is made
        // in the new parent when it is next shown.
        delete ring_;
        showRing();
    }
    return QWidget::event(event);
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
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(255, 255, 255, 160));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    } else if (highContrast() && parentWidget()) {
        // A plain box that differs from its panel (a mark) gets an outline
        // in the ink that stands out on the panel, so that its edge reads
        // even where the box itself is as dark as the panel (a black mark on
        // the dark marks panel). A box in the panel's colour (a blank mark)
        // stays plain.
        const auto* panelBox = qobject_cast<const ColourBox*>(parentWidget());
        const QColor panel = panelBox ? toQColor(panelBox->colour())
                                      : parentWidget()->palette().color(parentWidget()->backgroundRole());
        if (fill == panel)
            return;
        const QColor ink = symbolInk(panel);
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), ink);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ink);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), ink);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), ink);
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
    showRing();
    QWidget::focusInEvent(event);
}

void ColourBox::focusOutEvent(QFocusEvent* event) {
    showRing();
    QWidget::focusOutEvent(event);
}

} // namespace hb

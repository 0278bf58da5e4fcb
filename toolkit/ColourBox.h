#pragma once
#include "game/Colour.h"

#include <QPointer>
#include <QWidget>

namespace hb {

class OuterRing;

// The coloured box of every board and dialog: a filled rectangle in the
// ColourValue of its `colour` property, with a thin sunken edge. It may show
// the colour symbol of a palette position (`symbol`, -1 for none), in black
// or white as stands out on its colour.
//
// A pressable box takes keyboard focus (Tab), shows a focus ring round it
// (outside the box, so that its colour and symbol stay whole), and emits
// pressed() on Space or Enter; screen readers see it as a button. Any other
// box is a picture to them. Both read out their accessible name and
// description (QWidget::setAccessibleName / setAccessibleDescription).
class ColourBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int colour READ colour WRITE setColour NOTIFY colourChanged)
    Q_PROPERTY(int symbol READ symbol WRITE setSymbol)
    Q_PROPERTY(bool pressable READ pressable WRITE setPressable)
    Q_PROPERTY(bool cursorShown READ cursorShown WRITE setCursorShown)
public:
    explicit ColourBox(QWidget* parent = nullptr);
    ~ColourBox() override;

    int colour() const { return colour_; }
    void setColour(int value);
    // Without the edge the box is a plain filled rectangle.
    void setFramed(bool framed);

    // The palette position 0..7 whose symbol the box shows; anything else
    // shows none.
    int symbol() const { return symbol_; }
    void setSymbol(int position);

    bool pressable() const { return pressable_; }
    void setPressable(bool pressable);

    // The focus ring drawn without the keyboard focus: the place a window's
    // own keyboard cursor or highlight stands on. The ring lies round the
    // box, in its parent: a box without a parent shows none.
    bool cursorShown() const { return cursorShown_; }
    void setCursorShown(bool shown);

signals:
    void colourChanged(int colour);
    // Space or Enter on a pressable box that has the focus.
    void pressed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showRing();

    int colour_ = 0x808080;
    int symbol_ = -1;
    bool framed_ = true;
    bool pressable_ = false;
    bool cursorShown_ = false;
    // Made the first time the ring shows.
    QPointer<OuterRing> ring_;
};

} // namespace hb

#pragma once
#include "game/Colour.h"

#include <QWidget>

namespace hb {

// The coloured box of every board and dialog: a filled rectangle in the
// ColourValue of its `colour` property, with a thin sunken edge.
class ColourBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int colour READ colour WRITE setColour NOTIFY colourChanged)
public:
    explicit ColourBox(QWidget* parent = nullptr);

    int colour() const { return colour_; }
    void setColour(int value);
    // Without the edge the box is a plain filled rectangle.
    void setFramed(bool framed);

signals:
    void colourChanged(int colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int colour_ = 0x808080;
    bool framed_ = true;
};

} // namespace hb

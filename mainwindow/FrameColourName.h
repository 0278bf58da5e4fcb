#pragma once
#include <QStringList>

class QLabel;
class QWidget;

namespace hb {

// The high-contrast look writes the name of the colour frame's highlighted
// colour beside it, in the frame: the frame, once fully open, widens by the
// room the longest name of its colours needs. With the look off the frame
// is as before and the name stays hidden.
class FrameColourName {
public:
    explicit FrameColourName(QWidget* frame);

    // The width, in pixels, of a frame `width` pixels wide whose full width is
    // `fullWidth` pixels, for colours of these names.
    int frameWidth(int width, int fullWidth, const QStringList& names) const;
    // Shows the name of colour `highlight` (-1: none) beside it.
    void show(int highlight, const QStringList& names);

    QLabel* label() const { return label_; }

private:
    // The label's width: the longest name and a gap.
    int nameWidth(const QStringList& names) const;

    QLabel* label_;
};

} // namespace hb

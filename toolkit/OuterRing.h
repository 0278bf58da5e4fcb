#pragma once
#include <QFocusFrame>
#include <QPointer>

namespace hb {

// A two-tone ring drawn round a control, outside its rectangle, so that
// nothing the control shows (a colour symbol, a caption) is covered: a light
// band next to the control and a dark band round that, which together read
// on any colour behind them, light or dark. It lies in its control's parent,
// above the control's siblings, follows the control's place and visibility,
// and never covers a neighbouring control of the same kind (the next box of
// a row). The high-contrast look makes both bands thicker.
//
// It is a QFocusFrame so that screen readers, which list a window's controls,
// leave it out: it is a picture of where the focus is, not a control.
class OuterRing : public QFocusFrame {
    Q_OBJECT
public:
    // The ring of `control`, hidden until setShown(true). `control` must have
    // a parent widget.
    explicit OuterRing(QWidget* control);

    void setShown(bool shown);
    bool shown() const { return shown_; }

    // The bands' widths in logical pixels, in the current look.
    static int lightWidth();
    static int darkWidth();
    static int width() { return lightWidth() + darkWidth(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QPointer<QWidget> control_;
    bool shown_ = false;
};

// Gives `control` an outer ring while it has the keyboard focus in the
// high-contrast look, for a control whose own focus mark does not read on
// the panel it stands on. Without the high-contrast look nothing changes.
void ringWhileFocusedInHighContrast(QWidget* control);

} // namespace hb

/*
 * Draws a focus ring as a separate widget in the control's parent and keeps it aligned by
 * filtering the control's events. Changes of place, visibility or look all lead to place(), which
 * alone decides whether the ring is visible, where it lies and which parts are masked out. A
 * second, small object creates such a ring on demand and shows it only while its control has the
 * focus in the high-contrast look.
 */
#include "OuterRing.h"

#include "HighContrast.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace hb {

OuterRing::OuterRing(QWidget* control) : QFocusFrame(control->parentWidget()), control_(control) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    control->installEventFilter(this);
    // The ring belongs to the control's parent, so it would otherwise outlive its control.
    connect(control, &QObject::destroyed, this, &QObject::deleteLater);
    hide();
}

int OuterRing::lightWidth() {
    return highContrast() ? 2 : 1;
}

int OuterRing::darkWidth() {
    return highContrast() ? 3 : 2;
}

void OuterRing::setShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    place();
}

void OuterRing::place() {
    // The ring's coordinates are those of its own parent, so it hides if the control has moved to
    // another one.
    if (!control_ || !shown_ || control_->isHidden() || control_->parentWidget() != parentWidget()) {
        hide();
        return;
    }
    const int band = width();
    const QRect inner = control_->geometry();
    // With the normal band of 1 + 2 = 3, a 20 by 20 control at (10, 10) gets a 26 by 26 ring at
    // (7, 7).
    setGeometry(inner.adjusted(-band, -band, band, band));
    // The ring alone: not the control, and not a neighbour of its kind that
    // the thicker ring would reach.
    QRegion ring = QRegion(rect()) - QRegion(QRect(band, band, inner.width(), inner.height()));
    for (QObject* sibling : parentWidget()->children()) {
        auto* widget = qobject_cast<QWidget*>(sibling);
        if (widget && widget != control_ && widget->metaObject() == control_->metaObject() &&
            widget->geometry().intersects(geometry()))
            ring -= QRegion(widget->geometry().translated(-pos()));
    }
    setMask(ring);
    raise();
    show();
    update();
}

bool OuterRing::event(QEvent* event) {
    if (event->type() == highContrastChanged())
        place();
    return QFocusFrame::event(event);
}

bool OuterRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange: place(); break;
        default: break;
        }
    }
    // The control still receives its events; the filter only watches.
    return false;
}

void OuterRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int dark = darkWidth();
    p.fillRect(rect(), Qt::black);
    // White fills the whole inside, but the mask cuts out the control's area, leaving just the
    // light band.
    p.fillRect(rect().adjusted(dark, dark, -dark, -dark), Qt::white);
}

namespace {

// Keeps a control's ring shown while it has the focus in the high-contrast
// look.
class FocusRingKeeper : public QObject {
public:
    explicit FocusRingKeeper(QWidget* control) : QObject(control), control_(control) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == control_ && (type == QEvent::FocusIn || type == QEvent::FocusOut ||
                                    type == QEvent::ParentChange || type == highContrastChanged()))
            follow();
        return false;
    }

private:
    void follow() {
        const bool wanted = highContrast() && control_->hasFocus() && control_->parentWidget();
        // No ring is made until one is first wanted; after that it is kept and merely hidden.
        if (!wanted && !ring_)
            return;
        if (!ring_)
            ring_ = new OuterRing(control_);
        ring_->setShown(wanted);
    }

    QWidget* control_;
    QPointer<OuterRing> ring_;
};

} // namespace

void ringWhileFocusedInHighContrast(QWidget* control) {
    // The control owns its keeper, which goes when the control does.
    new FocusRingKeeper(control);
}

} // namespace hb

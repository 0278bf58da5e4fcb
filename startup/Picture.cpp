/*
 * Draws an SVG stretched over the widget and turns left-button events into clicked and
 * doubleClicked. Changing the picture or the border asks for a repaint. The mouse handlers share
 * pressed_ and releaseEndsDoubleClick_, which tell a release what came before it.
 */
#include "Picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace hb {

Picture::Picture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    setResource(resource);
}

void Picture::setResource(const QString& resource) {
    resource_ = resource;
    renderer_->load(resource);
    // Set after each load because Qt keeps the mode with the loaded document.
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    update();
}

void Picture::setBordered(bool bordered) {
    bordered_ = bordered;
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF area = rect();
    if (bordered_) {
        p.setPen(QColor(0, 0, 0));
        // An outline reaches one pixel past its rectangle's size, hence the -1.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        area = rect().adjusted(1, 1, -1, -1);
    }
    if (renderer_->isValid())
        renderer_->render(&p, area);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressed_ = true;
    event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    event->accept();
    const bool wasPressed = pressed_;
    pressed_ = false;
    // A double-click arrives as press, release, double-click, release: the first release emits
    // clicked, the second ends here.
    if (releaseEndsDoubleClick_) {
        releaseEndsDoubleClick_ = false;
        return;
    }
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Picture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    event->accept();
    pressed_ = false;
    releaseEndsDoubleClick_ = true;
    emit doubleClicked();
}

} // namespace hb

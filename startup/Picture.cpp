/*
 * Paints one picture resource stretched over a widget and turns raw mouse events into click and
 * double-click signals. Setting a resource only asks for a repaint; painting then renders the SVG
 * or, in a build without Qt Svg, fetches a ready image and keeps it for later repaints. The press,
 * release and double-click handlers share two flags that decide whether a release counts as a
 * click.
 */
#include "Picture.h"

#include <QMouseEvent>
#include <QPainter>
#ifdef HB_ART_WITHOUT_SVG
#include "toolkit/SvgArt.h"
#include <cmath>
#else
#include <QSvgRenderer>
#endif

namespace hb {

#ifdef HB_ART_WITHOUT_SVG
Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent) {
    setResource(resource);
}

void Picture::setResource(const QString& resource) {
    resource_ = resource;
    // Painting fetches a new image only when the size differs, so without this the old artwork
    // would stay on screen.
    drawn_ = QImage();
    update();
}
#else
Picture::Picture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    setResource(resource);
}

void Picture::setResource(const QString& resource) {
    resource_ = resource;
    renderer_->load(resource);
    // The mode applies to the loaded document, so it is set again after each load.
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    update();
}
#endif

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
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        area = rect().adjusted(1, 1, -1, -1);
    }
#ifdef HB_ART_WITHOUT_SVG
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(int(std::lround(area.width() * ratio)), int(std::lround(area.height() * ratio)));
    if (drawn_.size() != pixels)
        drawn_ = prerenderedArt(resource_, pixels);
    if (!drawn_.isNull())
        p.drawImage(area, drawn_);
#else
    if (renderer_->isValid())
        renderer_->render(&p, area);
#endif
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
    // Qt sends press, release, double-click, release; this last release must not add a second
    // click.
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
